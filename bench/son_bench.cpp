// A 5-minute stereo track: decoding it with its peaks (goal under 2 s), and
// reopening it with the peaks from the cache (goal under 100 ms); the beat
// tracker over the same track.
#include "audio/Battements.h"
#include "audio/CacheCretes.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace Zent::Audio;

struct Morceau {
    ZentTest::DossierTemporaire Dossier{"zentora-son-bench"};
    std::string Chemin(int format) const { return Dossier.Chemin(format == ZentTest::SonFlac ? "m.flac" : "m.wav"); }
    Morceau()
    {
        constexpr int frequence = 44100;
        std::vector<double> temps;
        for (double t = 0.1; t < 300.0; t += 0.5)
            temps.push_back(t);
        const std::vector<float> clics = ZentTest::PisteDeClics(temps, 300.0, frequence, 0.7f, 0.05f);
        std::vector<float> stereo(clics.size() * 2);
        for (std::size_t i = 0; i < clics.size(); ++i)
            stereo[2 * i] = stereo[2 * i + 1] = clics[i];
        ZentTest::EcritSon(Chemin(ZentTest::SonWav), ZentTest::SonWav, frequence, 2, stereo);
        ZentTest::EcritSon(Chemin(ZentTest::SonFlac), ZentTest::SonFlac, frequence, 2, stereo);
    }
};

const Morceau& LeMorceau()
{
    static const Morceau m;
    return m;
}

void BM_DecodageEtCretes(benchmark::State& state)
{
    const std::string chemin = LeMorceau().Chemin(static_cast<int>(state.range(0)));
    const std::string cache = LeMorceau().Dossier.Chemin("cache-" + std::to_string(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(cache);
        state.ResumeTiming();
        const ResultatCretes r = CretesDuFichier(chemin, cache);
        if (r.Erreur != ErreurSon::Aucune || r.DuCache)
            state.SkipWithError("not decoded");
    }
}
BENCHMARK(BM_DecodageEtCretes)->Arg(ZentTest::SonWav)->Arg(ZentTest::SonFlac)->Unit(benchmark::kMillisecond);

void BM_RelectureCache(benchmark::State& state)
{
    const std::string chemin = LeMorceau().Chemin(ZentTest::SonFlac);
    const std::string cache = LeMorceau().Dossier.Chemin("cache-relu");
    CretesDuFichier(chemin, cache);
    for (auto _ : state) {
        const ResultatCretes r = CretesDuFichier(chemin, cache);
        if (!r.DuCache)
            state.SkipWithError("not from the cache");
    }
}
BENCHMARK(BM_RelectureCache)->Unit(benchmark::kMillisecond);

void BM_Battements(benchmark::State& state)
{
    for (auto _ : state) {
        LecteurSon l;
        Battements b;
        if (l.Ouvre(LeMorceau().Chemin(ZentTest::SonFlac)) != ErreurSon::Aucune ||
            DetecteBattements(l, b) != ErreurSon::Aucune)
            state.SkipWithError("no beats");
        benchmark::DoNotOptimize(b.Tempo);
    }
}
BENCHMARK(BM_Battements)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
