/*
 * Checks how the audio cues are built from a small six-shot show. Exemple plans the presses.
 * CompteDesAppuis turns the show's timeline (TempsSpectacle) into countdown beeps. ClicsDesTirs
 * puts one click on each shot. PisteRendu and PisteRepere set where the rendered and cue tracks
 * start and end. Debuts splits the beeps by their duration so short countdown beeps and long press
 * beeps are checked apart. Each test builds its own Spectacle, so the tests share no state.
 */
#include "audio/PisteSon.h"

#include "model/FeuArtifice.h"
#include "model/TempsFeu.h"

#include "support/Programmes.h"

#include <gtest/gtest.h>

using namespace Zent;
using namespace Zent::Audio;

namespace {

// Manual shots 0, 2, 4, 5 and automatic 1 (1 s after 0) and 3 (0.5 s
// after 2), with presses planned as given (shot -> time).
Spectacle Exemple(const std::vector<std::pair<std::int32_t, double>>& appuis)
{
    Spectacle s;
    ZentTest::Construit(s.Programme,
                        {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.0}, {3, false, 0.5}, {4, true, 0.0}, {5, true, 0.0}});
    // EXPECT rather than ASSERT: gtest's fatal assertions only compile in functions returning
    // void, and this one returns the show.
    for (const auto& [tir, temps] : appuis)
        EXPECT_EQ(s.Plan.SetTempsAppui(s.Programme, tir, temps), Succes);
    return s;
}

// The exact == works only because each beep carries one of the two duration constants unchanged.
// The beeps keep their order.
std::vector<double> Debuts(const std::vector<Bip>& bips, double duree)
{
    std::vector<double> t;
    for (const Bip& b : bips)
        if (b.Duree == duree)
            t.push_back(b.Debut);
    return t;
}

} // namespace

TEST(PisteSon, CountdownBeforeEveryPressCutShortWhenTooClose)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::int32_t, double>> appuis;
        // courts and longs are the expected start times of the short and long beeps; tropProches
        // lists the shots whose countdown was cut.
        std::vector<double> courts, longs;
        std::vector<std::int32_t> tropProches;
    };
    // In "far apart", each press gets a long beep at its time and short beeps 3, 2 and 1 s before
    // it, so press 10 gives 7, 8, 9. In "limits", press 16.9 keeps only 14.9 and 15.9, and shot 5
    // is reported.
    const Cas cas[] = {
        {"far apart",
         {{2, 10.0}, {4, 20.0}, {5, 30.0}},
         {-3, -2, -1, 7, 8, 9, 17, 18, 19, 27, 28, 29},
         {0, 10, 20, 30},
         {}},
        // 3.5 s leaves room for every beep; 3.4 s loses the first; 1.2 s all three.
        {"limits",
         {{2, 10.0}, {4, 13.5}, {5, 16.9}},
         {-3, -2, -1, 7, 8, 9, 10.5, 11.5, 12.5, 14.9, 15.9},
         {0, 10, 13.5, 16.9},
         {5}},
        {"very close", {{2, 10.0}, {4, 11.2}, {5, 20.0}}, {-3, -2, -1, 7, 8, 9, 17, 18, 19}, {0, 10, 11.2, 20}, {4}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Spectacle s = Exemple(c.appuis);
        const CompteARebours compte = CompteDesAppuis(TempsSpectacle(s));
        const std::vector<double> courts = Debuts(compte.Bips, DureeBipCourt);
        const std::vector<double> longs = Debuts(compte.Bips, DureeBipLong);
        // ASSERT on the sizes so the indexed loop below never reads past either vector.
        ASSERT_EQ(courts.size(), c.courts.size());
        for (std::size_t i = 0; i < courts.size(); ++i)
            EXPECT_NEAR(courts[i], c.courts[i], 1e-9) << i;
        ASSERT_EQ(longs.size(), c.longs.size());
        for (std::size_t i = 0; i < longs.size(); ++i)
            EXPECT_NEAR(longs[i], c.longs[i], 1e-9) << i;
        EXPECT_EQ(compte.TropProches, c.tropProches);
        // No tone ever starts before the previous one has ended.
        for (std::size_t i = 1; i < compte.Bips.size(); ++i)
            EXPECT_GE(compte.Bips[i].Debut + 1e-9, compte.Bips[i - 1].Debut + compte.Bips[i - 1].Duree) << i;
    }
}

TEST(PisteSon, ClicksAtEveryShotsTimeOnTheShowsClock)
{
    // Shot 5 has no planned press: it follows shot 4's sequence by the gap.
    const Spectacle s = Exemple({{2, 10.0}, {4, 12.0}});
    const TempsSpectacle temps(s);
    const std::vector<Bip> clics = ClicsDesTirs(temps);
    // Automatic shots land after their manual shot: shot 1 at 0 + 1, shot 3 at 10 + 0.5. Shot 5
    // lands at 12 + EcartDefaut.
    const std::vector<double> attendus = {0.0, 1.0, 10.0, 10.5, 12.0, 12.0 + PlanSpectacle::EcartDefaut};
    ASSERT_EQ(clics.size(), attendus.size());
    for (std::size_t i = 0; i < clics.size(); ++i)
        EXPECT_NEAR(clics[i].Debut, attendus[i], 1e-9) << i;
}

TEST(PisteSon, TrackSpansTheShowAndTheMusic)
{
    const Spectacle s = Exemple({{2, 10.0}});
    const TempsSpectacle temps(s);
    // The music starting 4 s before show time 0 pulls the start back.
    const DescriptionPiste avec = PisteRendu(temps, "/m.wav", 4.0);
    EXPECT_DOUBLE_EQ(avec.Debut, -4.0);
    // A negative offset, music starting after 0, or an empty music path, leaves the track's start
    // at show time 0.
    EXPECT_DOUBLE_EQ(PisteRendu(temps, "/m.wav", -4.0).Debut, 0.0);
    EXPECT_DOUBLE_EQ(PisteRendu(temps, "", 4.0).Debut, 0.0);
    EXPECT_GT(avec.Fin, temps.Duree());
    // The cue track starts AvanceCompte before 0 for the first countdown. Its music stays empty
    // unless the last argument asks for it on a separate channel.
    const DescriptionPiste repere = PisteRepere(CompteDesAppuis(temps), "/m.wav", 4.0, false);
    EXPECT_DOUBLE_EQ(repere.Debut, -AvanceCompte);
    EXPECT_TRUE(repere.Musique.empty());
    EXPECT_TRUE(PisteRepere(CompteDesAppuis(temps), "/m.wav", 4.0, true).Separees);
    // A relative music path is taken from the show file's directory, an absolute one is kept, and
    // an empty one stays empty.
    EXPECT_EQ(CheminMusique("/shows/feu.tir", "music/a.flac"), "/shows/music/a.flac");
    EXPECT_EQ(CheminMusique("/shows/feu.tir", "/abs/a.flac"), "/abs/a.flac");
    EXPECT_EQ(CheminMusique("/shows/feu.tir", ""), "");
}
