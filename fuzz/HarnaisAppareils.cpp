// The device dialogs against the shared device models, with faults taken
// from the fuzzer's bytes. Every run must reach its final event within the
// tick budget, and what the device's memory then holds must be what the
// user was told: the old contents, the new ones, or a reported doubt.
#include "HarnaisAppareils.h"

#include "support/ConsoleFactice.h"
#include "support/SateliteFactice.h"

#include "device/ContenuEmplacement.h"
#include "ui/core/appareils/ComparaisonSatelite.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TDlgVerifieSatelite.h"
#include "ui/core/appareils/TGestionMotPasseTir.h"
#include "ui/core/appareils/TVerificationConsole.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZentFuzz {

namespace {

using namespace Zent;
using ZentTest::ConsoleFactice;
using ZentTest::HorlogeFactice;
using ZentTest::SateliteFactice;
using ZentTest::SourcePontFictive;

// The fuzzer's bytes, read in order; zeros once they run out.
class Entree {
public:
    Entree(const std::uint8_t* d, std::size_t n) : Donnees(d), Taille(n) {}
    std::uint8_t U8() { return Position < Taille ? Donnees[Position++] : 0; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(U8() | U8() << 8); }
    bool Bit() { return (U8() & 1) != 0; }
    bool Reste() const { return Position < Taille; }

private:
    const std::uint8_t* Donnees;
    std::size_t Taille;
    std::size_t Position = 0;
};

// The user's answers to the questions, in order (yes once they run out).
struct Reponses {
    std::uint32_t Bits = 0;
    int Rang = 0;
    bool Suivante() { return Rang >= 32 || ((Bits >> Rang++) & 1) == 0; }
};

// A view that shows nothing and answers the boxes from the input.
class VueMuette : public VueAppareil {
public:
    explicit VueMuette(Reponses& r) : LesReponses(r) {}
    void AjouteLigne(const std::string&) override {}
    void RemplaceDerniereLigne(const std::string&) override {}
    void VideJournal() override {}
    void Controle(std::string_view, const EtatControle&) override {}
    void Elements(std::string_view, const std::vector<std::string>&) override {}
    void Progression(int, int, int) override {}
    void Minuterie(bool, int) override {}
    Reponse Message(GenreMessage, const std::string&, Boutons boutons) override
    {
        if (boutons == Boutons::Ok)
            return Reponse::Ok;
        return LesReponses.Suivante() ? Reponse::Oui : Reponse::Non;
    }
    void Joue(Son) override {}
    void Ferme() override {}
    void ConfigurePort(TConfPort&) override {}

private:
    Reponses& LesReponses;
};

// What the line does besides the model's own faults: one byte to the host
// corrupted, a window of ticks in which the device's answers are lost (and,
// deaf, what the host sends too), opens refused.
struct FautesLigne {
    long OctetCorrompu = -1;
    std::uint8_t Masque = 0;
    long SilenceDebut = -1, SilenceFin = -1;
    bool Sourd = false;
    int OuverturesRefusees = 0;
};

class PortFautif : public PortSerie {
public:
    PortFautif(PortSerie& cible, HorlogeFactice& horloge, const long& tour, FautesLigne& fautes,
               std::function<void()> apresEcriture)
        : Cible(cible), Horloge(horloge), Tour(tour), Fautes(fautes), ApresEcriture(std::move(apresEcriture))
    {
    }
    int Ouvre(const std::string& chemin) override
    {
        if (Fautes.OuverturesRefusees > 0) {
            --Fautes.OuverturesRefusees;
            return 16; // EBUSY
        }
        return Cible.Ouvre(chemin);
    }
    int Ferme(bool restaure) override { return Cible.Ferme(restaure); }
    bool Ouvert() const override { return Cible.Ouvert(); }
    int SetVitesse(int baud) override { return Cible.SetVitesse(baud); }
    int Purge() override { return Cible.Purge(); }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override
    {
        if (Silence() && Fautes.Sourd)
            return 0;
        const int r = Cible.Ecrit(o, n, d);
        ApresEcriture();
        return r;
    }
    Lecture Lit(std::uint8_t& o, int d, int& e) override
    {
        const Lecture r = Cible.Lit(o, d, e);
        if (r != Lecture::Octet)
            return r;
        if (Silence()) {
            Horloge.maintenant += d;
            return Lecture::Silence;
        }
        if (Lus++ == Fautes.OctetCorrompu)
            o ^= Fautes.Masque;
        return r;
    }

private:
    bool Silence() const { return Tour >= Fautes.SilenceDebut && Tour < Fautes.SilenceFin; }

    PortSerie& Cible;
    HorlogeFactice& Horloge;
    const long& Tour;
    FautesLigne& Fautes;
    std::function<void()> ApresEcriture;
    long Lus = 0;
};

// How the run is stopped, if it is: the dialog's Cancel (asked first when
// the dialog has a question for it), the stop that asks nothing, or the
// window's close.
enum class Arret { Aucun, Annuler, SansQuestion, Fermer };

struct Scenario {
    long ArretA = -1;
    Arret Genre = Arret::Aucun;
    long RefusJusqua = -1;   // the device refuses connections until this tick
    long MuetJusqua = -1;    // the device keeps silent until this tick
    int ConnexionMax = 40;   // ticks of attempts before the front end gives up
};

// Drives a machine as a front end does, until its final event. Empty when
// it ended within the budget.
struct Pilote {
    MachineAppareil& Machine;
    Reponses& LesReponses;
    long& Tour;
    const Scenario& Le;
    std::function<void()> Choix;
    std::function<void()> Stop;           // the dialog's Cancel
    std::function<void(long)> AvantTick;  // the faults that change with time

    // ZENTORA_HARNAIS_TRACE set: each tick's step, to see where a run goes.
    const bool Trace = std::getenv("ZENTORA_HARNAIS_TRACE") != nullptr;

    std::string Tourne()
    {
        int choix = 0, connexion = 0;
        while (!Machine.DerniereFin()) {
            if (Tour >= BudgetTours)
                return "no final event within the tick budget";
            AvantTick(Tour);
            if (Trace)
                std::fprintf(stderr, "tick %ld: step %d, waits %d\n", Tour, Machine.Etape(),
                             static_cast<int>(Machine.Attente()));
            if (Tour == Le.ArretA)
                Arrete();
            if (Machine.DerniereFin())
                break;
            switch (Machine.Attente()) {
            case AttenteAppareil::Reponse:
                Machine.Repond(LesReponses.Suivante() ? Reponse::Oui : Reponse::Non);
                break;
            case AttenteAppareil::Choix:
                // A choice the dialog does not take is given up as the user would.
                if (choix++ == 0)
                    Choix();
                else
                    Stop();
                break;
            case AttenteAppareil::Connexion:
                if (++connexion > Le.ConnexionMax)
                    Machine.AbandonneConnexion();
                else
                    Machine.Tick();
                break;
            case AttenteAppareil::Travail:
                connexion = 0;
                Machine.Tick();
                break;
            case AttenteAppareil::Rien:
                return "the run stopped without a final event (step " + std::to_string(Machine.Etape()) + ")";
            case AttenteAppareil::Fin:
                break;
            }
            ++Tour;
        }
        if (Trace)
            std::fprintf(stderr, "end at tick %ld: %s, step %d\n", Tour,
                         std::string(NomIssue(Machine.DerniereFin()->Issue)).c_str(), Machine.DerniereFin()->Etape);
        return {};
    }

    void Arrete()
    {
        switch (Le.Genre) {
        case Arret::Aucun: break;
        case Arret::SansQuestion: Machine.Arret(); break;
        case Arret::Annuler:
        case Arret::Fermer:
            if (!Machine.QuestionAvantArret().empty() && !LesReponses.Suivante())
                break;
            Le.Genre == Arret::Annuler ? Stop() : Machine.FormClose();
            break;
        }
    }
};

// Every device dialog on the console shares this bench: the console model,
// its port with the line's faults, and the check that nothing is written
// once the run has ended.
struct BancConsole {
    HorlogeFactice Horloge;
    SourcePontFictive Source;
    ConsoleFactice Console{Horloge};
    FautesLigne Ligne;
    long Tour = 0;
    std::function<bool()> Finie = [] { return false; };
    std::string Violation;

    AccesPorts Acces()
    {
        return AccesPorts{Source, Horloge, [this] {
                              return std::make_unique<PortFautif>(Console, Horloge, Tour, Ligne, [this] {
                                  if (Finie() && Console.CommandesEcriture != EcrituresAvant && Violation.empty())
                                      Violation = "a write reached the console after the final event";
                                  EcrituresAvant = Console.CommandesEcriture;
                              });
                          }};
    }
    int EcrituresAvant = 0;
};

std::size_t Base(int k) { return 0x80 + 0xA00 * static_cast<std::size_t>(k); }
constexpr std::size_t DebutListe = 0x2804, FinListe = 0x2804 + 1 + 4 * 100;

// The console as it was before the run: slots of bytes unlike each other,
// markers, a search list and a password from the input.
void PrepareConsole(ConsoleFactice& c, Entree& e)
{
    const std::uint8_t graine = e.U8();
    for (std::size_t i = 0x80; i < Base(NbEmplacements); ++i)
        c.Programme[i] = static_cast<std::uint8_t>((i * 7 + i / 251 + graine) & 0xFF);
    const std::uint8_t marques = e.U8();
    for (int k = 0; k < NbEmplacements; ++k)
        c.SetEmplacement(k, (marques >> k & 1) ? static_cast<std::uint8_t>(1 + k % 3) : std::uint8_t{0},
                         "Ancien " + std::to_string(k));
    const std::uint8_t compte = e.U8();
    std::vector<std::uint32_t> numeros;
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(compte, 100); ++i)
        numeros.push_back(400000200 + i);
    c.SetListe(compte, numeros);
    c.SetMotPasse(static_cast<std::uint16_t>(e.U16() % 10000));
}

// The console's faults, from the rest of the input. `lectureSeule`: the
// faults that make two reads agree on a wrong byte are left out, so that a
// check's success can be held to the bytes the console holds.
void FautesConsole(ConsoleFactice& c, FautesLigne& l, Scenario& s, Reponses& r, Entree& e, bool& lecturesConstantes)
{
    while (e.Reste()) {
        switch (e.U8() % 22) {
        case 0: c.RaccrocheApres = e.U16(); break;
        case 1:
            l.OctetCorrompu = e.U16();
            l.Masque = static_cast<std::uint8_t>(e.U8() | 1);
            break;
        case 2:
            l.SilenceDebut = e.U8();
            l.SilenceFin = l.SilenceDebut + e.U8();
            l.Sourd = e.Bit();
            break;
        case 3: s.RefusJusqua = e.U8(); break;
        case 4: c.AckPerdu = e.U8(); break;
        case 5: c.EcrituresPerdues[e.U16() % 0x3000] = e.Bit() ? -1 : 1 + e.U8() % 4; break;
        case 6: l.OuverturesRefusees = e.U8() % 4; break;
        case 7: c.EcritureRefusee = 1 + e.U8() % 40; break;
        case 8: c.EcritureCoupee = 1 + e.U8() % 40; break;
        case 9: c.AckCoupe = 1 + e.U8() % 40; break;
        case 10: c.AckFaux = 1 + e.U8() % 40; break;
        case 11:
            c.CoupureDansEcriture = 1 + e.U8() % 40;
            c.OctetsAvantCoupure = e.U8();
            break;
        case 12: c.EcrituresConfigPerdues = e.U8() % 4; break;
        case 13: c.RaccrocheAuBloc = 1 + e.U8() % 60; break;
        case 14: c.PageCorrompue = e.U8() % 96; break;
        case 15: c.LecturesInstables = e.U8() % 8; break;
        case 16:
            // A place read back wrong at most six times in a row: five
            // read-backs and one read more. Past that, a console that
            // gives the same wrong byte every time cannot be told apart
            // from one that holds it.
            lecturesConstantes = true;
            switch (e.U8() % 5) {
            case 0: c.RelecturesSecoursFaussees = e.U8() % 7; break;
            case 1: c.EntreesFaussees[e.U16() % NbTirMax] = e.U8() % 7; break;
            case 2: c.RelecturesVidageFaussees = e.U8() % 7; break;
            case 3: c.RelecturesMarqueFaussees = e.U8() % 7; break;
            default: c.RelecturesNomFaussees = e.U8() % 7; break;
            }
            break;
        case 17: s.MuetJusqua = e.U8(); break;
        case 18:
            s.ArretA = e.U16() % 3000;
            s.Genre = static_cast<Arret>(1 + e.U8() % 3);
            break;
        case 19: r.Bits = static_cast<std::uint32_t>(e.U16()) << 16 | e.U16(); break;
        case 20: s.ConnexionMax = 1 + e.U8() % 60; break;
        default: c.Type = e.Bit() ? "Q31" : "Q5"; break;
        }
    }
}

std::vector<std::uint8_t> Tranche(const std::vector<std::uint8_t>& m, std::size_t debut, std::size_t fin)
{
    return {m.begin() + static_cast<long>(debut), m.begin() + static_cast<long>(fin)};
}

// Whether two memories differ outside [debut, fin).
bool DiffereHors(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, std::size_t debut,
                 std::size_t fin)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((i < debut || i >= fin) && a[i] != b[i])
            return true;
    return false;
}

std::string Issue(const FinAppareil& fin) { return std::string(NomIssue(fin.Issue)); }

// Upload (0), list write (1) and list read (2): the transfer dialog.
std::string Transfert(Entree& e, int mode)
{
    BancConsole b;
    PrepareConsole(b.Console, e);
    CQ52 programme;
    const int tirs = 1 + e.U8() % 30;
    for (std::int32_t i = 1; i <= tirs; ++i)
        programme.CreerTirComplet(i, i * 3, i % 4 == 0, false);
    for (std::int32_t k = 0; k < NbVoieSecours; ++k)
        programme.SetVoieSecours(k, e.Bit() ? 900 + k : -1);
    const int nombre = e.U8() % 101;
    for (int i = 0; i < nombre; ++i)
        programme.ListeRecherche.AjouteNumSerie(400000500u + static_cast<std::uint32_t>(i));
    const int choix = e.U8() % 5 - (mode == ModeEnvoiProgramme ? 0 : 1);
    const std::uint32_t serie = e.Bit() ? 400000001 : 400000002;
    const std::string nom = e.Bit() ? "Feu du port" : "Un titre bien trop long pour un emplacement";
    Scenario s;
    Reponses r;
    bool constantes = false;
    FautesConsole(b.Console, b.Ligne, s, r, e, constantes);

    const std::vector<std::uint8_t> avant = b.Console.Programme, configAvant = b.Console.Configuration;
    VueMuette vue(r);
    auto d = std::make_unique<TDlgTransferProg>(vue, b.Acces());
    b.Finie = [&d] { return !d || d->DerniereFin().has_value(); };
    d->MiseEnRoute();
    d->SetModeTransfert(mode);
    d->SetConsole(&programme);
    d->SetNomProgramme(nom);
    d->SetNumSerieEnregistre(serie);
    d->ButtonConnectionClick();
    Pilote p{*d, r, b.Tour, s,
             [&] {
                 d->ChoisitEmplacement(choix < 4 ? choix : -1);
                 d->ButtonConnectionClick();
             },
             [&] { d->BoutonAnulationClick(); },
             [&](long t) {
                 b.Console.Refus = t < s.RefusJusqua;
                 b.Console.Silencieuse = t < s.MuetJusqua;
             }};
    std::string faute = p.Tourne();
    if (!faute.empty())
        return faute;
    const FinAppareil fin = *d->DerniereFin();
    b.Console.Refus = b.Console.Silencieuse = false;
    d->FormClose();
    d.reset();
    if (!b.Violation.empty())
        return b.Violation;

    const auto& apres = b.Console.Programme;
    if (b.Console.Configuration != configAvant)
        return "the transfer changed the console's configuration";
    if (mode == ModeLectureListe) {
        if (b.Console.CommandesEcriture != 0 || apres != avant)
            return "reading the list wrote into the console";
        return {};
    }
    if (mode == ModeEcritureListe) {
        if (DiffereHors(apres, avant, DebutListe, FinListe))
            return "the list write changed the console outside its list";
        const bool ancienne = Tranche(apres, DebutListe, FinListe) == Tranche(avant, DebutListe, FinListe);
        bool nouvelle = apres[DebutListe] == nombre;
        for (int i = 0; i < nombre && nouvelle; ++i)
            for (std::size_t o = 0; o < 4; ++o)
                nouvelle = nouvelle && apres[DebutListe + 1 + 4 * static_cast<std::size_t>(i) + o] ==
                                           static_cast<std::uint8_t>((400000500u + static_cast<std::uint32_t>(i)) >> (8 * o));
        if (fin.Reussi && !nouvelle)
            return "the list write succeeded but the console holds another list";
        if (!ancienne && !nouvelle && !(fin.Issue == IssueAppareil::ListeLaisseeVide && apres[DebutListe] == 0))
            return "the console's list is neither the old one, the new one, nor reported empty (" + Issue(fin) + ")";
        return {};
    }

    // An upload: only the chosen slot may change, and what it holds is what
    // the end said.
    if (choix > 3) {
        if (apres != avant)
            return "an upload without a slot chosen wrote into the console";
        return {};
    }
    const std::size_t debut = Base(choix), finSlot = debut + TailleEmplacementConsole;
    if (DiffereHors(apres, avant, debut, finSlot))
        return "the upload changed the console outside the chosen slot";
    const auto image = OctetsEmplacement(ImageDuProgramme(programme, nom));
    const std::vector<std::uint8_t> attendu(image.begin(), image.end());
    const std::vector<std::uint8_t> tient = Tranche(apres, debut, finSlot), tenait = Tranche(avant, debut, finSlot);
    if (std::getenv("ZENTORA_HARNAIS_TRACE"))
        for (std::size_t i = 0; i < tient.size(); ++i)
            if (tient[i] != tenait[i])
                std::fprintf(stderr, "slot byte %zu: %d, was %d, show %d\n", i, tient[i], tenait[i], attendu[i]);
    const bool marque = tient[0] >= 1 && tient[0] <= 3;
    if (marque && tient != attendu && tient != tenait)
        return "slot " + std::to_string(choix) + " is marked programmed but holds neither the show nor what it held";
    if (fin.Reussi && tient != attendu)
        return "the upload succeeded but the slot does not hold the show";
    // A console whose marker reads lie the same way twice in a row (the
    // read-back faults) cannot be told from one that holds that marker: the
    // state reported after an error is then held only to the rules above.
    if (constantes && !fin.Reussi)
        return {};
    // An end that does not name the slot's state comes before any write.
    switch (fin.Emplacement.value_or(EtatEmplacement::Inchange)) {
    case EtatEmplacement::Programme:
        if (tient != attendu)
            return "the slot was reported programmed but does not hold the show";
        break;
    case EtatEmplacement::Inchange:
        if (tient != tenait)
            return "the slot was reported unchanged but changed (" + Issue(fin) + ")";
        break;
    case EtatEmplacement::Vide:
        if (marque)
            return "the slot was reported empty but is marked programmed";
        break;
    case EtatEmplacement::Inconnu: break;
    }
    return {};
}

// The console check: it reads, and what a success reports is what the
// console holds.
std::string Verification(Entree& e)
{
    BancConsole b;
    PrepareConsole(b.Console, e);
    const auto mode = static_cast<ModeVerification>(e.U8() % 4);
    const bool liste = e.Bit();
    const std::uint8_t serie = e.U8() % 3;
    const std::uint8_t impose = e.U8() % 6;
    const int choix = e.U8() % 6 - 1;
    Scenario s;
    Reponses r;
    bool constantes = false;
    FautesConsole(b.Console, b.Ligne, s, r, e, constantes);

    const std::vector<std::uint8_t> avant = b.Console.Programme, configAvant = b.Console.Configuration;
    VueMuette vue(r);
    auto m = std::make_unique<TVerificationConsole>(vue, b.Acces());
    b.Finie = [&m] { return !m || m->DerniereFin().has_value(); };
    m->MiseEnRoute();
    m->SetMode(mode);
    m->SetAvecListe(liste);
    if (serie > 0)
        m->SetNumSerieAttendu(serie == 1 ? 400000001u : 400000009u);
    if (impose < 4)
        m->SetEmplacementImpose(impose);
    m->ButtonConnectionClick();
    Pilote p{*m, r, b.Tour, s,
             [&] {
                 if (choix == 4) {
                     m->ButtonTousClick();
                     return;
                 }
                 m->ChoisitEmplacement(choix);
                 m->ButtonConnectionClick();
             },
             [&] { m->BoutonAnulationClick(); },
             [&](long t) {
                 b.Console.Refus = t < s.RefusJusqua;
                 b.Console.Silencieuse = t < s.MuetJusqua;
             }};
    std::string faute = p.Tourne();
    if (!faute.empty())
        return faute;
    const bool reussi = m->DerniereFin()->Reussi;
    m->FormClose();
    if (!b.Violation.empty())
        return b.Violation;
    if (b.Console.CommandesEcriture != 0 || b.Console.Programme != avant || b.Console.Configuration != configAvant)
        return "the console check wrote into the console";
    if (reussi && !constantes)
        for (const EmplacementLu& lu : m->EmplacementsLus()) {
            const auto o = OctetsEmplacement(lu.Contenu);
            if (std::vector<std::uint8_t>(o.begin(), o.end()) !=
                Tranche(avant, Base(lu.Numero), Base(lu.Numero) + TailleEmplacementConsole))
                return "the check reported slot " + std::to_string(lu.Numero) + " other than the console holds it";
        }
    m.reset();
    return b.Violation;
}

// The password: the old one, the new one, or reported unknown.
std::string MotPasse(Entree& e)
{
    BancConsole b;
    PrepareConsole(b.Console, e);
    const unsigned nouveau = e.U16() % 10000;
    char texte[8];
    std::snprintf(texte, sizeof texte, "%04u", nouveau);
    std::string saisie1 = texte, saisie2 = texte;
    switch (e.U8() % 8) {
    case 0: saisie2[3] = saisie2[3] == '9' ? '0' : static_cast<char>(saisie2[3] + 1); break;
    case 1: saisie1 = saisie2 = saisie1.substr(0, 3); break;
    default: break;
    }
    Scenario s;
    Reponses r;
    bool constantes = false;
    FautesConsole(b.Console, b.Ligne, s, r, e, constantes);

    const std::vector<std::uint8_t> avant = b.Console.Programme, configAvant = b.Console.Configuration;
    const int ancien = configAvant[2] | configAvant[3] << 8;
    VueMuette vue(r);
    auto m = std::make_unique<TGestionMotPasseTir>(vue, b.Acces());
    b.Finie = [&m] { return !m || m->DerniereFin().has_value(); };
    m->MiseEnRoute();
    m->SetNumeroPort(b.Source.Registre().NumeroDe("/dev/ttyFICTIF0"));
    m->ButtonProgrammerClick(saisie1, saisie2);
    if (saisie1 != saisie2 || saisie1.size() != 4) {
        // Entries refused before any port is touched.
        if (m->MinuterieActive() || b.Console.Configuration != configAvant || b.Console.CommandesEcriture != 0)
            return "the password dialog ran on entries it must refuse";
        return {};
    }
    Pilote p{*m, r, b.Tour, s, [] {}, [&] { m->ButtonAnnulerQuitterClick(); },
             [&](long t) {
                 b.Console.Refus = t < s.RefusJusqua;
                 b.Console.Silencieuse = t < s.MuetJusqua;
             }};
    std::string faute = p.Tourne();
    if (!faute.empty())
        return faute;
    const FinAppareil fin = *m->DerniereFin();
    m->FormClose();
    m.reset();
    if (!b.Violation.empty())
        return b.Violation;
    const auto& config = b.Console.Configuration;
    if (b.Console.Programme != avant || DiffereHors(config, configAvant, 2, 4))
        return "the password dialog wrote outside the password";
    const int mot = config[2] | config[3] << 8;
    // "Written, not confirmed" tells the user the console's code is not
    // known for sure: a console that acknowledged a write it did not keep
    // cannot be told apart when its read-back goes unanswered.
    const bool dit = fin.Issue == IssueAppareil::MotPasseInconnu || fin.Issue == IssueAppareil::NonConfirme;
    if (fin.Issue == IssueAppareil::Reussite && mot != static_cast<int>(nouveau))
        return "the password was reported written but the console holds " + std::to_string(mot);
    if (mot != ancien && mot != static_cast<int>(nouveau) && !dit)
        return "the console's password is neither the old nor the new one, and it was not reported unknown";
    return {};
}

// Every dialog on the satellite shares this bench, as the console's.
struct BancSatelite {
    HorlogeFactice Horloge;
    SourcePontFictive Source;
    SateliteFactice Satelite{Horloge};
    FautesLigne Ligne;
    long Tour = 0;
    std::function<bool()> Finie = [] { return false; };
    std::string Violation;
    long EcrituresAvant = 0;
    Sate::TypeListeSatelites Liste;

    BancSatelite()
    {
        auto& nord = Liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
        nord.SetVoieSortie(3, -1);
        nord.AffecteVoieSortie(599, 59);
        Liste.Ajoute(std::make_unique<Sate::CQ31>("Sud;Est", 400000124u, 2));
    }
    AccesPorts Acces()
    {
        return AccesPorts{Source, Horloge, [this] {
                              return std::make_unique<PortFautif>(Satelite, Horloge, Tour, Ligne, [this] {
                                  if (Finie() && Satelite.EcrituresMemoire() != EcrituresAvant && Violation.empty())
                                      Violation = "a write reached the satellite after the final event";
                                  EcrituresAvant = Satelite.EcrituresMemoire();
                              });
                          }};
    }
    // The module's table and identity, and its faults, from the input.
    void Prepare(Entree& e, Scenario& s, Reponses& r)
    {
        const std::uint8_t graine = e.U8();
        for (std::size_t i = 135; i < 255; ++i)
            Satelite.Memoire[i] = static_cast<std::uint8_t>(i * 13 + graine);
        while (e.Reste()) {
            switch (e.U8() % 16) {
            case 0: Satelite.RaccrocheApres = e.U16(); break;
            case 1:
                Ligne.OctetCorrompu = e.U16();
                Ligne.Masque = static_cast<std::uint8_t>(e.U8() | 1);
                break;
            case 2:
                Ligne.SilenceDebut = e.U8();
                Ligne.SilenceFin = Ligne.SilenceDebut + e.U8();
                Ligne.Sourd = e.Bit();
                break;
            case 3: s.RefusJusqua = e.U8(); break;
            case 4: Satelite.AckPerdu = e.U8(); break;
            case 5: Satelite.EcrituresPerdues[e.U8()] = e.Bit() ? -1 : 1 + e.U8() % 4; break;
            case 6: Ligne.OuverturesRefusees = e.U8() % 4; break;
            case 7: Satelite.RefuseProgrammation = true; break;
            case 8: Satelite.RaccrocheA = e.U8(); break;
            case 9: Satelite.TableMuette = true; break;
            case 10:
                Satelite.LectureFaussee = e.U8();
                Satelite.Faussees = e.U8() % 8;
                break;
            case 11: Satelite.Carte = e.U8() % 4; break;
            case 12: Satelite.SetVersion(e.U8() % 5, e.U8() % 12); break;
            case 13: Satelite.SetSerie(e.Bit() ? 400000124u : e.U16() * 7919u); break;
            case 14:
                s.ArretA = e.U16() % 3000;
                s.Genre = static_cast<Arret>(1 + e.U8() % 3);
                break;
            default:
                r.Bits = static_cast<std::uint32_t>(e.U16()) << 16 | e.U16();
                s.MuetJusqua = e.U8() % 64;
                break;
            }
        }
    }
};

// The channel table: the old one, the new one, or reported partly written.
std::string TableSatelite(Entree& e)
{
    BancSatelite b;
    const int index = e.U8() % 3 - 1;
    Scenario s;
    Reponses r;
    b.Prepare(e, s, r);
    const std::vector<std::uint8_t> avant = b.Satelite.Memoire;
    VueMuette vue(r);
    auto d = std::make_unique<TDlgProgrammeVoieSatelite>(vue, b.Acces());
    b.Finie = [&d] { return !d || d->DerniereFin().has_value(); };
    d->MiseEnRoute();
    d->SetListeSatelites(&b.Liste);
    d->ComboBoxListeSateliteChange(index);
    d->ButtonProgrammerSateliteClick();
    // No satellite picked: the dialog waits, no run.
    if (d->EtatSatelite() == 0 && !d->DerniereFin()) {
        if (b.Satelite.EcrituresMemoire() != 0)
            return "the table dialog wrote without a run";
        return {};
    }
    Pilote p{*d, r, b.Tour, s, [] {}, [&] { d->ButtonQuitterClick(); },
             [&](long t) {
                 b.Satelite.Refus = t < s.RefusJusqua;
                 b.Satelite.Silencieux = t < s.MuetJusqua;
             }};
    std::string faute = p.Tourne();
    if (!faute.empty())
        return faute;
    const FinAppareil fin = *d->DerniereFin();
    b.Satelite.Refus = b.Satelite.Silencieux = false;
    d->FormClose();
    d.reset();
    if (!b.Violation.empty())
        return b.Violation;
    const auto& apres = b.Satelite.Memoire;
    if (DiffereHors(apres, avant, 135, 255))
        return "the table dialog wrote outside the channel table";
    const Sate::CQ31& choisi = b.Liste[static_cast<std::size_t>(std::max(index, 0))];
    std::vector<std::uint8_t> nouvelle;
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        const std::uint16_t mot = MotAttendu(choisi, n);
        nouvelle.push_back(static_cast<std::uint8_t>(mot));
        nouvelle.push_back(static_cast<std::uint8_t>(mot >> 8));
    }
    const auto tient = Tranche(apres, 135, 255);
    if (fin.Issue == IssueAppareil::Reussite && tient != nouvelle)
        return "the table was reported written but the satellite holds another";
    // Reported: partly written, written but not confirmed, or a word that
    // read back wrong five times (its box says the table is partly written).
    const bool dit = fin.Issue == IssueAppareil::TablePartielle || fin.Issue == IssueAppareil::NonConfirme ||
                     fin.Issue == IssueAppareil::RelectureEchouee;
    if (tient != nouvelle && tient != Tranche(avant, 135, 255) && !dit)
        return "the satellite's table is neither the old nor the new one, and it was not reported (" + Issue(fin) + ")";
    return {};
}

// The satellite check reads and never writes.
std::string VerifieSatelite(Entree& e)
{
    BancSatelite b;
    const int index = e.U8() % 3 - 1;
    Scenario s;
    Reponses r;
    b.Prepare(e, s, r);
    const std::vector<std::uint8_t> avant = b.Satelite.Memoire;
    VueMuette vue(r);
    auto d = std::make_unique<TDlgVerifieSatelite>(vue, b.Acces());
    b.Finie = [&d] { return !d || d->DerniereFin().has_value(); };
    d->MiseEnRoute();
    d->SetListeSatelites(&b.Liste);
    d->ComboBoxListeSateliteChange(index);
    d->ButtonComparerClick();
    if (d->EtatVerification() != 0 || d->DerniereFin()) {
        Pilote p{*d, r, b.Tour, s, [] {}, [&] { d->ButtonQuitterClick(); },
                 [&](long t) {
                 b.Satelite.Refus = t < s.RefusJusqua;
                 b.Satelite.Silencieux = t < s.MuetJusqua;
             }};
        std::string faute = p.Tourne();
        if (!faute.empty())
            return faute;
    }
    d->FormClose();
    d.reset();
    if (!b.Violation.empty())
        return b.Violation;
    if (b.Satelite.EcrituresMemoire() != 0 || b.Satelite.Memoire != avant || b.Satelite.ModeProgrammation)
        return "the satellite check wrote into the satellite";
    return {};
}

} // namespace

std::string JoueAppareil(const std::uint8_t* donnees, std::size_t taille)
{
    Entree e(donnees, taille);
    switch (e.U8() % 7) {
    case 0: return Transfert(e, ModeEnvoiProgramme);
    case 1: return Transfert(e, ModeEcritureListe);
    case 2: return Transfert(e, ModeLectureListe);
    case 3: return Verification(e);
    case 4: return TableSatelite(e);
    case 5: return VerifieSatelite(e);
    default: return MotPasse(e);
    }
}

} // namespace ZentFuzz
