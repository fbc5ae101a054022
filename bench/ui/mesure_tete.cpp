// The playhead against what is heard: plays a 60 s click track through the
// editor's own playback into the default output (a null sink started by
// bench/tete-lecture.sh), records the sink's monitor with parec, and
// compares each click's time in the recording with the playhead sampled at
// that moment. Prints the share of clicks within 20 ms.
#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include "ui/core/ligne/LectureFeu.h"
#include "ui/qt/ligne/SortieAudioQt.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared so that posix_spawnp can hand parec this process's own environment, which is what lets
// it reach the same sound server.
extern char** environ;

namespace {

// Must match parec's --rate=44100, because it both writes the click track and turns recorded
// sample indices into seconds.
constexpr int F = 44100;
constexpr double Periode = 0.5;      // a click every half second
constexpr double PremierClic = 0.5;
constexpr double Seuil = 0.02;       // the goal: within 20 ms

// Both the reader thread and the 1 ms timer stamp with this steady clock, so recorded sample times
// and playhead samples share one timeline.
double Maintenant()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// parec's output, with the earliest moment its first sample can have been
// captured: each read ends at most "now", so now - samples so far bounds
// the start from above; the smallest bound is the best.
struct Enregistrement {
    std::vector<std::int16_t> Echantillons;
    // Starts huge so that the first read's bound replaces it through std::min.
    double Debut = 1e300;
    pid_t Pid = -1;
    int Tube = -1;
    std::thread Lecteur;

    // Returns false if the pipe or the spawn fails. After a true return, Echantillons and Debut
    // are written by the thread without a lock, so they may be read only after Arrete has joined
    // it.
    bool Lance()
    {
        int tube[2];
        if (pipe(tube) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], STDOUT_FILENO);
        // The child drops the read end. Otherwise its own copy would keep the pipe open.
        posix_spawn_file_actions_addclose(&actions, tube[0]);
        const char* args[] = {"parec", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                              "--latency-msec=5", "--device=@DEFAULT_MONITOR@", nullptr};
        const int e = posix_spawnp(&Pid, "parec", &actions, nullptr, const_cast<char**>(args), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its write end, so read returns 0 once parec exits and the loop can
        // end.
        close(tube[1]);
        if (e != 0)
            return false;
        Tube = tube[0];
        Lecteur = std::thread([this] {
            std::vector<char> tampon(4096);
            std::vector<char> reste;
            for (;;) {
                const ssize_t n = read(Tube, tampon.data(), tampon.size());
                if (n <= 0)
                    break;
                const double t = Maintenant();
                reste.insert(reste.end(), tampon.begin(), tampon.begin() + n);
                const std::size_t pleins = reste.size() / 2;
                for (std::size_t i = 0; i < pleins; ++i)
                    Echantillons.push_back(static_cast<std::int16_t>(
                        static_cast<std::uint8_t>(reste[2 * i]) | (static_cast<std::uint8_t>(reste[2 * i + 1]) << 8)));
                // Bytes are little-endian pairs. An odd trailing byte stays in reste and joins the
                // next read.
                reste.erase(reste.begin(), reste.begin() + static_cast<std::ptrdiff_t>(2 * pleins));
                // For example, a read at t=10.0 that brings the total to 4410 samples bounds the
                // start at 9.9 s. Later reads can only lower the bound.
                Debut = std::min(Debut, t - static_cast<double>(Echantillons.size()) / F);
            }
        });
        return true;
    }
    // SIGTERM and waitpid end parec, which closes the pipe and lets the thread's read return. The
    // descriptor is closed only after the join, so the thread never reads a closed descriptor.
    void Arrete()
    {
        if (Pid > 0) {
            kill(Pid, SIGTERM);
            waitpid(Pid, nullptr, 0);
        }
        if (Lecteur.joinable())
            Lecteur.join();
        if (Tube >= 0)
            close(Tube);
    }
};

// First sample of each click: loud after a quiet stretch.
std::vector<std::size_t> Attaques(const std::vector<std::int16_t>& s)
{
    std::vector<std::size_t> a;
    std::size_t dernier = 0;
    bool premier = true;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(static_cast<int>(s[i])) > 3000) {
            // F/5 is 8820 samples, 0.2 s. dernier moves with every loud sample, so a new click
            // needs 0.2 s of quiet after the previous burst. That always holds, because each 5 ms
            // burst is followed by about 0.5 s of silence.
            if (premier || i - dernier > F / 5)
                a.push_back(i);
            dernier = i;
            premier = false;
        }
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double duree = argc > 1 ? std::atof(argv[1]) : 60.0;
    ZentTest::DossierTemporaire dossier("zentora-tete");
    // One extra second leaves room for the last click, which starts before duree and runs 220
    // samples.
    std::vector<float> piste(static_cast<std::size_t>((duree + 1) * F), 0.0f);
    for (double t = PremierClic; t < duree; t += Periode) {
        const auto k0 = static_cast<std::size_t>(std::lround(t * F));
        // 220 samples is about 5 ms of a 2 kHz tone. At 0.8 amplitude it peaks far above the 3000
        // threshold used by Attaques.
        for (std::size_t i = 0; i < 220; ++i)
            piste[k0 + i] = 0.8f * static_cast<float>(std::sin(2 * 3.14159265358979 * 2000.0 * static_cast<double>(i) / F));
    }
    const std::string chemin = dossier.Chemin("clics.wav");
    if (!ZentTest::EcritSon(chemin, ZentTest::SonWav, F, 1, piste)) {
        std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
        return 2;
    }

    // Recording starts before playback so that the first click is captured.
    Enregistrement enregistrement;
    if (!enregistrement.Lance()) {
        std::fprintf(stderr, "parec cannot be started (pulseaudio-utils)\n");
        return 2;
    }
    Zent::SortieAudioQt sortie;
    Zent::Ligne::SourceTempsSysteme temps;
    Zent::Ligne::LectureSpectacle lecture(temps, &sortie);
    lecture.OnMusique = [&] { return Zent::Ligne::MusiqueLecture{chemin, 0.0, {}}; };

    struct Echantillon {
        double T, Position;
    };
    std::vector<Echantillon> tete;
    tete.reserve(static_cast<std::size_t>(duree * 1100));
    QTimer releve;
    releve.setTimerType(Qt::PreciseTimer);
    releve.setInterval(1);
    // Pushed in time order, so tete stays sorted by T as the lower_bound below requires.
    QObject::connect(&releve, &QTimer::timeout, [&] { tete.push_back({Maintenant(), lecture.Position()}); });
    QTimer::singleShot(500, [&] {
        lecture.Joue();
        if (lecture.Muette()) {
            std::fprintf(stderr, "%s\n", lecture.Statut(Zent::Anglais).c_str());
            QCoreApplication::exit(3);
            return;
        }
        releve.start();
    });
    // Playback starts at 0.5 s, so stopping at duree+1.5 s leaves about a second after the last
    // click.
    QTimer::singleShot(static_cast<int>((duree + 1.5) * 1000), [&] { QCoreApplication::exit(0); });
    const int fin = QCoreApplication::exec();
    releve.stop();
    lecture.Pause();
    // Must come before Echantillons or Debut are read; see Lance.
    enregistrement.Arrete();
    if (fin != 0)
        return fin;

    // The playhead at each click heard, against the click's own time.
    std::vector<double> ecarts;
    const std::vector<std::size_t> attaques = Attaques(enregistrement.Echantillons);
    std::printf("clicks in the recording: %zu\n", attaques.size());
    for (const std::size_t i : attaques) {
        const double t = enregistrement.Debut + static_cast<double>(i) / F;
        const auto it = std::lower_bound(tete.begin(), tete.end(), t, [](const Echantillon& e, double v) { return e.T < v; });
        // A click outside the sampled span has no pair to interpolate between.
        if (it == tete.begin() || it == tete.end())
            continue;
        const Echantillon& a = *(it - 1);
        const Echantillon& b = *it;
        // The 1e-9 floor avoids dividing by zero when two timer ticks carry the same time.
        const double p = a.Position + (b.Position - a.Position) * (t - a.T) / std::max(1e-9, b.T - a.T);
        // Below 0.25 s the rounding would pick a click at 0 s or earlier, and no such click
        // exists.
        if (p < PremierClic - Periode / 2)
            continue;
        // For p=3.512: (3.512-0.5)/0.5=6.024 rounds to 6, so the click is at 3.5 s and the error
        // is +12 ms.
        const double clic = PremierClic + std::round((p - PremierClic) / Periode) * Periode;
        ecarts.push_back(p - clic);
    }
    if (ecarts.empty()) {
        std::fprintf(stderr, "no click heard in the recording\n");
        return 1;
    }
    const auto dans = std::count_if(ecarts.begin(), ecarts.end(), [](double e) { return std::abs(e) <= Seuil; });
    std::vector<double> tries = ecarts;
    std::sort(tries.begin(), tries.end(), [](double x, double y) { return std::abs(x) < std::abs(y); });
    double moyenne = 0;
    for (const double e : ecarts)
        moyenne += e;
    moyenne /= static_cast<double>(ecarts.size());
    const double part = 100.0 * static_cast<double>(dans) / static_cast<double>(ecarts.size());
    // For duree=60: (60-0.5)/0.5+0.999=119.999, truncated to 119, which matches clicks at 0.5
    // through 59.5 s.
    std::printf("clicks heard: %zu of %d expected\n", ecarts.size(), static_cast<int>((duree - PremierClic) / Periode + 0.999));
    std::printf("playhead minus click time: mean %+.1f ms, median |e| %.1f ms, 95th percentile |e| %.1f ms, max |e| %.1f ms\n",
                1000 * moyenne, 1000 * std::abs(tries[tries.size() / 2]),
                1000 * std::abs(tries[std::min(tries.size() - 1, tries.size() * 95 / 100)]), 1000 * std::abs(tries.back()));
    std::printf("within 20 ms: %.1f %% (goal 95 %%)\n", part);
    return part >= 95.0 ? 0 : 1;
}
