// A full slot check at 9600 baud against a simulated console that paces
// every byte at the line's speed, timed from the slot choice to the
// verdict, next to the line's bound: for each tick, its characters x 11 /
// 9600 plus the pauses the protocol makes (every read of a page counts,
// the second one too), or the timer's interval when the tick is shorter.
#include "Cadence.h"

#include "support/Simulateur.h"
#include "ui/core/appareils/BilanVerification.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

using namespace Zent;
using namespace ZentBench;

struct Controle {
    Controle()
        : d(vue, AccesPorts{source, horloge, [this] {
                                auto p = std::make_unique<PortCompte>();
                                port = p.get();
                                return p;
                            }})
    {
        d.MiseEnRoute();
        Programme(show.Programme, 600);
        show.NumeroSerie = "1234";
        d.SetMode(ModeVerification::Emplacement);
        d.SetNumSerieAttendu(1234);
    }
    ZentTest::Simulateur sim{{"console", "--pace", "--serial", "1234", "--slot", "0=Banc"}};
    PontUnique source{sim.CheminEsclave()};
    HorlogeCompte horloge;
    PortCompte* port = nullptr;
    VueMuette vue;
    Spectacle show;
    TVerificationConsole d;
};

void BM_VerificationCadencee(benchmark::State& state)
{
    double borne = 0, mesure = 0;
    for (auto _ : state) {
        Controle c;
        c.d.ButtonConnectionClick();
        while (c.d.MinuterieActive() && c.d.EtatVerification() != 9) {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.d.Intervalle()));
            c.d.Tick();
        }
        if (c.d.EtatVerification() != 9) {
            state.SkipWithError("the console did not reach the slot choice");
            return;
        }
        const auto debut = Horloge_::now();
        const long long car = c.port->caracteres, pause = c.horloge.pausesMs;
        c.d.ChoisitEmplacement(0);
        c.d.ButtonConnectionClick();
        borne = static_cast<double>(c.port->caracteres - car) * 11.0 / 9600.0 +
                static_cast<double>(c.horloge.pausesMs - pause) / 1000.0;
        borne += Tourne(c.d, c.port, c.horloge, [&] { return c.d.DerniereFin().has_value(); });
        if (!c.d.DerniereFin() || !c.d.DerniereFin()->Reussi) {
            state.SkipWithError("the check failed");
            return;
        }
        const Verification v = BilanVerification(c.d, c.show, false, "banc.tir", std::time(nullptr));
        mesure = Secondes(Horloge_::now() - debut);
        benchmark::DoNotOptimize(v);
        state.SetIterationTime(mesure);
    }
    state.counters["bound_s"] = borne;
    state.counters["ratio"] = mesure / borne;
}
BENCHMARK(BM_VerificationCadencee)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
