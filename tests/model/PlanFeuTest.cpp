/*
 * Tests PlanSpectacle, the show plan. The cases cover setting and clearing planned press times for
 * manual shots, the plan's default state, and the flag that keeps a file aside. They also cover
 * remapping the plan with RecalePlan after structure changes to the CQ52 programme. Each case
 * builds the same four-sequence programme and plans its presses. It then compares either the plan
 * or the TempsSpectacle built from the programme and the plan.
 */
#include "model/PlanFeu.h"
#include "model/TempsFeu.h"
#include "support/Programmes.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace Zent;
using namespace ZentTest;

namespace {

// Manual shots 0, 2, 4 and 6, each with one automatic follower of 1 s.
void QuatreSequences(CQ52& p)
{
    // Presses sit on manual shots 0, 2, 4 and 6, and each odd shot follows its press at 1 s.
    Construit(p, {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.0}, {3, false, 1.0}, {4, true, 0.0}, {5, false, 1.0},
                  {6, true, 0.0}, {7, false, 1.0}});
}

// Presses of shots 2, 4 and 6 planned at 10, 20 and 30 s.
PlanSpectacle PlanComplet(const CQ52& p)
{
    PlanSpectacle plan;
    for (std::int32_t tir : {2, 4, 6})
        EXPECT_EQ(plan.SetTempsAppui(p, tir, tir * 5.0), Succes);
    return plan;
}

} // namespace

TEST(PlanSpectacle, SetTempsAppuiChecksShotAndTime)
{
    struct Cas {
        const char* nom;
        std::int32_t tir;
        double temps;
        CodeRetour attendu;
    };
    const std::vector<Cas> cas{
        {"an automatic shot has no press", 3, 5.0, ErrIndexHorsTable},
        {"past the program", 8, 5.0, ErrIndexHorsTable},
        {"negative index", -1, 5.0, ErrIndexHorsTable},
        {"the first press is the clock's start", 0, 1.0, ErrIndexHorsTable},
        {"negative time", 2, -0.1, ErrRetardHorsLimites},
        {"not a number", 2, std::numeric_limits<double>::quiet_NaN(), ErrRetardHorsLimites},
        {"past the limit", 2, PlanSpectacle::TempsAppuiMax + 0.1, ErrRetardHorsLimites},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CQ52 p;
        QuatreSequences(p);
        PlanSpectacle plan = PlanComplet(p);
        // A copy is compared after each call, since a refusal must leave the plan exactly as it
        // was.
        const PlanSpectacle avant = plan;
        EXPECT_EQ(plan.SetTempsAppui(p, c.tir, c.temps), c.attendu);
        EXPECT_EQ(plan, avant);
    }
}

TEST(PlanSpectacle, PressesSnapToTenthsAndStayInShotOrder)
{
    CQ52 p;
    QuatreSequences(p);
    PlanSpectacle plan;
    EXPECT_TRUE(plan.ParDefaut());
    // Requests arrive in order 6 then 2. Times round to the nearest tenth (12.34 to 12.3, 3.06 to
    // 3.1), and Appuis ends up sorted by shot.
    EXPECT_EQ(plan.SetTempsAppui(p, 6, 12.34), Succes);
    EXPECT_EQ(plan.SetTempsAppui(p, 2, 3.06), Succes);
    // Setting shot 0 at 0 s succeeds but adds no entry. TempsAppui(0) still gives 0, and an
    // unplanned manual shot gives no value.
    EXPECT_EQ(plan.SetTempsAppui(p, 0, 0.0), Succes);
    EXPECT_FALSE(plan.ParDefaut());
    EXPECT_EQ(plan.Appuis, (std::vector<AppuiPlan>{{2, 3.1}, {6, 12.3}}));
    EXPECT_EQ(plan.TempsAppui(0), 0.0);
    EXPECT_EQ(plan.TempsAppui(4), std::nullopt);
    plan.EffaceTempsAppui(2);
    plan.EffaceTempsAppui(6);
    // With every press erased the plan is default again, but after SetEcart(3.0) it no longer is.
    EXPECT_TRUE(plan.ParDefaut());
    EXPECT_EQ(plan.SetEcart(-1.0), ErrRetardHorsLimites);
    EXPECT_EQ(plan.SetEcart(3.0), Succes);
    EXPECT_FALSE(plan.ParDefaut());
}

TEST(PlanSpectacle, AnyUserChangeReleasesAFileKeptAside)
{
    CQ52 p;
    QuatreSequences(p);
    PlanSpectacle plan;
    plan.FichierAGarder = true;
    plan.Vue.Zoom = 0.5;
    // Zoom changes only the view, so the flag survives.
    EXPECT_TRUE(plan.FichierAGarder) << "the view is not a change of the plan";
    plan.SetMusique({"musique.ogg", 1.5, {0.5, 1.0}});
    EXPECT_FALSE(plan.FichierAGarder);
    plan.FichierAGarder = true;
    EXPECT_EQ(plan.SetTempsAppui(p, 4, 8.0), Succes);
    EXPECT_FALSE(plan.FichierAGarder);
    plan.FichierAGarder = true;
    // Shot 3 is automatic, so the call is refused.
    EXPECT_EQ(plan.SetTempsAppui(p, 3, 8.0), ErrIndexHorsTable);
    EXPECT_TRUE(plan.FichierAGarder) << "a refused change changes nothing";
}

// Each structure change runs on the program, then the plan is remapped;
// the presses that remain must be on the same manual shots as before.
TEST(PlanSpectacle, StructureChangesKeepPressesOnTheirShots)
{
    struct Cas {
        const char* nom;
        std::function<CodeRetour(CQ52&)> operation;
        CorrespondanceTirs correspondance;
        std::vector<AppuiPlan> attendus;
    };
    // The expected presses are traced from the edits. Inserting one shot after 1 shifts 2, 4 and 6
    // to 3, 5 and 7. Three shots after 4 move 6 to 9, leaving the new shots 5..7 unplanned.
    // Deleting 1 moves every press down one, and deleting planned shot 4 drops its press while 6
    // becomes 5. Making 4 automatic drops its press, and deleting the last shot 7 moves nothing.
    const std::vector<Cas> cas{
        {"automatic shot inserted before the planned presses",
         [](CQ52& p) { return p.InsertTirs(1, 1, true, false, false); }, CorrespondanceInsertion(1, 1),
         {{3, 10.0}, {5, 20.0}, {7, 30.0}}},
        {"three manual shots inserted after shot 4: new presses unplanned",
         [](CQ52& p) { return p.InsertTirs(4, 3, true, true, false); }, CorrespondanceInsertion(4, 3),
         {{2, 10.0}, {4, 20.0}, {9, 30.0}}},
        {"a shot deleted before a press", [](CQ52& p) { return p.SupprTir(1); }, CorrespondanceSuppression(1),
         {{1, 10.0}, {3, 20.0}, {5, 30.0}}},
        {"a planned manual shot deleted: its press goes, its follower joins the previous sequence",
         [](CQ52& p) { return p.SupprTir(4); }, CorrespondanceSuppression(4), {{2, 10.0}, {5, 30.0}}},
        {"a manual shot made automatic merges two sequences",
         [](CQ52& p) { return p.SetTypeTir(4, false, true); }, CorrespondanceIdentique(), {{2, 10.0}, {6, 30.0}}},
        {"an automatic shot made manual splits a sequence; the new press is unplanned",
         [](CQ52& p) { return p.SetTypeTir(5, true, true); }, CorrespondanceIdentique(),
         {{2, 10.0}, {4, 20.0}, {6, 30.0}}},
        {"the last shot deleted", [](CQ52& p) { return p.SupprTir(7); }, CorrespondanceSuppression(7),
         {{2, 10.0}, {4, 20.0}, {6, 30.0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CQ52 p;
        QuatreSequences(p);
        PlanSpectacle plan = PlanComplet(p);
        ASSERT_EQ(c.operation(p), Succes);
        // Even with CorrespondanceIdentique, presses on shots that became automatic are dropped,
        // so the remapping also reads the edited programme.
        RecalePlan(plan, p, c.correspondance);
        EXPECT_EQ(plan.Appuis, c.attendus);
        for (const AppuiPlan& a : plan.Appuis)
            EXPECT_TRUE(p.Tir(a.Tir).Manuel) << "shot " << a.Tir;
        // Every manual shot of the program is a press in the show times.
        const TempsSpectacle temps(p, plan);
        // There is one sequence per manual shot, planned or not.
        EXPECT_EQ(temps.Sequences().size(), TirsManuels(p).size());
    }
}

TEST(PlanSpectacle, RemappingKeepsMusicGapAndView)
{
    CQ52 p;
    QuatreSequences(p);
    PlanSpectacle plan = PlanComplet(p);
    plan.SetMusique({"piste.wav", 2.5, {1.0, 2.0}});
    plan.Vue = {0.05, 12.0, ModeCouloirs::Soixantaines};
    ASSERT_EQ(plan.SetEcart(4.0), Succes);
    // The expected result is the same plan with only its presses remapped.
    PlanSpectacle attendu = plan;
    ASSERT_EQ(p.SupprTir(2), Succes);
    RecalePlan(plan, p, CorrespondanceSuppression(2));
    // Shot 2's press goes, and the presses at 4 and 6 move to 3 and 5.
    attendu.Appuis = {{3, 20.0}, {5, 30.0}};
    EXPECT_EQ(plan, attendu);
    // AbandonneAppuis empties the presses only; music, gap and view stay.
    plan.AbandonneAppuis();
    attendu.Appuis.clear();
    EXPECT_EQ(plan, attendu);
}
