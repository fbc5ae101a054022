// Speed goal of undo: going one step back in a full show (600 shots, 10
// satellites), the time table and a show view told, under 1 ms. Also how
// much memory a full history of such steps holds.
#include "support/FeuxComplets.h"
#include "Muets.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

namespace {

class VueComptee : public ObservateurSpectacle {
public:
    int changements = 0;
    void TempsChanges() override { ++changements; }
    void SatelitesChanges() override { ++changements; }
    void PlanChange() override { ++changements; }
    void TirCourantChange(int) override { ++changements; }
};

// One named step: shot `tir`'s delay changed.
void Etape(TFenetreEnfant& doc, std::int32_t tir, double retard)
{
    doc.PrendEtatAnnulation(true, NommeEtape(GenreEtape::Retard, tir));
    doc.Modele().SetRetard(tir, retard, false);
}

void AnnulationSpectacleComplet(benchmark::State& etat)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant doc(silence, muet, ',');
    ZentBench::SpectacleComplet(doc.GetSpectacle());
    doc.TableTemps().ActulaiserAffichage();
    VueComptee vue;
    doc.AjouteObservateur(vue);
    Etape(doc, 300, 2.0);
    for (auto _ : etat) {
        doc.Annuler();
        etat.PauseTiming();
        doc.Refaire();
        etat.ResumeTiming();
    }
    if (vue.changements == 0)
        etat.SkipWithError("the view was told nothing");
    doc.RetireObservateur(vue);
}
BENCHMARK(AnnulationSpectacleComplet)->Unit(benchmark::kMicrosecond);

// Heap held by a full history of a full show's steps (each step undone once,
// so it holds both of its snapshots), in bytes per step; 0 where the
// allocator is replaced (sanitizers).
void MemoireHistoriquePleine(benchmark::State& etat)
{
    for (auto _ : etat) {
        Silence silence;
        Muet muet;
        TFenetreEnfant doc(silence, muet, ',');
        ZentBench::SpectacleComplet(doc.GetSpectacle());
        const std::size_t avant = mallinfo2().uordblks;
        const auto n = static_cast<int>(HistoriqueAnnulation::NbEtapesMax);
        for (int k = 0; k < n; ++k)
            Etape(doc, 1 + k, 1.0 + 0.1 * (k % 5));
        for (int k = 0; k < n; ++k)
            doc.Annuler();
        const std::size_t apres = mallinfo2().uordblks;
        etat.counters["octets_par_etape"] = static_cast<double>(apres - avant) / n;
        etat.counters["mo_total"] = static_cast<double>(apres - avant) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(doc.GetHistorique().NbEtapes());
    }
}
BENCHMARK(MemoireHistoriquePleine)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
