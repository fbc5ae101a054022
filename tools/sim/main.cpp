// zentora-sim: a console or a satellite module on a pseudo-terminal.
//   zentora-sim console|satellite [options]
// Prints the slave path on the first line, then answers the device protocol
// with memories held in the process until SIGTERM/SIGINT or a hang-up fault.
// With --link PATH the pseudo-terminal is served through that symbolic link
// (printed instead) as a bridge that can be pulled out and plugged back:
// SIGUSR1 pulls it (the host sees a hang-up, the link goes away), SIGUSR2 or
// --replug-after MS plugs it back on a new pseudo-terminal, memories kept;
// a hang-up fault then pulls the bridge instead of ending the simulator.
// Shares no code with the editor's protocol implementation on purpose: the
// devices are the models of modeles/, which the tests' in-process fakes use too.
#include "app/Version.h"
#include "modeles/ModeleConsole.h"
#include "modeles/ModeleSatelite.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <string>
#include <termios.h>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<bool> Arret{false};
void SurSignal(int) { Arret = true; }
std::atomic<bool> DemandeDebranche{false}, DemandeRebranche{false};
void SurDebranche(int) { DemandeDebranche = true; }
void SurRebranche(int) { DemandeRebranche = true; }

struct Options {
    bool console = true;
    std::uint32_t serie = 400000001;
    std::string type;
    int carte = 2, majeure = 3, mineure = 6;
    bool silence = false, refus = false;
    bool refusProgrammation = false; // the satellite refuses programming mode
    int pageCorrompue = -1;     // 128-byte page whose next read-back is corrupted (once)
    int ackPerdu = -1;          // the N-th acknowledgement is not sent
    long raccroche = -1;        // hang up after this many bytes received
    int ecritureRefusee = -1;   // the N-th program memory block write is refused (not stored, no ACK)
    int ecritureCoupee = -1;    // the line goes during the N-th program memory block write...
    int octetsAvantCoupure = 0; // ...after this many of its data bytes (all of them: stored, then no ACK)
    std::string charge;         // program memory to start from, as --dump writes it
    int raccrocheBloc = -1;     // hang up when this block command (1 = first) arrives
    int adressePerdue = -1;     // byte writes to this address are acknowledged, not kept
    int pertes = -1;            // ... this many times (-1: always)
    int lectureFaussee = -1;    // the satellite answers reads of this address wrong...
    int faussees = 1;           // ... this many times
    std::string dump;
    std::string ecritures; // where the count of memory-write commands received goes at the end
    std::vector<std::pair<int, std::string>> emplacements;
    std::vector<std::uint32_t> liste;
    std::uint16_t motPasse = 0;
    bool cadence = false; // every byte takes its time on the line
    std::string lien;       // the symbolic link the host opens, when set
    long rebranche = -1;    // milliseconds from a pull to the re-plug, -1 on SIGUSR2 only
};

long long Maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void DortJusqua(long long instant)
{
    const timespec t{static_cast<time_t>(instant / 1000000000LL), static_cast<long>(instant % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR && !Arret) {
    }
}

// The models pace the line in real time.
class HorlogeReelle : public Modeles::Horloge {
public:
    std::int64_t Nanosecondes() override { return Maintenant(); }
    void DortJusqua(std::int64_t instant) override { ::DortJusqua(instant); }
};

// The device model behind a pseudo-terminal: bytes read from the master go
// to the model, what it sends goes back, and its line going away closes
// the pseudo-terminal (or pulls the bridge when there is a link).
class Simulateur {
public:
    explicit Simulateur(const Options& o) : Opt(o)
    {
        if (Opt.console) {
            auto console = std::make_unique<Modeles::ModeleConsole>(Temps);
            console->SetSerie(Opt.serie);
            console->SetMotPasse(Opt.motPasse);
            for (const auto& [slot, nom] : Opt.emplacements)
                console->SetEmplacement(slot, 1, nom.substr(0, 24));
            console->SetListe(static_cast<std::uint8_t>(Opt.liste.size()), Opt.liste);
            console->Silencieuse = Opt.silence;
            console->PageCorrompue = Opt.pageCorrompue;
            console->EcritureRefusee = Opt.ecritureRefusee;
            console->CoupureDansEcriture = Opt.ecritureCoupee;
            console->OctetsAvantCoupure = Opt.octetsAvantCoupure;
            console->RaccrocheAuBloc = Opt.raccrocheBloc;
            if (!Opt.charge.empty())
                if (std::FILE* f = std::fopen(Opt.charge.c_str(), "rb")) {
                    Charge = std::fread(console->Programme.data(), 1, console->Programme.size(), f) == console->Programme.size();
                    std::fclose(f);
                }
            Console = console.get();
            Modele = std::move(console);
        } else {
            auto satelite = std::make_unique<Modeles::ModeleSatelite>(Temps);
            // A dumped memory to start from; the identity options still apply over it.
            if (!Opt.charge.empty())
                if (std::FILE* f = std::fopen(Opt.charge.c_str(), "rb")) {
                    Charge = std::fread(satelite->Memoire.data(), 1, satelite->Memoire.size(), f) == satelite->Memoire.size();
                    std::fclose(f);
                }
            satelite->SetSerie(Opt.serie);
            satelite->SetVersion(Opt.majeure, Opt.mineure);
            satelite->Carte = Opt.carte;
            satelite->Silencieux = Opt.silence;
            satelite->RefuseProgrammation = Opt.refusProgrammation;
            satelite->LectureFaussee = Opt.lectureFaussee;
            satelite->Faussees = Opt.faussees;
            Satelite = satelite.get();
            Modele = std::move(satelite);
        }
        if (!Opt.type.empty())
            Modele->Type = Opt.type;
        Modele->Refus = Opt.refus;
        Modele->AckPerdu = Opt.ackPerdu;
        Modele->RaccrocheApres = Opt.raccroche;
        Modele->Cadence = Opt.cadence;
        if (Opt.adressePerdue >= 0)
            Modele->EcrituresPerdues[Opt.adressePerdue] = Opt.pertes;
    }

    bool Ouvre()
    {
        Maitre = posix_openpt(O_RDWR | O_NOCTTY);
        if (Maitre < 0 || grantpt(Maitre) != 0 || unlockpt(Maitre) != 0)
            return false;
        const char* chemin = ptsname(Maitre);
        if (!chemin)
            return false;
        Chemin = chemin;
        // Kept open so that the master never sees the host's closes as a hang-up.
        Esclave = open(chemin, O_RDWR | O_NOCTTY);
        termios t{};
        if (Esclave < 0 || tcgetattr(Esclave, &t) != 0)
            return false;
        cfmakeraw(&t);
        tcsetattr(Esclave, TCSANOW, &t);
        if (!Opt.lien.empty()) {
            unlink(Opt.lien.c_str());
            if (symlink(Chemin.c_str(), Opt.lien.c_str()) != 0)
                return false;
        }
        return true;
    }

    const std::string& CheminEsclave() const { return Opt.lien.empty() ? Chemin : Opt.lien; }
    bool Charge = true;

    void Boucle()
    {
        std::uint8_t octet = 0;
        // Without a link, a hang-up ends the simulator; with one, a pulled
        // bridge waits to be plugged back.
        while (!Arret) {
            if (Lit(octet)) {
                Modele->Recoit(octet);
                for (std::uint8_t o = 0; Modele->Emet(o);)
                    if (Maitre >= 0)
                        (void)!write(Maitre, &o, 1);
                if (Modele->LigneCoupee())
                    Raccroche();
            } else if (Opt.lien.empty()) {
                break;
            }
        }
    }

    // The bridge pulled out: the host's descriptor hangs up and the link
    // disappears; the device itself forgets the connection.
    void Debranche()
    {
        // Cleared before the link goes: a plug-back asked once the host saw
        // it gone must not be lost.
        DemandeRebranche = false;
        if (!Opt.lien.empty())
            unlink(Opt.lien.c_str());
        if (Esclave >= 0)
            close(Esclave);
        if (Maitre >= 0)
            close(Maitre);
        Esclave = Maitre = -1;
        Modele->Rebranche();
        Rebranchement = Opt.rebranche >= 0 ? Maintenant() + Opt.rebranche * 1000000LL : 0;
    }

    void Termine() const
    {
        if (!Opt.lien.empty() && Maitre >= 0)
            unlink(Opt.lien.c_str());
    }

    void Sauve() const
    {
        if (Opt.dump.empty())
            return;
        std::FILE* f = std::fopen(Opt.dump.c_str(), "wb");
        if (!f)
            return;
        if (Console) {
            std::fwrite(Console->Programme.data(), 1, Console->Programme.size(), f);
            std::fwrite(Console->Configuration.data(), 1, Console->Configuration.size(), f);
        } else {
            std::fwrite(Satelite->Memoire.data(), 1, Satelite->Memoire.size(), f);
        }
        std::fclose(f);
    }

    void SauveEcritures() const
    {
        if (Opt.ecritures.empty() || !Console)
            return;
        if (std::FILE* f = std::fopen(Opt.ecritures.c_str(), "w")) {
            std::fprintf(f, "%d\n", Console->CommandesEcriture);
            std::fclose(f);
        }
    }

private:
    // The host sees a hang-up; with a link the bridge is pulled out and the
    // simulator stays, so that it can be plugged back.
    void Raccroche()
    {
        if (!Opt.lien.empty()) {
            Modele->RaccrocheApres = -1; // once: the bridge comes back sound
            Debranche();
            return;
        }
        close(Esclave);
        close(Maitre);
        Esclave = Maitre = -1;
    }

    bool Lit(std::uint8_t& octet)
    {
        while (!Arret) {
            if (DemandeDebranche.exchange(false) && Maitre >= 0) {
                Debranche();
                return false;
            }
            if (Maitre < 0) {
                if (Opt.lien.empty())
                    return false; // hung up for good
                const bool temps = Rebranchement > 0 && Maintenant() >= Rebranchement;
                if ((DemandeRebranche.exchange(false) || temps) && !Opt.lien.empty()) {
                    Rebranchement = 0;
                    if (!Ouvre())
                        return false;
                } else {
                    DortJusqua(Maintenant() + 20000000LL);
                }
                continue;
            }
            DemandeRebranche = false; // plugged in already
            pollfd p{Maitre, POLLIN, 0};
            const int r = poll(&p, 1, 100);
            if (r <= 0)
                continue;
            const ssize_t n = read(Maitre, &octet, 1);
            if (n == 1)
                return true;
            if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO)
                return false;
        }
        return false;
    }

    Options Opt;
    HorlogeReelle Temps;
    std::unique_ptr<Modeles::ModeleAppareil> Modele;
    Modeles::ModeleConsole* Console = nullptr;
    Modeles::ModeleSatelite* Satelite = nullptr;
    int Maitre = -1, Esclave = -1;
    std::string Chemin;
    long long Rebranchement = 0; // when a pulled bridge comes back, 0 never
};

// The console keeps the count in one byte: more numbers than that cannot be
// held (a count above 100 is still accepted, to play a console that says so).
bool LitListe(const std::string& v, std::vector<std::uint32_t>& liste)
{
    for (std::size_t p = 0; p < v.size();) {
        liste.push_back(static_cast<std::uint32_t>(std::strtoul(v.c_str() + p, nullptr, 10)));
        const auto q = v.find(',', p);
        if (q == std::string::npos)
            break;
        p = q + 1;
    }
    return liste.size() <= 255;
}

constexpr const char* TexteUsage =
    "usage: zentora-sim console|satellite [--serial N] [--type XYZ] [--version MAJ.MIN] [--board N]\n"
    "       [--slot K=NAME]... [--list N,N,...] [--password N] [--silent] [--refuse]\n"
    "       [--corrupt-page N] [--drop-ack N] [--hangup-after N] [--dump FILE] [--pace]\n"
    "       [--count-writes FILE]\n"
    "       [--refuse-programming] [--refuse-write N] [--hangup-in-write N:BYTES] [--load FILE]\n"
    "       [--hangup-at-block N] [--lose-write ADDR[:TIMES]] [--link PATH] [--replug-after MS]\n"
    "       [--corrupt-read ADDR[:TIMES]]\n"
    "       zentora-sim --help | --version\n";
constexpr const char* TexteLien = "With --link, SIGUSR1 pulls the bridge out and SIGUSR2 plugs it back.\n";

int Usage()
{
    std::fputs(TexteUsage, stderr);
    std::fputs(TexteLien, stderr);
    return 64;
}

// --help: what the simulator is, then its usage, on stdout.
int Aide()
{
    std::fputs("zentora-sim plays a Zentora console or a Halvex satellite on a pseudo-terminal, whose\n"
               "path it prints, so that the editor and zentora-cli can be tried and tested without\n"
               "hardware. Its faults are switched on by the options below.\n",
               stdout);
    std::fputs(TexteLien, stdout);
    std::fputs("\n", stdout);
    std::fputs(TexteUsage, stdout);
    std::fputs("\nexit: 0 ended by SIGTERM or Ctrl-C, 1 the pseudo-terminal or --load failed, 64 usage\n"
               "\nexample:\n  zentora-sim console --slot 1=Finale --pace\n",
               stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    Options o;
    const std::string mode = argv[1];
    if (mode == "--help")
        return Aide();
    if (mode == "--version") {
        std::printf("zentora-sim (Zentora Suite) %s\n", Zent::VersionProgramme);
        return 0;
    }
    if (mode != "console" && mode != "satellite")
        return Usage();
    o.console = mode == "console";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--serial") o.serie = static_cast<std::uint32_t>(std::strtoul(valeur().c_str(), nullptr, 10));
        else if (a == "--type") o.type = valeur();
        else if (a == "--board") o.carte = std::atoi(valeur().c_str());
        else if (a == "--version") { const std::string v = valeur(); o.majeure = std::atoi(v.c_str()); const auto p = v.find('.'); o.mineure = p == std::string::npos ? 0 : std::atoi(v.c_str() + p + 1); }
        else if (a == "--slot") { const std::string v = valeur(); const auto p = v.find('='); if (p == std::string::npos) return Usage(); o.emplacements.emplace_back(std::atoi(v.c_str()) & 3, v.substr(p + 1)); }
        else if (a == "--list") { if (!LitListe(valeur(), o.liste)) return Usage(); }
        else if (a == "--password") o.motPasse = static_cast<std::uint16_t>(std::atoi(valeur().c_str()));
        else if (a == "--silent") o.silence = true;
        else if (a == "--refuse") o.refus = true;
        else if (a == "--corrupt-page") o.pageCorrompue = std::atoi(valeur().c_str());
        else if (a == "--drop-ack") o.ackPerdu = std::atoi(valeur().c_str());
        else if (a == "--hangup-after") o.raccroche = std::atol(valeur().c_str());
        else if (a == "--dump") o.dump = valeur();
        else if (a == "--count-writes") o.ecritures = valeur();
        else if (a == "--pace") o.cadence = true;
        else if (a == "--refuse-programming") o.refusProgrammation = true;
        else if (a == "--refuse-write") o.ecritureRefusee = std::atoi(valeur().c_str());
        else if (a == "--hangup-in-write") { const std::string v = valeur(); const auto p = v.find(':'); if (p == std::string::npos) return Usage(); o.ecritureCoupee = std::atoi(v.c_str()); o.octetsAvantCoupure = std::atoi(v.c_str() + p + 1); }
        else if (a == "--load") o.charge = valeur();
        else if (a == "--hangup-at-block") o.raccrocheBloc = std::atoi(valeur().c_str());
        else if (a == "--lose-write") { const std::string v = valeur(); o.adressePerdue = static_cast<int>(std::strtol(v.c_str(), nullptr, 0)); const auto p = v.find(':'); o.pertes = p == std::string::npos ? -1 : std::atoi(v.c_str() + p + 1); }
        else if (a == "--corrupt-read") { const std::string v = valeur(); o.lectureFaussee = static_cast<int>(std::strtol(v.c_str(), nullptr, 0)); const auto p = v.find(':'); o.faussees = p == std::string::npos ? 1 : std::atoi(v.c_str() + p + 1); }
        else if (a == "--link") o.lien = valeur();
        else if (a == "--replug-after") o.rebranche = std::atol(valeur().c_str());
        else return Usage();
    }
    // Paced bytes are a millisecond apart: the default 50 us of sleep slack
    // would add up over an upload.
    if (o.cadence)
        prctl(PR_SET_TIMERSLACK, 1UL);
    std::signal(SIGTERM, SurSignal);
    std::signal(SIGINT, SurSignal);
    std::signal(SIGUSR1, SurDebranche);
    std::signal(SIGUSR2, SurRebranche);
    Simulateur sim(o);
    if (!sim.Charge) {
        std::fprintf(stderr, "zentora-sim: %s: cannot read the program memory\n", o.charge.c_str());
        return 1;
    }
    if (!sim.Ouvre()) {
        std::perror("zentora-sim: pseudo-terminal");
        return 1;
    }
    std::printf("%s\n", sim.CheminEsclave().c_str());
    std::fflush(stdout);
    sim.Boucle();
    sim.Termine();
    sim.Sauve();
    sim.SauveEcritures();
    return 0;
}
