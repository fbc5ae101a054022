/*
 * Tests LecteurSon and FluxMusique on generated sounds. It covers block reading and seeking in
 * each format, and the error for each kind of bad input, both in memory and from a file. It also
 * checks the wording of error messages, and a stream converted to another rate that keeps its
 * click times from a chosen start.
 */
#include "audio/LecteurSon.h"
#include "audio/Reechantillonneur.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

using namespace Zent::Audio;
using ZentTest::DossierTemporaire;

namespace {

// The whole file as bytes; a path that does not open gives an empty vector.
std::vector<unsigned char> Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Reads every frame in small blocks, as the workers do.
ErreurSon LitTout(LecteurSon& l, std::vector<float>& tout)
{
    // Reads until a block of zero frames; the first error stops the loop and is returned, with
    // what was read so far kept in `tout`. `lues` counts frames, while `tout` gets every channel's
    // samples, so its size is frames times channels.
    std::vector<float> bloc;
    for (;;) {
        std::int64_t lues = 0;
        const ErreurSon e = l.LitBloc(bloc, 1000, lues);
        if (e != ErreurSon::Aucune)
            return e;
        if (lues == 0)
            return ErreurSon::Aucune;
        EXPECT_LE(lues, 1000);
        tout.insert(tout.end(), bloc.begin(), bloc.end());
    }
}

struct CasFormat {
    const char* nom;
    int format;
    bool exact;  // lossless: samples and length as written
};

} // namespace

TEST(Decodage, ReadsEveryFormatInBlocks)
{
    const CasFormat cas[] = {{"son.wav", ZentTest::SonWav, true},
                             {"son.flac", ZentTest::SonFlac, true},
                             {"son.ogg", ZentTest::SonOgg, false},
                             {"son.mp3", ZentTest::SonMp3, false}};
    DossierTemporaire d;
    // One second of a 440 Hz sine at half scale, in two channels.
    const std::vector<float> sinus = ZentTest::Sinus(440.0, 1.0, 44100, 2, 0.5f);
    for (const CasFormat& c : cas) {
        SCOPED_TRACE(c.nom);
        // Fails with a message, rather than passing, when the libsndfile at hand cannot encode the
        // format.
        ASSERT_TRUE(ZentTest::FormatEcrivable(c.format, 44100, 2)) << "this libsndfile cannot write " << c.nom;
        ASSERT_TRUE(ZentTest::EcritSon(d.Chemin(c.nom), c.format, 44100, 2, sinus));
        LecteurSon l;
        ASSERT_EQ(l.Ouvre(d.Chemin(c.nom)), ErreurSon::Aucune);
        EXPECT_EQ(l.Format().Frequence, 44100);
        EXPECT_EQ(l.Format().Canaux, 2);
        std::vector<float> tout;
        ASSERT_EQ(LitTout(l, tout), ErreurSon::Aucune);
        // The frame count in Format matches what the blocks gave, for the lossy formats too.
        EXPECT_EQ(static_cast<std::int64_t>(tout.size()), l.Format().Trames * 2);
        float haut = 0.0f;
        for (const float x : tout)
            haut = std::max(haut, std::abs(x));
        // The peak stays near 0.5: within 0.001 for WAV and FLAC, and within 0.08 for Ogg and MP3.
        EXPECT_NEAR(haut, 0.5f, c.exact ? 1e-3f : 0.08f);
        if (c.exact) {
            ASSERT_EQ(tout.size(), sinus.size());
            // Every 997th sample, spread over both channels.
            for (std::size_t i = 0; i < tout.size(); i += 997)
                EXPECT_NEAR(tout[i], sinus[i], 1e-3f) << "sample " << i;
        } else {
            // Lossy files need only come within 10% of the 44100 frames written.
            EXPECT_NEAR(static_cast<double>(l.Format().Trames), 44100.0, 44100.0 * 0.1);
        }
        // Back to a frame and on from there.
        ASSERT_EQ(l.Place(22050), ErreurSon::Aucune);
        std::vector<float> bloc;
        std::int64_t lues = 0;
        // LitMono gives one value per frame, so bloc[3] is frame 22053. It is compared with the
        // first channel's interleaved sample, at index (22050 + 3) * 2 = 44106.
        ASSERT_EQ(l.LitMono(bloc, 10, lues), ErreurSon::Aucune);
        ASSERT_EQ(lues, 10);
        if (c.exact) {
            EXPECT_NEAR(bloc[3], sinus[(22050 + 3) * 2], 1e-3f);
        }
    }
}

TEST(Decodage, RefusesWhatItCannotRead)
{
    DossierTemporaire d;
    const std::vector<float> sinus = ZentTest::Sinus(440.0, 0.5, 44100, 1, 0.5f);
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("bon.wav"), ZentTest::SonWav, 44100, 1, sinus));
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("bon.flac"), ZentTest::SonFlac, 44100, 1, sinus));
    // The same sine written at 4000 Hz, a rate the reader refuses as out of range.
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("lent.wav"), ZentTest::SonWav, 4000, 1, sinus));
    const std::vector<unsigned char> wav = Octets(d.Chemin("bon.wav"));
    const std::vector<unsigned char> flac = Octets(d.Chemin("bon.flac"));
    // The first n bytes of a file, for the truncated cases.
    const auto debut = [](const std::vector<unsigned char>& o, std::size_t n) {
        return std::vector<unsigned char>(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(n));
    };
    // An MP4 ftyp box with brand M4A, padded with zeros to 4096 bytes.
    std::vector<unsigned char> m4a = {0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'M', '4', 'A', ' ', 0, 0, 0, 0};
    m4a.resize(4096, 0);
    // Bytes that start with an ADTS sync word, then filler.
    std::vector<unsigned char> adts = {0xFF, 0xF1, 0x50, 0x80, 0x02, 0x1F, 0xFC};
    adts.resize(4096, 0x21);
    std::vector<unsigned char> dechets(4096);
    // A fixed pattern of values i * 7919 mod 251.
    for (std::size_t i = 0; i < dechets.size(); ++i)
        dechets[i] = static_cast<unsigned char>(i * 7919 % 251);
    struct Cas {
        const char* nom;
        std::vector<unsigned char> octets;
        ErreurSon ouverture;
        ErreurSon lecture; // when it opens
    };
    // Each case gives the error expected on opening and, when it opens, on reading every block. A
    // FLAC cut in its frames opens and fails only when reading reaches the cut, while a cut WAV is
    // refused at once.
    const Cas cas[] = {
        {"empty", {}, ErreurSon::Vide, ErreurSon::Aucune},
        {"garbage", dechets, ErreurSon::Illisible, ErreurSon::Aucune},
        {"m4a", m4a, ErreurSon::FormatNonPrisEnCharge, ErreurSon::Aucune},
        {"adts aac", adts, ErreurSon::FormatNonPrisEnCharge, ErreurSon::Aucune},
        {"wav cut in its data", debut(wav, wav.size() / 2), ErreurSon::Tronque, ErreurSon::Aucune},
        {"wav cut in its header", debut(wav, 30), ErreurSon::Tronque, ErreurSon::Aucune},
        {"flac cut in its frames", debut(flac, flac.size() / 2), ErreurSon::Aucune, ErreurSon::Tronque},
        {"4 kHz", Octets(d.Chemin("lent.wav")), ErreurSon::HorsLimites, ErreurSon::Aucune},
        {"whole wav", wav, ErreurSon::Aucune, ErreurSon::Aucune},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        LecteurSon l;
        ASSERT_EQ(l.OuvreMemoire(c.octets), c.ouverture);
        // A refused opening is neither read nor tried again from a file.
        if (c.ouverture != ErreurSon::Aucune)
            continue;
        std::vector<float> tout;
        EXPECT_EQ(LitTout(l, tout), c.lecture);
        // The same bytes from a file give the same answer.
        const std::string chemin = d.Chemin("cas");
        // One file name serves every case and is overwritten each time; the temporary ofstream
        // closes before Ouvre runs.
        std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(c.octets.data()),
                                                      static_cast<std::streamsize>(c.octets.size()));
        LecteurSon f;
        EXPECT_EQ(f.Ouvre(chemin), c.ouverture);
    }
    LecteurSon l;
    EXPECT_EQ(l.Ouvre(d.Chemin("absent.wav")), ErreurSon::Introuvable);
    // A directory is reported as not found, like a missing file.
    EXPECT_EQ(l.Ouvre(d.Racine().string()), ErreurSon::Introuvable);
}

TEST(Decodage, MessagesNameTheFileAndTheCause)
{
    // In both languages, the message holds the file name, and for the unsupported format also the
    // words AAC/M4A. Two causes give two different texts, and Aucune gives an empty one.
    for (const auto langue : {Zent::Francais, Zent::Anglais}) {
        const std::string m4a = TexteErreurSon(ErreurSon::FormatNonPrisEnCharge, "chanson.m4a", langue);
        EXPECT_NE(m4a.find("chanson.m4a"), std::string::npos);
        EXPECT_NE(m4a.find("AAC/M4A"), std::string::npos);
        EXPECT_NE(TexteErreurSon(ErreurSon::Tronque, "x.wav", langue), TexteErreurSon(ErreurSon::Illisible, "x.wav", langue));
        EXPECT_TRUE(TexteErreurSon(ErreurSon::Aucune, "x.wav", langue).empty());
    }
}

TEST(Decodage, MusicStreamKeepsItsTimesAcrossRates)
{
    // Clicks at 1 s and 2.5 s in a 48 kHz file, read at 44.1 kHz from 0.5 s
    // and from 1 s of silence before the start.
    DossierTemporaire d;
    ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("m.wav"), ZentTest::SonWav, 48000, 1,
                                   ZentTest::PisteDeClics({1.0, 2.5}, 3.0, 48000, 0.8f)));
    struct Cas {
        double debut;
        std::vector<double> attendues;
    };
    // Each start shifts the click times back by its own value. From 0.5 s they come at 0.5 and
    // 2.0; from -1 s, after one second of silence, they come at 2.0 and 3.5.
    for (const Cas& c : {Cas{0.5, {0.5, 2.0}}, Cas{-1.0, {2.0, 3.5}}, Cas{0.0, {1.0, 2.5}}}) {
        SCOPED_TRACE(c.debut);
        FluxMusique flux;
        ASSERT_EQ(flux.Ouvre(d.Chemin("m.wav"), 44100, c.debut), ErreurSon::Aucune);
        std::vector<float> tout, bloc;
        // 50 blocks of 4410 frames make 5 s at 44.1 kHz, past the music's end for every start.
        for (int k = 0; k < 50; ++k) {
            ASSERT_EQ(flux.Lit(bloc, 4410), ErreurSon::Aucune);
            ASSERT_EQ(bloc.size(), 4410u);
            tout.insert(tout.end(), bloc.begin(), bloc.end());
        }
        // Onsets above 0.2 must land within 2 ms of the expected times, despite the 48 kHz to 44.1
        // kHz conversion.
        const std::vector<double> t = ZentTest::Attaques(tout, 44100, 0.2f);
        ASSERT_EQ(t.size(), c.attendues.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(t[i], c.attendues[i], 0.002);
        // After the end: silence.
        EXPECT_EQ(*std::max_element(tout.end() - 4410, tout.end()), 0.0f);
    }
}
