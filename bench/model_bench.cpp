// Speed goals of the model: each operation under 1 ms on a full program.
#include "model/CQ52.h"
#include "model/FeuArtifice.h"
#include "model/PlanFeu.h"
#include "model/TempsFeu.h"
#include "support/FeuxComplets.h"

#include <benchmark/benchmark.h>

using namespace Zent;

namespace {

// Creates shots 1 to n - 1, one per call, so Manuels(p, 598) gives 597 manual shots.
void Manuels(CQ52& p, std::int32_t n)
{
    for (std::int32_t i = 1; i < n; ++i)
        p.CreerTir(i);
}

void InsertionAuMilieu(benchmark::State& etat)
{
    CQ52 source;
    // 597 shots, so inserting at 299 lands in the middle and moves about half of them.
    Manuels(source, 598);
    CQ52 p;
    for (auto _ : etat) {
        // The copy back to the untouched program is paused, so only the insertion is timed, and
        // every pass edits the same starting program.
        etat.PauseTiming();
        p.Copie(source);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(p.InsertTirs(299, 1, false, true, false));
    }
}
BENCHMARK(InsertionAuMilieu)->Unit(benchmark::kMicrosecond);

void SuppressionDuPremier(benchmark::State& etat)
{
    CQ52 source;
    // 599 shots; removing the first one makes all the others follow it.
    Manuels(source, 600);
    CQ52 p;
    for (auto _ : etat) {
        etat.PauseTiming();
        p.Copie(source);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(p.SupprTir(1));
    }
}
BENCHMARK(SuppressionDuPremier)->Unit(benchmark::kMicrosecond);

// One automatic sequence of 599 shots 0.1 s apart: lengthening the first
// delay pushes every following shot.
void PousseeDeToutLaSequence(benchmark::State& etat)
{
    // Shots 1 to NbTirMax - 1 on channels i % 596, so shot 597 reuses channel 1.
    CQ52 source;
    for (std::int32_t i = 1; i < NbTirMax; ++i)
        source.CreerTirComplet(i, i % 596, false, false); // avoid the backup channels
    CQ52 p;
    for (auto _ : etat) {
        etat.PauseTiming();
        p.Copie(source);
        etat.ResumeTiming();
        benchmark::DoNotOptimize(p.SetRetard(1, 5.0, true));
    }
}
BENCHMARK(PousseeDeToutLaSequence)->Unit(benchmark::kMicrosecond);

void VerificationDeTousLesTirs(benchmark::State& etat)
{
    CQ52 p;
    // Every seventh shot gets its third argument set to true, so the check meets both cases.
    for (std::int32_t i = 1; i < NbTirMax; ++i)
        p.CreerTirComplet(i, i % 500, i % 7 == 0, false);
    for (auto _ : etat) {
        // Reset on every pass; VerifTir takes it by reference for each of the NbTirMax shots,
        // index 0 included.
        std::int32_t concerne = 0;
        for (std::int32_t i = 0; i < NbTirMax; ++i)
            benchmark::DoNotOptimize(p.VerifTir(i, concerne));
    }
}
BENCHMARK(VerificationDeTousLesTirs)->Unit(benchmark::kMicrosecond);

} // namespace

// Show times are recomputed after every edit and read by every view.
void TempsDUnSpectacleComplet(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    // A planned press every 100 shots from shot 50, at twice its number in seconds: shot 150 at
    // 300 s.
    for (std::int32_t i = 50; i < NbTirMax; i += 100)
        s.Plan.SetTempsAppui(s.Programme, i, i * 2.0);
    // One table built outside the loop; each pass recomputes it in place.
    TempsSpectacle temps;
    for (auto _ : etat) {
        temps.Calcule(s.Programme, s.Plan);
        benchmark::DoNotOptimize(temps.Duree());
    }
}
BENCHMARK(TempsDUnSpectacleComplet)->Unit(benchmark::kMicrosecond);

// A deletion at the start moves every planned press.
void RecalageDUnPlanComplet(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    // Twice as many presses as in the times benchmark: shots 50, 100, 150 and so on.
    for (std::int32_t i = 50; i < NbTirMax; i += 50)
        s.Plan.SetTempsAppui(s.Programme, i, i * 2.0);
    // Copy of the plan before any shift, put back on every pass with the timer paused.
    const PlanSpectacle source = s.Plan;
    for (auto _ : etat) {
        etat.PauseTiming();
        s.Plan = source;
        etat.ResumeTiming();
        // The mapping of shot numbers after shot 1 is removed, applied to every planned press.
        RecalePlan(s.Plan, s.Programme, CorrespondanceSuppression(1));
        benchmark::DoNotOptimize(s.Plan.Appuis.size());
    }
}
BENCHMARK(RecalageDUnPlanComplet)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
