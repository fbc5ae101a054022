// Speed goal of the salvo generator: a 599-shot salvo after shot 0 of a
// 300-shot show, from choosing the fields to the copy back, under 10 ms.
// Shots 0 to 598 at the end; the program cannot take 598 more shots in the
// middle, so in insert mode the insertion is refused and the salvo writes
// over the shots after shot 0 and appends the rest, as in overwrite mode.
#include "ui/core/dialogues/TGestionRafale.h"

#include <benchmark/benchmark.h>

using namespace Zent;

namespace {

void Rafale(benchmark::State& etat, int nombre, bool insertion, std::uint32_t attendu)
{
    CQ52 modele;
    for (std::int32_t i = 1; i < 300; ++i) {
        modele.CreerTirComplet(i, i, i % 20 == 0, false);
        modele.SetRetard(i, 0.5, false);
    }
    CQ52 cible;
    for (auto _ : etat) {
        etat.PauseTiming();
        cible.Copie(modele);
        etat.ResumeTiming();
        TGestionRafale r;
        r.SetCible(&cible);
        r.SetPremierTir(0);
        r.SetNbTirs(nombre);
        r.SetTempsEntre2Tirs(0.5);
        r.SetInsertion(insertion);
        r.Ok();
        benchmark::DoNotOptimize(cible.GetNbTirs());
    }
    if (cible.GetNbTirs() != attendu)
        etat.SkipWithError("the salvo did not fill the program");
}

void RafaleInsertion(benchmark::State& etat) { Rafale(etat, 599, true, 599); }
void RafaleEcrasement(benchmark::State& etat) { Rafale(etat, 599, false, 599); }
// The largest salvo that is really inserted there: 300 new shots, the
// program full after it, every shot after shot 0 moved.
void RafaleInsertionPleine(benchmark::State& etat) { Rafale(etat, 301, true, 600); }
BENCHMARK(RafaleInsertion)->Unit(benchmark::kMillisecond);
BENCHMARK(RafaleEcrasement)->Unit(benchmark::kMillisecond);
BENCHMARK(RafaleInsertionPleine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
