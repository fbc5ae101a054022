/*
 * Exercises structural edits of a CQ52 programme: creating, inserting and deleting shots, and
 * checking one shot with VerifTir. After each edit the tests read back channels, types,
 * descriptions and delay/absolute times. Two helpers build the starting programme: Sequence goes
 * through Construit, and Manuels appends with CreerTir. A refused edit is checked by taking an
 * ImageDe snapshot before the call and comparing it with one taken after.
 */
#include "support/Programmes.h"

using namespace Zent;
using namespace ZentTest;

namespace {

// Shot 0 plus n automatic shots of 1 s, channels 10, 11, ...
void Sequence(CQ52& p, std::int32_t n)
{
    // Shot i gets channel 9 + i and a 1 s delay, so its absolute time is i; with n = 4 the
    // channels are 10..13 and the times 1..4 s.
    std::vector<TirVoulu> tirs{{0, true, 0}};
    for (std::int32_t i = 1; i <= n; ++i)
        tirs.push_back({9 + i, false, 1.0});
    Construit(p, tirs);
}

// Shots 0..n-1 as created by appending (all manual, channel = number).
void Manuels(CQ52& p, std::int32_t n)
{
    // The loop starts at 1 because a new CQ52 already has shot 0; each CreerTir(i) must succeed or
    // the test stops.
    for (std::int32_t i = 1; i < n; ++i)
        ASSERT_TRUE(p.CreerTir(i));
}

} // namespace

TEST(CQ52Structure, CreerTirCompletGivesAutomaticShotsTheMinimumDelay)
{
    CQ52 p;
    EXPECT_EQ(p.CreerTirComplet(1, 30, false, false), 0u);
    // An automatic shot gets the 0.1 s minimum delay, so after manual shot 0 at 0 s its absolute
    // time is 0.1 s.
    AttendTemps(p, 1, 0.1, 0.1);
    EXPECT_FALSE(p.Tir(1).Manuel);
    EXPECT_EQ(p.CreerTirComplet(2, 31, true, false), 0u);
    EXPECT_TRUE(p.Tir(2).Manuel);
    // Channel 597 is expected to be refused as a backup channel.
    EXPECT_EQ(p.CreerTirComplet(3, 597, false, false), ErrVoieDeSecours);
    EXPECT_TRUE(p.Tir(3).Manuel); // the type request is not applied
}

TEST(CQ52Structure, InsertAutomaticShotInSequenceShiftsFollowers)
{
    CQ52 p;
    Sequence(p, 4); // shots 0..4
    p.SetDescription(3, "trois");
    // As used here, the arguments are: after shot 2, one shot, times not kept, automatic, no
    // backup avoidance. The new shot becomes index 3, and old shots 3 and 4 move to 4 and 5.
    EXPECT_EQ(p.InsertTirs(2, 1, false, false, false), 0u);
    EXPECT_EQ(p.GetNbTirs(), 6u);
    EXPECT_EQ(p.Tir(3).Voie, 3); // a new shot takes its own number as channel
    // The new shot adds its 0.1 s to shot 2's 2 s, and each follower keeps its 1 s delay, so every
    // later absolute time grows by 0.1 s.
    AttendTemps(p, 3, 0.1, 2.1);
    AttendTemps(p, 4, 1.0, 3.1);
    AttendTemps(p, 5, 1.0, 4.1);
    EXPECT_EQ(p.Tir(4).Voie, 12);
    EXPECT_EQ(p.Tir(4).Description, "trois");
    EXPECT_TRUE(p.Tir(5).DernierTir);
    EXPECT_FALSE(p.Tir(4).DernierTir);
}

TEST(CQ52Structure, InsertManualShotRestartsTheFollowingTimes)
{
    CQ52 p;
    Sequence(p, 4);
    EXPECT_EQ(p.InsertTirs(2, 1, false, true, false), 0u);
    // A manual shot starts a new sequence at 0 s, so the followers' 1 s delays count again from
    // there: 1 s and 2 s instead of 3 s and 4 s.
    AttendTemps(p, 3, 0, 0);
    AttendTemps(p, 4, 1.0, 1.0);
    AttendTemps(p, 5, 1.0, 2.0);
}

TEST(CQ52Structure, InsertInKeepTimesModeKeepsAbsoluteTimes)
{
    CQ52 p;
    Sequence(p, 4);
    // In keep-times mode, two automatic shots after shot 1 take 1.1 s and 1.2 s. The former shot
    // 2, now index 4, gets a 0.8 s delay so it stays at 2 s, and later shots keep their times.
    EXPECT_EQ(p.InsertTirs(1, 2, true, false, false), 0u);
    AttendTemps(p, 2, 0.1, 1.1);
    AttendTemps(p, 3, 0.1, 1.2);
    AttendTemps(p, 4, 0.8, 2.0);
    AttendTemps(p, 6, 1.0, 4.0);
}

TEST(CQ52Structure, RefusedInsertionsChangeNothingAndSayWhy)
{
    {
        CQ52 p;
        // 600 shots fill the table, so even one more is refused.
        Manuels(p, 600);
        const Image avant = ImageDe(p);
        EXPECT_EQ(p.InsertTirs(10, 1, false, true, false), ErrProgrammePlein);
        EXPECT_EQ(ImageDe(p), avant);
    }
    {
        CQ52 p;
        Manuels(p, 598);
        const Image avant = ImageDe(p);
        // The replay would reach index 602.
        EXPECT_EQ(p.InsertTirs(590, 5, false, true, false), ErrIndexHorsTable);
        EXPECT_EQ(p.GetDerniereErreur(), ErrIndexHorsTable);
        EXPECT_EQ(ImageDe(p), avant);
    }
    {
        CQ52 p;
        Sequence(p, 4);
        // Key 1 now holds channel 12.
        p.SetVoieSecours(1, 12); // shot 3 now uses a backup channel
        const Image avant = ImageDe(p);
        // Inserting at 1 would shift shot 3, whose channel is now a backup channel, so the whole
        // insertion is refused.
        EXPECT_EQ(p.InsertTirs(1, 1, false, true, false), ErrVoieDeSecours);
        EXPECT_EQ(ImageDe(p), avant);
        // Shot 5 lies past the last shot, 4.
        EXPECT_EQ(p.InsertTirs(5, 1, false, true, false), ErrTirInactif);
        EXPECT_EQ(p.InsertTirs(-1, 1, false, true, false), ErrIndexHorsTable);
        // A zero or negative count succeeds and leaves the programme unchanged.
        EXPECT_EQ(p.InsertTirs(1, 0, false, true, false), 0u);
        EXPECT_EQ(p.InsertTirs(1, -3, false, true, false), 0u);
        EXPECT_EQ(ImageDe(p), avant);
    }
}

TEST(CQ52Structure, AppendingAroundBackupChannels)
{
    CQ52 p;
    Manuels(p, 595);
    // With avoidance, three shots are appended after 594. Shot 595 becomes automatic on its own
    // channel, while 596 and 597 stay manual on channel 0.
    EXPECT_EQ(p.InsertTirs(594, 3, true, false, true), 0u);
    EXPECT_EQ(p.GetNbTirs(), 598u);
    EXPECT_EQ(p.Tir(595).Voie, 595);
    EXPECT_FALSE(p.Tir(595).Manuel);
    for (std::int32_t i : {596, 597}) {
        EXPECT_EQ(p.Tir(i).Voie, 0) << i;
        EXPECT_TRUE(p.Tir(i).Manuel) << i;
    }

    CQ52 q;
    Manuels(q, 595);
    // Without avoidance the append stops at the first backup channel and keeps what it made.
    EXPECT_EQ(q.InsertTirs(594, 3, true, false, false), ErrVoieDeSecours);
    // Shot 596 was created, still manual, before the stop, so 597 shots remain.
    EXPECT_EQ(q.GetNbTirs(), 597u);
    EXPECT_FALSE(q.Tir(595).Manuel);
    EXPECT_TRUE(q.Tir(596).Manuel);

    CQ52 r;
    Manuels(r, 598);
    // With the four keys moved to channels 10..13, the append goes on until it meets the table's
    // end.
    r.SetVoieSecours(0, 10);
    r.SetVoieSecours(1, 11);
    r.SetVoieSecours(2, 12);
    r.SetVoieSecours(3, 13);
    // Past the table: stops with the index code after creating what fits.
    EXPECT_EQ(r.InsertTirs(597, 4, false, true, true), ErrIndexHorsTable);
    // Shots 598 and 599 are made; the other two would pass index 599.
    EXPECT_EQ(r.GetNbTirs(), 600u);
}

TEST(CQ52Structure, DeleteLastAndStartShots)
{
    CQ52 p;
    ASSERT_TRUE(p.CreerTir(1));
    p.SetDescription(1, "x");
    // Shot 0 cannot be deleted, and the index code is returned for it.
    EXPECT_EQ(p.SupprTir(0), ErrIndexHorsTable);
    EXPECT_EQ(p.SupprTir(2), ErrTirInactif);
    EXPECT_EQ(p.SupprTir(600), ErrIndexHorsTable);
    EXPECT_EQ(p.SupprTir(1), 0u);
    EXPECT_EQ(p.GetNbTirs(), 1u);
    EXPECT_TRUE(p.Tir(0).DernierTir);
    // A deleted shot is cleared: inactive, channel 0, empty description.
    EXPECT_TRUE(p.Tir(1).Inactif);
    EXPECT_EQ(p.Tir(1).Voie, 0);
    EXPECT_TRUE(p.Tir(1).Description.empty());
}

TEST(CQ52Structure, DeleteInTheMiddleRenumbersAndRetimes)
{
    CQ52 p;
    ExempleTravaille(p); // 0 m, 1 a 2, 2 a 3, 3 a 1, 4 m 4, 5 a 1
    for (std::int32_t i = 1; i < 6; ++i)
        p.SetDescription(i, std::string(1, static_cast<char>('A' + i)));
    // Deleting shot 2 moves each later shot down one index with its own channel and description.
    // The former shot 3 now follows shot 1 at 2 + 1 = 3 s, while the manual shot and its follower
    // keep 4 s and 5 s.
    EXPECT_EQ(p.SupprTir(2), 0u);
    EXPECT_EQ(p.GetNbTirs(), 5u);
    const struct {
        std::int32_t voie;
        bool manuel;
        double retard, absolu;
        const char* description;
    } attendus[] = {{0, true, 0, 0, ""},  {1, false, 2, 2, "B"}, {3, false, 1, 3, "D"},
                    {4, true, 4, 4, "E"}, {5, false, 1, 5, "F"}};
    for (std::int32_t j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(p.Tir(j).Voie, attendus[j].voie);
        EXPECT_EQ(p.Tir(j).Manuel, attendus[j].manuel);
        EXPECT_EQ(p.Tir(j).Description, attendus[j].description);
        AttendTemps(p, j, attendus[j].retard, attendus[j].absolu);
    }

    // A deleted manual shot: its followers join the previous sequence.
    EXPECT_EQ(p.SupprTir(3), 0u);
    // The former shot 5, now 3, joins shot 2's sequence: 3 s + 1 s = 4 s.
    AttendTemps(p, 3, 1, 4);
}

TEST(CQ52Structure, DeleteTurnsAShotOnABackupChannelIntoADefaultManualShot)
{
    CQ52 p;
    Sequence(p, 4); // channels 10..13
    p.SetVoieSecours(0, 13);
    // The former shot 4 moves to index 3; its channel 13 is now a backup channel.
    EXPECT_EQ(p.SupprTir(1), 0u);
    EXPECT_EQ(p.Tir(3).Voie, 3);
    EXPECT_TRUE(p.Tir(3).Manuel);
    AttendTemps(p, 3, 1, 1);
}

TEST(CQ52Structure, VerifTirReportsTheConcernedShotOrKey)
{
    CQ52 p;
    // Shots 1 and 3 share channel 7.
    Construit(p, {{0, true, 0}, {7, false, 1}, {20, false, 1}, {7, false, 1}, {30, false, 1}});
    std::int32_t concerne = -5;
    // The concerned index reported is the other shot on the same channel.
    EXPECT_EQ(p.VerifTir(1, concerne), ErrVoieDejaUtilisee);
    EXPECT_EQ(concerne, 3);
    EXPECT_EQ(p.VerifTir(3, concerne), ErrVoieDejaUtilisee);
    EXPECT_EQ(concerne, 1);

    concerne = -5;
    EXPECT_EQ(p.VerifTir(2, concerne), 0u);
    EXPECT_EQ(concerne, -5);
    // The expected concerned values are 599 for index 600, and 4, the last active shot, for
    // inactive shot 9.
    EXPECT_EQ(p.VerifTir(600, concerne), ErrIndexHorsTable);
    EXPECT_EQ(concerne, 599);
    EXPECT_EQ(p.VerifTir(9, concerne), ErrTirInactif);
    EXPECT_EQ(concerne, 4);

    // Keys 1 and 3 both hold shot 4's channel 30.
    p.SetVoieSecours(1, 30);
    p.SetVoieSecours(3, 30);
    EXPECT_EQ(p.VerifTir(4, concerne), ErrVoieDeSecours);
    EXPECT_EQ(concerne, 3); // the highest key holding it
    EXPECT_EQ(p.GetDerniereErreur(), ErrVoieDeSecours);
}

TEST(CQ52Structure, VerifTirCatchesCorruptedRecords)
{
    // Shot 2 is valid with a 1 s delay at 2 s. In the cases, 0.0 is below the 0.1 s minimum, 1.05
    // s lies between shot 1's 1 s and 1 s plus that minimum, and 2.5 s disagrees with 1 s + 1 s.
    const struct {
        const char* nom;
        void (*corrompt)(UnTir& tir);
        CodeRetour code;
    } cas[] = {
        {"channel", [](UnTir& t) { t.Voie = 600; }, ErrVoieInvalide},
        {"delay below minimum", [](UnTir& t) { t.Retard = 0.0; }, ErrRetardHorsLimites},
        {"time before bound", [](UnTir& t) { t.RetardAbsolu = 1.05; }, ErrTempsHorsBornes},
        {"delay vs times", [](UnTir& t) { t.RetardAbsolu = 2.5; }, ErrRetardIncoherent},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CQ52 p;
        Construit(p, {{0, true, 0}, {7, false, 1}, {20, false, 1}});
        // Shot 2's stored record is changed directly through CQ52AccesTest::Tir, one field per
        // case, before it is checked.
        c.corrompt(CQ52AccesTest::Tir(p, 2));
        std::int32_t concerne = -5;
        EXPECT_EQ(p.VerifTir(2, concerne), c.code);
    }
}
