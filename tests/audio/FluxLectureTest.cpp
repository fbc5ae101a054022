/*
 * Tests FluxLecture, the playback stream. The fixture writes a one-second ramp whose samples give
 * back their frame numbers, and a 440 Hz sine. The tests read the mono output in blocks and check
 * the start time, silence past the end, loops, click timing at two speeds, half-speed playback and
 * refused settings.
 */
#include "audio/FluxLecture.h"

#include "support/DossierTemporaire.h"
#include "support/SonsGeneres.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Zent::Audio;

namespace {

// The rate of the files and of the stream.
constexpr int F = 44100;

// A second of music whose every frame tells its own number (16-bit exact).
class Flux : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<float> rampe(F);
        for (int k = 0; k < F; ++k)
            rampe[static_cast<std::size_t>(k)] = Valeur(k);
        ASSERT_TRUE(ZentTest::EcritSon(rampe_, ZentTest::SonWav, F, 1, rampe));
        std::vector<float> sinus(F);
        for (int k = 0; k < F; ++k)
            sinus[static_cast<std::size_t>(k)] = 0.5f * static_cast<float>(std::sin(2 * 3.14159265358979 * 440.0 * k / F));
        ASSERT_TRUE(ZentTest::EcritSon(sinus_, ZentTest::SonWav, F, 1, sinus));
    }
    // Frame k of the ramp is (k mod 20000 - 10000) / 32768, exact in 16 bits: frame 0 gives about
    // -0.305, and frame 10000 gives 0.
    static float Valeur(int k) { return static_cast<float>((k % 20000) - 10000) / 32768.0f; }
    // Frame number of a sample the stream gave from the ramp.
    static int Trame(float v) { return static_cast<int>(std::lround(v / 0.8f * 32768.0f)) + 10000; }
    std::vector<float> Lit(FluxLecture& flux, std::int64_t trames, std::int64_t bloc = 1000)
    {
        // Fills `trames` samples in calls of at most `bloc` frames, the last taking the rest:
        // 44100 in blocks of 1000 ends with a call for 100.
        std::vector<float> tout(static_cast<std::size_t>(trames));
        for (std::int64_t fait = 0; fait < trames; fait += bloc)
            flux.Lit(tout.data() + fait, std::min(bloc, trames - fait));
        return tout;
    }

    // Each test gets its own temporary directory holding the two files.
    ZentTest::DossierTemporaire dossier{"zentora-flux"};
    std::string rampe_ = dossier.Chemin("rampe.wav");
    std::string sinus_ = dossier.Chemin("sinus.wav");
};

TEST_F(Flux, MusicFromItsStartTimeThenSilencePastItsEnd)
{
    FluxLecture flux;
    ReglageLecture r;
    r.Musique = rampe_;
    // Starting at 0.25 s, output frame k is music frame 11025 + k.
    r.Debut = 0.25;
    ASSERT_EQ(flux.Ouvre(r, F), ErreurSon::Aucune);
    const std::vector<float> s = Lit(flux, F);
    const int debut = F / 4;
    for (int k : {0, 1, 999, 1000, 5000, F - debut - 1})
        EXPECT_NEAR(s[static_cast<std::size_t>(k)], 0.8f * Valeur(debut + k), 1e-6) << k;
    // The remaining 11025 output frames are silence.
    for (int k = F - debut; k < F; ++k)
        ASSERT_EQ(s[static_cast<std::size_t>(k)], 0.0f) << k;
    // Time has moved on by the second that was read, from 0.25 to 1.25.
    EXPECT_NEAR(flux.TempsCourant(), 1.25, 1e-9);

    // Before the music's start: silence first.
    r.Debut = -0.5;
    ASSERT_EQ(flux.Ouvre(r, F), ErreurSon::Aucune);
    const std::vector<float> t = Lit(flux, F);
    // Half a second of silence, then music frame 10 at output frame 22050 + 10.
    EXPECT_EQ(t[F / 2 - 1], 0.0f);
    EXPECT_NEAR(t[F / 2 + 10], 0.8f * Valeur(10), 1e-6);
}

TEST_F(Flux, ALoopStartsAgainAtThePassagesFirstFrame)
{
    FluxLecture flux;
    ReglageLecture r;
    r.Musique = rampe_;
    r.Debut = 0.25;
    r.BoucleDebut = 0.2;
    r.BoucleFin = 0.3;
    ASSERT_EQ(flux.Ouvre(r, F), ErreurSon::Aucune);
    // The loop runs from frame 8820 to 13230, 4410 frames per turn; from frame 11025, 2205 frames
    // play before the first wrap.
    const int a = static_cast<int>(std::lround(0.2 * F)), b = static_cast<int>(std::lround(0.3 * F));
    const int premier = b - F / 4; // frames before the first wrap
    const int tour = b - a;
    // Blocks of 777 frames do not line up with the wraps, so wraps fall inside a block.
    const std::vector<float> s = Lit(flux, premier + 3 * tour + 10, 777);
    struct Cas {
        int sortie, trame;
    } cas[] = {{0, F / 4},           {premier - 1, b - 1},        {premier, a},
               {premier + 1, a + 1}, {premier + tour - 1, b - 1}, {premier + tour, a},
               {premier + 3 * tour + 5, a + 5}};
    for (const Cas& c : cas)
        EXPECT_EQ(Trame(s[static_cast<std::size_t>(c.sortie)]), c.trame) << c.sortie;
}

TEST_F(Flux, ClicksSoundAtTheirMusicTimeAndLastTheSameAtHalfSpeed)
{
    struct Cas {
        double vitesse;
        int premiere; // first frame of the click at music time 0.5 s
    } cas[] = {{1.0, F / 2}, {0.5, F}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.vitesse);
        FluxLecture flux;
        ReglageLecture r;
        r.Vitesse = c.vitesse;
        // No music is set, so each non-zero sample is click sound; the clicks are given out of
        // order.
        r.Clics = {0.5, 0.1};
        ASSERT_EQ(flux.Ouvre(r, F), ErreurSon::Aucune);
        const std::vector<float> s = Lit(flux, 2 * F + 100, 512);
        int premiere = -1, derniere = -1;
        // The search starts at 0.25 s, after the 0.1 s click has begun at either speed (frame 4410
        // or 8820).
        for (int k = F / 4; k < static_cast<int>(s.size()); ++k)
            if (s[static_cast<std::size_t>(k)] != 0.0f) {
                if (premiere < 0)
                    premiere = k;
                derniere = k;
            }
        // The sine starts at 0: the first sample heard is the one after.
        EXPECT_NEAR(premiere, c.premiere, 1);
        // The click lasts DureeClicLecture seconds of output at both speeds; half speed does not
        // stretch it.
        EXPECT_NEAR(derniere - premiere, DureeClicLecture * F, 2);
        // The click at 0.1 s too, at its time.
        EXPECT_NE(s[static_cast<std::size_t>(std::lround(0.1 / c.vitesse * F)) + 5], 0.0f);
    }
}

TEST_F(Flux, HalfSpeedPlaysTheMusicOverTwiceTheTime)
{
    FluxLecture flux;
    ReglageLecture r;
    r.Musique = sinus_;
    r.Vitesse = 0.5;
    ASSERT_EQ(flux.Ouvre(r, F), ErreurSon::Aucune);
    // Three seconds are read for one second of music.
    const std::vector<float> s = Lit(flux, 3 * F, 4096);
    int derniere = -1;
    for (int k = 0; k < static_cast<int>(s.size()); ++k)
        if (std::abs(s[static_cast<std::size_t>(k)]) > 0.05f)
            derniere = k;
    // The last sample above 0.05 lies near output frame 88200, two seconds, within 441 frames.
    EXPECT_NEAR(derniere, 2 * F, F / 100);
    // An octave down: half as many rises through zero per second.
    int passages = 0;
    // Over half a second from 0.5 s, a 220 Hz tone rises through zero about 110 times.
    for (int k = F / 2; k < F / 2 + F / 2; ++k)
        passages += s[static_cast<std::size_t>(k) - 1] < 0 && s[static_cast<std::size_t>(k)] >= 0;
    EXPECT_NEAR(passages, 110, 2);
    EXPECT_EQ(flux.Erreur(), ErreurSon::Aucune);
}

TEST_F(Flux, WhatCannotBePlayedIsRefused)
{
    FluxLecture flux;
    ReglageLecture r;
    r.Musique = dossier.Chemin("absente.wav");
    EXPECT_EQ(flux.Ouvre(r, F), ErreurSon::Introuvable);
    r.Musique = rampe_;
    EXPECT_EQ(flux.Ouvre(r, 100), ErreurSon::HorsLimites);
    r.Vitesse = 0.0;
    EXPECT_EQ(flux.Ouvre(r, F), ErreurSon::HorsLimites);
}

} // namespace
