// A full upload at 9600 baud against a simulated console that paces every
// byte at the line's speed, timed from the slot choice to the success
// event, next to the line's bound: for each tick, its characters x 11 /
// 9600 plus the pauses the protocol makes, or the timer's interval when the
// tick is shorter. The connection up to the slot choice, timed the same
// way, is the short case.
#include "Cadence.h"

#include "support/Simulateur.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <thread>

namespace {

using namespace Zent;
using namespace ZentBench;

// A console paced at 9600 baud and the transfer dialog over the real port.
struct Envoi {
    explicit Envoi(int tirs)
        : d(vue, AccesPorts{source, horloge, [this] {
                                auto p = std::make_unique<PortCompte>();
                                port = p.get();
                                return p;
                            }})
    {
        d.MiseEnRoute();
        Programme(programme, tirs);
        d.SetModeTransfert(ModeEnvoiProgramme);
        d.SetConsole(&programme);
        d.SetNomProgramme("Banc");
        d.SetNumSerieEnregistre(1234);
    }
    ZentTest::Simulateur sim{{"console", "--pace", "--serial", "1234"}};
    PontUnique source{sim.CheminEsclave()};
    HorlogeCompte horloge;
    PortCompte* port = nullptr;
    VueMuette vue;
    CQ52 programme;
    TDlgTransferProg d;
};

// The short case: from the click to the slot choice (type, serial number,
// speed and the slots' names read on the paced line).
void BM_ConnexionCadencee(benchmark::State& state)
{
    double borne = 0, mesure = 0;
    for (auto _ : state) {
        Envoi e(1);
        const auto debut = Horloge_::now();
        e.d.ButtonConnectionClick();
        borne = Tourne(e.d, e.port, e.horloge, [&] { return e.d.EtatTransfert() == 9; });
        mesure = Secondes(Horloge_::now() - debut);
        if (e.d.EtatTransfert() != 9) {
            state.SkipWithError("the console did not reach the slot choice");
            return;
        }
        state.SetIterationTime(mesure);
    }
    state.counters["bound_s"] = borne;
    state.counters["ratio"] = mesure / borne;
}
BENCHMARK(BM_ConnexionCadencee)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_EnvoiCadence(benchmark::State& state)
{
    const int tirs = static_cast<int>(state.range(0));
    double borne = 0, mesure = 0;
    for (auto _ : state) {
        Envoi e(tirs);
        e.d.ButtonConnectionClick();
        while (e.d.MinuterieActive() && e.d.EtatTransfert() != 9) {
            std::this_thread::sleep_for(std::chrono::milliseconds(e.d.Intervalle()));
            e.d.Tick();
        }
        if (e.d.EtatTransfert() != 9) {
            state.SkipWithError("the console did not reach the slot choice");
            return;
        }
        const auto debut = Horloge_::now();
        const long long car = e.port->caracteres, pause = e.horloge.pausesMs;
        e.d.ChoisitEmplacement(0);
        e.d.ButtonConnectionClick();
        // The click's own work, then the ticks.
        borne = static_cast<double>(e.port->caracteres - car) * 11.0 / 9600.0 +
                static_cast<double>(e.horloge.pausesMs - pause) / 1000.0;
        borne += Tourne(e.d, e.port, e.horloge, [&] { return e.d.DerniereFin().has_value(); });
        mesure = Secondes(Horloge_::now() - debut);
        if (!e.d.DerniereFin() || !e.d.DerniereFin()->Reussi) {
            state.SkipWithError("the upload failed");
            return;
        }
        state.SetIterationTime(mesure);
    }
    state.counters["bound_s"] = borne;
    state.counters["ratio"] = mesure / borne;
}
BENCHMARK(BM_EnvoiCadence)->Arg(600)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
