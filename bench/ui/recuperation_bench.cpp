// Speed goal of the recovery copies: what the window's thread does for a
// copy of a full show (600 shots, 10 satellites, a plan with music and
// beats), the show's bytes as Save writes them, the plan's text and the
// copy's framing, under 5 ms; the disk (write, fsync, rename, folder fsync)
// is the worker's, measured apart.
#include "support/DossierTemporaire.h"
#include "support/FeuxComplets.h"
#include "Muets.h"
#include "files/FichierRecuperation.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <benchmark/benchmark.h>

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

namespace {

void Remplit(TFenetreEnfant& doc)
{
    ZentBench::SpectacleComplet(doc.GetSpectacle());
    MusiquePlan musique;
    musique.Chemin = "musique/finale.flac";
    for (int k = 0; k < 2000; ++k)
        musique.Battements.push_back(0.5 * k);
    doc.GetSpectacle().Plan.SetMusique(musique);
    doc.SetNomFichier("/tmp/finale.tir");
}

void CopieFenetre(benchmark::State& etat)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant doc(silence, muet, ',');
    Remplit(doc);
    std::size_t octets = 0;
    for (auto _ : etat) {
        const std::string copie = Fichier::ContenuRecuperation(doc.CopieRecuperation());
        octets = copie.size();
        benchmark::DoNotOptimize(copie.data());
    }
    etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(CopieFenetre)->Unit(benchmark::kMillisecond);

void EcritureOuvrier(benchmark::State& etat)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant doc(silence, muet, ',');
    Remplit(doc);
    const std::string copie = Fichier::ContenuRecuperation(doc.CopieRecuperation());
    ZentTest::DossierTemporaire dossier("zentora-bench");
    const std::string chemin = dossier.Chemin("feu.recup");
    for (auto _ : etat)
        if (!Fichier::EcritFichierSur(chemin, copie))
            etat.SkipWithError("the copy could not be written");
}
BENCHMARK(EcritureOuvrier)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
