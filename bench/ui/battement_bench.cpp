// The longest gap of the window's event loop (a 10 ms heartbeat timer)
// while the transfer dialog uploads to a console paced at the line's speed,
// and while it retries a silent console (each attempt blocks its worker
// about two seconds).
#include "support/BancEnvoi.h"
#include "support/Simulateur.h"

#include "MainQt.h"
#include "Muets.h"
#include "ui/qt/appareils/DialogueTransfert.h"

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace Zent;
using namespace ZentBench;


// Runs the event loop until the condition holds or the time is up.
bool Attend(const std::function<bool()>& condition, int secondes)
{
    // Checks the condition every 5 ms from a timer inside a nested event loop, so the dialog's
    // events keep running while it waits. With secondes = 10 the loop quits after 10000 ms at
    // most. The return value is the condition at the end, so a timeout gives false.
    QElapsedTimer t;
    t.start();
    QEventLoop boucle;
    QTimer verification;
    QObject::connect(&verification, &QTimer::timeout, [&] {
        if (condition() || t.elapsed() >= secondes * 1000LL)
            boucle.quit();
    });
    verification.start(5);
    // If the condition already holds, the loop is never entered.
    if (!condition())
        boucle.exec();
    return condition();
}

// Measures the heartbeat's longest gap while `travail` runs the dialog.
void Battement(benchmark::State& state, const std::vector<std::string>& options,
               const std::function<bool(DialogueTransfert&, ZentBench::Silence&)>& travail)
{
    // Reset again for each pass, so the counter shows the last pass only; the benchmarks run a
    // single iteration.
    double ecartMax = 0;
    for (auto _ : state) {
        ZentTest::Simulateur sim(options);
        PontUnique pont(sim.CheminEsclave());
        ZentBench::Silence messages;
        ZentBench::Muet sons;
        CQ52 programme;
        Programme(programme, 600);
        DialogueTransfert d(messages, sons, pont);
        d.Logique().SetModeTransfert(ModeEnvoiProgramme);
        d.Logique().SetConsole(&programme);
        d.Logique().SetNumSerieEnregistre(1234);
        d.show();
        QElapsedTimer chrono;
        // -1 means no beat has been seen yet, so the first beat records a time and measures no
        // gap.
        qint64 precedent = -1;
        ecartMax = 0;
        QTimer coeur;
        // A precise timer, so a long gap reflects a blocked event loop and not a coarse timer.
        coeur.setTimerType(Qt::PreciseTimer);
        QObject::connect(&coeur, &QTimer::timeout, [&] {
            const qint64 t = chrono.nsecsElapsed();
            if (precedent >= 0)
                ecartMax = std::max(ecartMax, static_cast<double>(t - precedent) / 1e6);
            precedent = t;
        });
        chrono.start();
        coeur.start(10);
        if (!travail(d, messages))
            state.SkipWithError("the dialog did not get there");
        coeur.stop();
        // The iteration time is the whole run, from the first beat's start to the end of the work.
        state.SetIterationTime(static_cast<double>(chrono.nsecsElapsed()) / 1e9);
    }
    state.counters["max_gap_ms"] = ecartMax;
}

void BM_BattementPendantEnvoi(benchmark::State& state)
{
    Battement(state, {"console", "--pace", "--serial", "1234"}, [](DialogueTransfert& d, ZentBench::Silence& m) {
        // The connect button must be enabled and the dialog at rest, within 10 s.
        if (!Attend([&] { return d.BoutonConnexion()->isEnabled() && d.AuRepos(); }, 10))
            return false;
        d.BoutonConnexion()->click();
        // Up to 30 s for the slot group to show with a first slot button.
        if (!Attend([&] { return d.GroupeEmplacements()->isVisible() && d.Emplacements()->button(0); }, 30))
            return false;
        d.Emplacements()->button(0)->click();
        d.BoutonConnexion()->click();
        // Silence counts the boxes; up to 120 s for the first one the dialog raises.
        if (!Attend([&] { return m.boites > 0; }, 120))
            return false;
        d.BoutonQuitter()->click();
        return Attend([&] { return !d.isVisible(); }, 10);
    });
}
BENCHMARK(BM_BattementPendantEnvoi)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_BattementConsoleMuette(benchmark::State& state)
{
    Battement(state, {"console", "--silent"}, [](DialogueTransfert& d, ZentBench::Silence&) {
        if (!Attend([&] { return d.BoutonConnexion()->isEnabled() && d.AuRepos(); }, 10))
            return false;
        d.BoutonConnexion()->click();
        // This condition never holds, so the call just runs the event loop for 7 s while the
        // dialog retries.
        Attend([] { return false; }, 7); // three attempts or so
        d.BoutonAnnulation()->click();
        return Attend([&] { return !d.isVisible(); }, 10);
    });
}
BENCHMARK(BM_BattementConsoleMuette)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

ZENTORA_BENCHMARK_MAIN_QT()
