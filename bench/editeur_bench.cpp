// Speed goals of a show without a window: loading, saving and verifying a
// full program (600 shots, 10 satellites) under 2 ms each.
#include "files/ChargementFeu.h"
#include "files/EcrivainProgramme.h"
#include "files/Verification.h"
#include "support/FeuxComplets.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include <unistd.h>

using namespace Zent;

namespace {

std::string CheminTemporaire() { return "/tmp/zentora-bench-" + std::to_string(getpid()) + ".tir"; }

void Enregistrement(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    const std::string chemin = CheminTemporaire();
    for (auto _ : etat)
        benchmark::DoNotOptimize(Fichier::EcritFichierProgramme(chemin, s, ','));
    std::remove(chemin.c_str());
    std::remove(Fichier::NomSauvegarde(chemin).c_str());
}
BENCHMARK(Enregistrement)->Unit(benchmark::kMillisecond);

void Chargement(benchmark::State& etat)
{
    Spectacle source;
    ZentBench::SpectacleComplet(source);
    const std::string chemin = CheminTemporaire();
    Fichier::EcritFichierProgramme(chemin, source, ',');
    for (auto _ : etat) {
        Spectacle s;
        benchmark::DoNotOptimize(Fichier::ChargeSpectacle(chemin, s, Francais, ',').Charge);
    }
    std::remove(chemin.c_str());
}
BENCHMARK(Chargement)->Unit(benchmark::kMillisecond);

void Verification(benchmark::State& etat)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    std::vector<std::string> erreurs, avertissements;
    for (auto _ : etat) {
        Fichier::VerificationProgramme(s, Francais, erreurs, avertissements);
        benchmark::DoNotOptimize(avertissements.size());
    }
}
BENCHMARK(Verification)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
