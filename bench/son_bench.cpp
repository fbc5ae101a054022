// A 5-minute stereo track: decoding it with its peaks (goal under 2 s), and
// reopening it with the peaks from the cache (goal under 100 ms); the beat
// tracker over the same track.
#include "audio/Battements.h"
#include "audio/CacheCretes.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {

using namespace Zent::Audio;

// The track in each format, written on first use.
class Morceau {
public:
    // Returns the path already written for this format; otherwise writes the track in that format
    // once and records its path. The std::map keeps the returned reference valid when other
    // formats are added later.
    const std::string& Chemin(int format)
    {
        auto it = Fichiers.find(format);
        if (it != Fichiers.end())
            return it->second;
        constexpr int frequence = 44100;
        // The samples are built only for the first format asked for and reused for the others.
        if (Stereo.empty()) {
            std::vector<double> temps;
            // Click times 0.1, 0.6, 1.1 and so on up to 299.6 s: 600 clicks over 300 s.
            for (double t = 0.1; t < 300.0; t += 0.5)
                temps.push_back(t);
            const std::vector<float> clics = ZentTest::PisteDeClics(temps, 300.0, frequence, 0.7f, 0.05f);
            // Interleaved stereo: mono sample i is copied to positions 2i (left) and 2i + 1
            // (right).
            Stereo.resize(clics.size() * 2);
            for (std::size_t i = 0; i < clics.size(); ++i)
                Stereo[2 * i] = Stereo[2 * i + 1] = clics[i];
        }
        const std::string chemin = Dossier.Chemin("m" + std::to_string(format));
        ZentTest::EcritSon(chemin, format, frequence, 2, Stereo);
        return Fichiers[format] = chemin;
    }
    std::string Cache(const std::string& nom) const { return Dossier.Chemin(nom); }

private:
    ZentTest::DossierTemporaire Dossier{"zentora-son-bench"};
    std::vector<float> Stereo;
    std::map<int, std::string> Fichiers;
};

Morceau& LeMorceau()
{
    // One track for every benchmark in the run, made on the first call; its folder goes when the
    // static is destroyed at exit.
    static Morceau m;
    return m;
}

void BM_DecodageEtCretes(benchmark::State& state, int format)
{
    const std::string chemin = LeMorceau().Chemin(format);
    const std::string cache = LeMorceau().Cache("cache-" + std::to_string(format));
    for (auto _ : state) {
        state.PauseTiming();
        // The cache is removed with the timer paused, so each pass decodes the file and computes
        // its peaks.
        std::filesystem::remove_all(cache);
        state.ResumeTiming();
        const ResultatCretes r = CretesDuFichier(chemin, cache);
        // A result marked as coming from the cache means nothing was decoded, so it counts as a
        // failure.
        if (r.Erreur != ErreurSon::Aucune || r.DuCache)
            state.SkipWithError("not decoded");
    }
}
BENCHMARK_CAPTURE(BM_DecodageEtCretes, wav, ZentTest::SonWav)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodageEtCretes, flac, ZentTest::SonFlac)->Unit(benchmark::kMillisecond);

void BM_RelectureCache(benchmark::State& state)
{
    const std::string chemin = LeMorceau().Chemin(ZentTest::SonFlac);
    const std::string cache = LeMorceau().Cache("cache-relu");
    // This untimed first call fills the cache, so every pass is expected to read the peaks from
    // it.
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
        // A new reader every pass, so opening the file is timed along with the beat tracking.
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
