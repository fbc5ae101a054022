/*
 * Makes and reads back sound files for the tests through libsndfile, and builds or analyses sample
 * buffers in memory. Every buffer is interleaved: frame after frame, with the channel index
 * varying fastest. Generated tones and click tracks are written with EcritSon, read back with
 * LitSon, split with Canal, and scanned by Attaques for where each sound begins. No state is
 * shared between the functions.
 */
#pragma once

// Sound files made by the tests and benchmarks themselves (users link
// libsndfile).
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace ZentTest {

// Each value ORs a major container type with a sample encoding subtype, the form libsndfile
// expects in SF_INFO::format.
inline constexpr int SonWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int SonFlac = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
inline constexpr int SonOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
inline constexpr int SonMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// Whether this libsndfile can write `format`.
inline bool FormatEcrivable(int format, int frequence = 44100, int canaux = 1)
{
    // sf_format_check only looks at samplerate, channels and format, so a zeroed SF_INFO with
    // those three set is enough, and no file is opened.
    SF_INFO info{};
    info.samplerate = frequence;
    info.channels = canaux;
    info.format = format;
    return sf_format_check(&info) != 0;
}

inline bool EcritSon(const std::string& chemin, int format, int frequence, int canaux, const std::vector<float>& entrelace)
{
    SF_INFO info{};
    info.samplerate = frequence;
    info.channels = canaux;
    info.format = format;
    SNDFILE* f = sf_open(chemin.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    // Frames are samples divided by channels, so a trailing partial frame is dropped: 7 samples on
    // 2 channels write 3 frames.
    const sf_count_t trames = static_cast<sf_count_t>(entrelace.size()) / canaux;
    // The write counts as done only if every frame went out; the file is still closed below even
    // when it fell short.
    const bool ok = sf_writef_float(f, entrelace.data(), trames) == trames;
    return sf_close(f) == 0 && ok;
}

// The whole file, interleaved (small files only).
inline std::vector<float> LitSon(const std::string& chemin, SF_INFO& info)
{
    // Zeroed because sf_open in read mode expects a zero format field, then fills info from the
    // file's header.
    info = {};
    SNDFILE* f = sf_open(chemin.c_str(), SFM_READ, &info);
    if (!f)
        return {};
    std::vector<float> e(static_cast<std::size_t>(info.frames * info.channels));
    // The buffer is sized from the header's frame count, then cut to what was actually read, so a
    // short read leaves no trailing zeros.
    e.resize(static_cast<std::size_t>(sf_readf_float(f, e.data(), info.frames) * info.channels));
    sf_close(f);
    return e;
}

// One channel of interleaved samples.
inline std::vector<float> Canal(const std::vector<float>& e, int canaux, int canal)
{
    std::vector<float> c;
    // Starts at the channel's own offset and steps by the channel count: with 2 channels, channel
    // 1 takes indices 1, 3, 5 and so on.
    for (std::size_t i = static_cast<std::size_t>(canal); i < e.size(); i += static_cast<std::size_t>(canaux))
        c.push_back(e[i]);
    return c;
}

// The same sine goes on every channel, with phase zero at the first frame; the frame count is
// truncated, so 0.5 s at 44100 Hz gives 22050 frames.
inline std::vector<float> Sinus(double frequenceSon, double duree, int frequence, int canaux, float niveau)
{
    const auto n = static_cast<std::size_t>(duree * frequence);
    std::vector<float> e(n * static_cast<std::size_t>(canaux));
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < canaux; ++c)
            e[i * static_cast<std::size_t>(canaux) + static_cast<std::size_t>(c)] =
                niveau * static_cast<float>(std::sin(2 * std::numbers::pi * frequenceSon * static_cast<double>(i) / frequence));
    return e;
}

// Mono: a short decaying 2 kHz click at each time, over uniform noise of
// level `bruit`.
inline std::vector<float> PisteDeClics(const std::vector<double>& temps, double duree, int frequence, float niveau,
                                       float bruit = 0.0f, unsigned graine = 1)
{
    std::vector<float> m(static_cast<std::size_t>(duree * frequence));
    std::mt19937 alea(graine);
    std::uniform_real_distribution<float> u(-bruit, bruit);
    // With no noise the track stays at zero and the generator is never drawn from; with a given
    // seed the noise is the same on every run.
    if (bruit > 0)
        for (float& x : m)
            x = u(alea);
    // Each click lasts 10 ms (441 samples at 44100 Hz) and decays with a 3 ms time constant; a
    // click near the end is cut at the buffer's size, and overlapping clicks add up.
    const auto longueur = static_cast<std::size_t>(0.01 * frequence);
    for (const double t : temps) {
        const auto debut = static_cast<std::size_t>(std::llround(t * frequence));
        for (std::size_t k = 0; k < longueur && debut + k < m.size(); ++k) {
            const double s = static_cast<double>(k) / frequence;
            m[debut + k] += niveau * static_cast<float>(std::exp(-s / 0.003) * std::sin(2 * std::numbers::pi * 2000.0 * s));
        }
    }
    return m;
}

// Times at which the signal rises above `seuil` after at least `calme`
// seconds below it: where each tone starts.
inline std::vector<double> Attaques(const std::vector<float>& m, int frequence, float seuil, double calme = 0.05)
{
    std::vector<double> t;
    const auto silence = static_cast<std::int64_t>(calme * frequence);
    // Starting one sample further back than the silence length makes the first loud sample always
    // count as an attack.
    std::int64_t dernier = -silence - 1;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (std::abs(m[i]) <= seuil)
            continue;
        // Loud samples closer together than the silence length extend the same tone; with calme
        // 0.05 at 44100 Hz, a new attack needs more than 2205 quiet samples since the last loud
        // one.
        if (static_cast<std::int64_t>(i) - dernier > silence)
            t.push_back(static_cast<double>(i) / frequence);
        dernier = static_cast<std::int64_t>(i);
    }
    return t;
}

} // namespace ZentTest
