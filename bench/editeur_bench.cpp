// Speed goals of a show without a window: loading, saving and verifying a
// full program (600 shots, 10 satellites) under 2 ms each.
#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/Verification.h"
#include "support/DossierTemporaire.h"
#include "support/FeuxComplets.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Zent;

namespace {

// Every pass writes the full show to the same path in the temporary folder, with ',' as the
// separator, so the time covers building the text and writing the file.
void Enregistrement(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    const ZentTest::DossierTemporaire dossier("zentora-bench");
    const std::string chemin = dossier.Chemin("feu.tir");
    for (auto _ : etat)
        benchmark::DoNotOptimize(Fichier::EcritFichierProgramme(chemin, s, ','));
}
BENCHMARK(Enregistrement)->Unit(benchmark::kMillisecond);

void Chargement(benchmark::State& etat)
{
    Spectacle source;
    ZentBench::SpectacleComplet(source);
    const ZentTest::DossierTemporaire dossier("zentora-bench");
    const std::string chemin = dossier.Chemin("feu.tir");
    // The file is written once, before the loop, so each timed pass only reads and parses it.
    Fichier::EcritFichierProgramme(chemin, source, ',');
    for (auto _ : etat) {
        // A freshly constructed show on every pass, so each load fills a new model instead of the
        // one the previous pass loaded.
        Spectacle s;
        benchmark::DoNotOptimize(Fichier::ChargeSpectacle(chemin, s, Francais, ',').Charge);
    }
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void Verification(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    // Declared once and handed to every pass, so their storage is not allocated inside the timed
    // loop.
    std::vector<std::string> erreurs, avertissements;
    for (auto _ : etat) {
        Fichier::VerificationProgramme(s, Francais, erreurs, avertissements);
        // Reading the warnings' size keeps the compiler from dropping the check as unused work.
        benchmark::DoNotOptimize(avertissements.size());
    }
}
BENCHMARK(Verification)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
