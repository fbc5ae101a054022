/*
 * Tests TempsSpectacle, which turns a CQ52 programme and a PlanSpectacle into show times. It
 * builds one sequence per manual shot, holding its press time, whether that press was planned, and
 * whether the sequence runs past the next press. It also gives each shot's time and the show's
 * total length. An unplanned press comes after the previous sequence's last shot plus the plan's
 * gap, while a planned press stays where it was set.
 */
#include "model/PlanFeu.h"
#include "model/TempsFeu.h"
#include "model/FeuArtifice.h"
#include "support/Programmes.h"

#include <optional>
#include <vector>

using namespace Zent;
using namespace ZentTest;

namespace {

// Three sequences: shot 0 (0 s) with followers at 2, 5, 6 s; shot 4 manual
// 4 s with a follower at 5 s; shot 6 manual 0.5 s alone.
void TroisSequences(CQ52& p)
{
    // A manual shot's own delay counts from its press, so with a press at P shot 4 fires at P + 4
    // and shot 5 at P + 5.
    Construit(p, {{0, true, 0.0}, {1, false, 2.0}, {2, false, 3.0}, {3, false, 1.0}, {4, true, 4.0},
                  {5, false, 1.0}, {6, true, 0.5}});
}

struct CasTemps {
    const char* nom;
    std::vector<AppuiPlan> appuis;
    double ecart;
    std::vector<double> appuisAttendus;
    std::vector<bool> planifies;
    std::vector<bool> chevauchements;
    std::vector<double> tempsTirs;
    double duree;
};

} // namespace

// Tracing the first case: sequence 0 ends at 6 s, so press 1 is 6 + 2 = 8. Shots 4 and 5 fire at
// 12 and 13, and press 2 is 13 + 2 = 15. Shot 6 fires at 15.5, which is also the length.
TEST(TempsSpectacle, PressesShotTimesOverlapsAndLength)
{
    // In the overlap case, with presses at 5 and 7, sequence 0 ends at 6 > 5 and sequence 1 ends
    // at 10 > 7. The presses do not move, and the length is the latest shot, 10 s, not shot 6's
    // 7.5 s.
    const std::vector<CasTemps> cas{
        {"default plan: each press after the previous sequence plus the gap", {}, 2.0, {0, 8, 15},
         {true, false, false}, {false, false, false}, {0, 2, 5, 6, 12, 13, 15.5}, 15.5},
        {"another gap", {}, 0.5, {0, 6.5, 12}, {true, false, false}, {false, false, false},
         {0, 2, 5, 6, 10.5, 11.5, 12.5}, 12.5},
        {"planned second press; the third follows it", {{4, 20.0}}, 2.0, {0, 20, 27}, {true, true, false},
         {false, false, false}, {0, 2, 5, 6, 24, 25, 27.5}, 27.5},
        {"a sequence running past the next press overlaps; presses never move",
         {{4, 5.0}, {6, 7.0}}, 2.0, {0, 5, 7}, {true, true, true}, {true, true, false},
         {0, 2, 5, 6, 9, 10, 7.5}, 10},
        {"ending exactly at the next press is no overlap", {{4, 6.0}, {6, 11.0}}, 2.0, {0, 6, 11},
         {true, true, true}, {false, false, false}, {0, 2, 5, 6, 10, 11, 11.5}, 11.5},
        {"a press on an automatic shot is not a press", {{2, 30.0}}, 2.0, {0, 8, 15}, {true, false, false},
         {false, false, false}, {0, 2, 5, 6, 12, 13, 15.5}, 15.5},
    };
    for (const CasTemps& c : cas) {
        SCOPED_TRACE(c.nom);
        CQ52 p;
        TroisSequences(p);
        PlanSpectacle plan;
        plan.Appuis = c.appuis;
        // Appuis is filled directly, so the press on automatic shot 2 is not refused here and
        // TempsSpectacle must ignore it.
        plan.Ecart = c.ecart;
        const TempsSpectacle temps(p, plan);
        ASSERT_EQ(temps.Sequences().size(), c.appuisAttendus.size());
        for (std::size_t k = 0; k < c.appuisAttendus.size(); ++k) {
            const SequenceTemps& s = temps.Sequences()[k];
            EXPECT_NEAR(s.Appui, c.appuisAttendus[k], 1e-9) << "press " << k;
            EXPECT_EQ(s.Planifie, c.planifies[k]) << "press " << k;
            EXPECT_EQ(s.Chevauche, c.chevauchements[k]) << "press " << k;
        }
        ASSERT_EQ(temps.NbTirs(), 7);
        for (std::int32_t i = 0; i < 7; ++i)
            EXPECT_NEAR(temps.TempsTir(i), c.tempsTirs[static_cast<std::size_t>(i)], 1e-9) << "shot " << i;
        EXPECT_NEAR(temps.Duree(), c.duree, 1e-9);
        // The last sequence has no next press to run past, so the overall flag is expected from
        // the first two.
        const bool chevauche = c.chevauchements[0] || c.chevauchements[1];
        EXPECT_EQ(temps.Chevauchement(), chevauche);
    }
}

TEST(TempsSpectacle, SequencesHoldTheirShots)
{
    CQ52 p;
    TroisSequences(p);
    const TempsSpectacle temps(p, PlanSpectacle{});
    // Each sequence runs from its manual shot to the shot before the next manual one.
    const std::vector<std::pair<std::int32_t, std::int32_t>> bornes{{0, 3}, {4, 5}, {6, 6}};
    ASSERT_EQ(temps.Sequences().size(), bornes.size());
    for (std::size_t k = 0; k < bornes.size(); ++k) {
        EXPECT_EQ(temps.Sequences()[k].Premier, bornes[k].first);
        EXPECT_EQ(temps.Sequences()[k].Dernier, bornes[k].second);
        for (std::int32_t i = bornes[k].first; i <= bornes[k].second; ++i)
            EXPECT_EQ(temps.SequenceDuTir(i), static_cast<std::int32_t>(k)) << "shot " << i;
    }
    // Shots outside the programme belong to no sequence, and their time is 0.
    EXPECT_EQ(temps.SequenceDuTir(7), -1);
    EXPECT_EQ(temps.SequenceDuTir(-1), -1);
    EXPECT_EQ(temps.TempsTir(7), 0.0);
}

TEST(TempsSpectacle, ReadsTheShowsOwnPlan)
{
    Spectacle s;
    TroisSequences(s.Programme);
    ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 6, 40.0), Succes);
    // Shot 6's 0.5 s delay counts from its planned press at 40 s.
    EXPECT_NEAR(TempsSpectacle(s).TempsTir(6), 40.5, 1e-9);
    // A copy (the undo snapshots) carries the plan.
    const Spectacle copie(s);
    EXPECT_EQ(copie.Plan, s.Plan);
    EXPECT_NEAR(TempsSpectacle(copie).TempsTir(6), 40.5, 1e-9);
}

TEST(TempsSpectacle, FullProgram)
{
    CQ52 p;
    for (std::int32_t i = 1; i < NbTirMax; ++i) {
        ASSERT_TRUE(p.CreerTir(i));
        // Every tenth shot is made manual, so the presses are shot 0 and each multiple of ten,
        // each followed by nine automatic shots.
        p.SetTypeTir(i, i % 10 == 0, false);
    }
    const TempsSpectacle temps(p, PlanSpectacle{});
    EXPECT_EQ(temps.NbTirs(), NbTirMax);
    EXPECT_EQ(temps.Sequences().size(), 60u);
    // 60 sequences of 0.9 s, 59 gaps of 2 s.
    EXPECT_NEAR(temps.Duree(), 60 * 0.9 + 59 * 2.0, 1e-9);
}
