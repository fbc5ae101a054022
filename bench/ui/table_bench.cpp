// Speed goal of the time table, the one view measured here: a full rebuild
// of a 600-shot table under 0.5 ms, and the document filling its views once
// after loading a full show with 10 satellites.
#include "support/DossierTemporaire.h"
#include "support/FeuxComplets.h"
#include "files/EcrivainProgramme.h"
#include "Muets.h"
#include "ui/core/document/TFenetreEnfant.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

namespace {

void ReconstructionTable(benchmark::State& etat)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant doc(silence, muet, ',');
    ZentBench::SpectacleComplet(doc.GetSpectacle());
    for (auto _ : etat)
        doc.TableTemps().ActulaiserAffichage();
}
BENCHMARK(ReconstructionTable)->Unit(benchmark::kMicrosecond);

void OuvertureDocument(benchmark::State& etat)
{
    Spectacle source;
    ZentBench::SpectacleComplet(source);
    const ZentTest::DossierTemporaire dossier("zentora-bench-doc");
    const std::string chemin = dossier.Chemin("feu.tir");
    Fichier::EcritFichierProgramme(chemin, source, ',');
    Silence silence;
    Muet muet;
    for (auto _ : etat) {
        TFenetreEnfant doc(silence, muet, ',');
        benchmark::DoNotOptimize(doc.LectureFichier(chemin));
    }
}
BENCHMARK(OuvertureDocument)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
