/*
 * Tests the peak levels of a sound in several ways: CalculeCretes against a brute-force min and
 * max over the decoded samples, and the choice of level for a zoom. It also covers the on-disk
 * cache keyed by the file (reused on reopening, recomputed when stale or damaged), the strict
 * reader of its byte format, and stopping a worker run.
 */
#include "audio/CacheCretes.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Zent::Audio;
using ZentTest::DossierTemporaire;

namespace {

// A stereo file whose peaks are known: each channel a different ramp-noise
// mix, long enough for every level and with a short last block.
std::vector<float> Signal(std::size_t trames)
{
    // Interleaved stereo. The left channel is a sine within ±0.9. The right channel steps between
    // -0.5 and 0.5, since i * 7919 mod 2001 lies in 0..2000.
    std::vector<float> e(trames * 2);
    for (std::size_t i = 0; i < trames; ++i) {
        e[2 * i] = 0.9f * static_cast<float>(std::sin(static_cast<double>(i) * 0.0123));
        e[2 * i + 1] = static_cast<float>(static_cast<int>(i * 7919 % 2001) - 1000) / 2000.0f;
    }
    return e;
}

std::int16_t En16(float x) { return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)); }

void MetDate(const std::string& chemin, long secondes)
{
    // Sets both the access and the modification time to `secondes` past the epoch.
    struct timespec t[2] = {{secondes, 0}, {secondes, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, chemin.c_str(), t, 0), 0);
}

std::vector<unsigned char> Octets(const std::string& s) { return {s.begin(), s.end()}; }

} // namespace

TEST(Cretes, EveryLevelHoldsTheLowestAndHighestOfItsFrames)
{
    DossierTemporaire d;
    // 50152 frames, not a multiple of 16384, so the last-peak check below covers a partial block.
    const std::size_t trames = 3 * 16384 + 1000;
    const std::vector<float> e = Signal(trames);
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("s.flac"), ZentTest::SonFlac, 44100, 2, e));
    LecteurSon l;
    ASSERT_EQ(l.Ouvre(d.Chemin("s.flac")), ErreurSon::Aucune);
    // What the file decodes to, to compare with brute force.
    SF_INFO info;
    // The brute force runs on the decoded samples, not on `e`, so it sees exactly what the reader
    // saw.
    const std::vector<float> lu = ZentTest::LitSon(d.Chemin("s.flac"), info);
    ASSERT_EQ(lu.size(), e.size());
    Avancement a;
    CretesSon c;
    ASSERT_EQ(CalculeCretes(l, c, &a), ErreurSon::Aucune);
    // A finished run leaves the progress at exactly 1.
    EXPECT_DOUBLE_EQ(a.Proportion(), 1.0);
    ASSERT_EQ(c.Niveaux.size(), std::size(TramesParCreteNiveaux));
    for (std::size_t n = 0; n < c.Niveaux.size(); ++n) {
        const NiveauCretes& niv = c.Niveaux[n];
        const std::size_t tpc = static_cast<std::size_t>(TramesParCreteNiveaux[n]);
        ASSERT_EQ(niv.TramesParCrete, TramesParCreteNiveaux[n]);
        // One peak per started block, ceil(trames / tpc): with 1000 frames per peak, 50152 frames
        // would give (50152 + 999) / 1000 = 51 peaks.
        ASSERT_EQ(niv.Cretes.size(), (trames + tpc - 1) / tpc) << "level " << n;
        // Every seventh peak is checked. Its min and max run over the samples of both channels in
        // its frames, and the block's end is clamped to the last frame.
        for (std::size_t k = 0; k < niv.Cretes.size(); k += 7) {
            const auto de = lu.begin() + static_cast<std::ptrdiff_t>(2 * k * tpc);
            const auto a2 = lu.begin() + static_cast<std::ptrdiff_t>(2 * std::min(trames, (k + 1) * tpc));
            const auto [bas, haut] = std::minmax_element(de, a2);
            EXPECT_EQ(niv.Cretes[k].Min, En16(*bas)) << "level " << n << " peak " << k;
            EXPECT_EQ(niv.Cretes[k].Max, En16(*haut)) << "level " << n << " peak " << k;
        }
        const Crete& dernier = niv.Cretes.back();
        // The last peak starts at the block holding the last frame, (trames - 1) / tpc * tpc
        // (50000 with 1000 per peak), and runs to the end of the samples.
        const auto [bas, haut] = std::minmax_element(lu.begin() + static_cast<std::ptrdiff_t>(2 * ((trames - 1) / tpc * tpc)), lu.end());
        EXPECT_EQ(dernier.Min, En16(*bas));
        EXPECT_EQ(dernier.Max, En16(*haut));
    }
}

TEST(Cretes, LevelForAZoomIsTheCoarsestWithAPeakPerPixel)
{
    CretesSon c;
    // Levels carry only their frames per peak, with no peaks.
    for (const std::int32_t tpc : TramesParCreteNiveaux)
        c.Niveaux.push_back({tpc, {}});
    struct Cas {
        double tramesParPixel;
        std::size_t niveau;
    };
    // Each case gives a zoom and the level it expects; 255.9 against 256 and 16383 against 1e9
    // test the edges where the level changes.
    for (const Cas& cas : {Cas{1.0, 0}, Cas{64.0, 0}, Cas{255.9, 0}, Cas{256.0, 1}, Cas{1500.0, 2}, Cas{4096.0, 3},
                           Cas{16383.0, 3}, Cas{1e9, 4}})
        EXPECT_EQ(NiveauPourZoom(c, cas.tramesParPixel), cas.niveau) << cas.tramesParPixel;
}

TEST(Cretes, CacheIsReadOnReopeningAndRecomputedWhenStaleOrDamaged)
{
    DossierTemporaire d;
    const std::string son = d.Chemin("s.wav");
    const std::string cache = d.Chemin("cache");
    ASSERT_TRUE(ZentTest::EcritSon(son, ZentTest::SonWav, 44100, 2, Signal(100000)));
    // A fixed date from the start, so the rewrite below can be given the very same date.
    MetDate(son, 1000000);
    const ResultatCretes premier = CretesDuFichier(son, cache);
    ASSERT_EQ(premier.Erreur, ErreurSon::Aucune);
    EXPECT_FALSE(premier.DuCache);
    const ResultatCretes second = CretesDuFichier(son, cache);
    EXPECT_TRUE(second.DuCache);
    EXPECT_EQ(second.Cretes, premier.Cretes);
    // The two reads made a single cache file.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);

    // A damaged cache file is recomputed (and written right again).
    const auto cle = CleDuFichier(son);
    ASSERT_TRUE(cle);
    const std::string fichier = FichierCache(cache, *cle);
    // Three bytes cut off the end of the cache file.
    std::filesystem::resize_file(fichier, std::filesystem::file_size(fichier) - 3);
    const ResultatCretes repare = CretesDuFichier(son, cache);
    EXPECT_FALSE(repare.DuCache);
    EXPECT_EQ(repare.Cretes, premier.Cretes);
    // The recomputed peaks were written back, so the next read takes them from the cache.
    EXPECT_TRUE(CretesDuFichier(son, cache).DuCache);

    // Another content under the same name, size and date: the hash of its
    // ends tells them apart.
    std::vector<float> autre = Signal(100000);
    // One early sample set to full scale; the length is unchanged, so the file keeps its size.
    autre[5] = -1.0f;
    ASSERT_TRUE(ZentTest::EcritSon(son, ZentTest::SonWav, 44100, 2, autre));
    MetDate(son, 1000000);
    const ResultatCretes change = CretesDuFichier(son, cache);
    EXPECT_FALSE(change.DuCache);
    // -1.0 becomes -32767, so this peak comes from the new content and not from the old cache
    // entry.
    EXPECT_LT(change.Cretes.Niveaux[0].Cretes[0].Min, -32700);
    // Touched: a new date is a new key.
    MetDate(son, 2000000);
    EXPECT_FALSE(CretesDuFichier(son, cache).DuCache);

    // A missing sound gives Introuvable.
    EXPECT_EQ(CretesDuFichier(d.Chemin("absent.wav"), cache).Erreur, ErreurSon::Introuvable);
}

TEST(Cretes, CacheReaderTakesOnlyAWholeFileForItsKey)
{
    CretesSon c;
    // 44100 Hz, one channel, 70000 frames. Each level gets ceil(70000 / tpc) peaks of min -5 and
    // max 9, the count the reader expects.
    c.Format = {44100, 1, 70000};
    for (const std::int32_t tpc : TramesParCreteNiveaux)
        c.Niveaux.push_back({tpc, std::vector<Crete>(static_cast<std::size_t>((70000 + tpc - 1) / tpc), Crete{-5, 9})});
    const CleSon cle{1234, 5678, 0xABCDEF};
    const std::string octets = OctetsCretes(c, cle);
    const auto lu = LitOctetsCretes(Octets(octets), cle);
    ASSERT_TRUE(lu);
    EXPECT_EQ(*lu, c);
    // A key that differs in its last field only is refused.
    EXPECT_FALSE(LitOctetsCretes(Octets(octets), CleSon{1234, 5678, 0xABCDEE}));
    // Extra bytes are refused, as is every cut taken each 97 bytes from length 0: only the whole
    // file for its own key reads back.
    EXPECT_FALSE(LitOctetsCretes(Octets(octets + "x"), cle));
    for (std::size_t n = 0; n < octets.size(); n += 97)
        EXPECT_FALSE(LitOctetsCretes(Octets(octets.substr(0, n)), cle)) << "cut at " << n;
    // A count that the frames do not give, and a minimum above its maximum.
    CretesSon faux = c;
    // One peak fewer than ceil(frames / tpc) at level 2.
    faux.Niveaux[2].Cretes.pop_back();
    EXPECT_FALSE(LitOctetsCretes(Octets(OctetsCretes(faux, cle)), cle));
    faux = c;
    // A minimum of 10 over a maximum of -10.
    faux.Niveaux[1].Cretes[3] = {10, -10};
    EXPECT_FALSE(LitOctetsCretes(Octets(OctetsCretes(faux, cle)), cle));
}

TEST(Cretes, WorkerReportsProgressAndStopsWhenAsked)
{
    DossierTemporaire d;
    const std::string son = d.Chemin("long.wav");
    ASSERT_TRUE(ZentTest::EcritSon(son, ZentTest::SonWav, 44100, 1, ZentTest::Sinus(100.0, 20.0, 44100, 1, 0.3f)));
    // First a run cancelled before any work, then a full run into the same cache.
    for (const bool annule : {true, false}) {
        ErreurSon fin = ErreurSon::Lecture;
        {
            // The work gets the task's Avancement, whose Annule flag is what CretesDuFichier is
            // given to watch.
            TacheSon tache([&](Avancement& a) {
                if (annule)
                    a.Annule.store(true); // as the window would, at any moment
                fin = CretesDuFichier(son, d.Chemin("cache"), &a).Erreur;
            });
            tache.Attends();
            EXPECT_TRUE(tache.Finie());
            if (!annule) {
                EXPECT_DOUBLE_EQ(tache.Proportion(), 1.0);
            }
        }
        // Checked after the task's scope ends: a cancelled run returns Annule, and a full run
        // returns Aucune.
        EXPECT_EQ(fin, annule ? ErreurSon::Annule : ErreurSon::Aucune);
    }
    // The stopped run left nothing in the cache that the next run would take.
    std::filesystem::remove_all(d.Chemin("cache"));
    {
        // No Attends here; the check below runs only after the task is destroyed at the end of the
        // block.
        TacheSon tache([&](Avancement& a) {
            a.Annule.store(true);
            CretesDuFichier(son, d.Chemin("cache"), &a);
        });
    }
    // A miss: the cancelled run left nothing that reads back as a cache entry.
    EXPECT_FALSE(CretesDuFichier(son, d.Chemin("cache")).DuCache);
}
