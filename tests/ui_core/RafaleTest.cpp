#include "Scripts.h"
#include "../model/Programmes.h"

#include "ui/core/TGestionRafale.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace ZentTest;
using Champ = TGestionRafale::Champ;

// Shot 0 manual at 0 on channel 300; shots 1..9 automatic 1.0 s apart on
// channels 101..109; shot 10 manual at 12.0 (a manual shot's delay is its
// time), channel 110; shots 11..14 automatic 2.0 s on channels 111..114,
// described.
void Programme(CQ52& p)
{
    std::vector<TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i <= 14; ++i)
        tirs.push_back({100 + i, i == 10, i == 10 ? 12.0 : i < 10 ? 1.0 : 2.0});
    Construit(p, tirs);
    ASSERT_EQ(p.SetNumeroVoie(0, 300), 0u);
    for (int i = 11; i <= 14; ++i)
        p.SetDescription(i, "Bombe " + std::to_string(i));
}

struct Attendu {
    std::int32_t voie;
    bool manuel;
    double retard, absolu;
};

void Verifie(CQ52& p, std::int32_t i, const Attendu& a)
{
    SCOPED_TRACE("shot " + std::to_string(i));
    ASSERT_TRUE(p.TirActif(i));
    EXPECT_EQ(p.GetNumeroVoie(i), a.voie);
    EXPECT_EQ(p.GetTypeTir(i), a.manuel);
    EXPECT_NEAR(p.GetRetard(i), a.retard, 1e-9);
    EXPECT_NEAR(p.GetRetardAbsolu(i), a.absolu, 1e-9);
}

// The example: first shot 10 manual at 12.0, channel 40, 4 shots, 1.0 s,
// acceleration 0.2, insert mode.
void Exemple(TGestionRafale& r)
{
    r.SetPremierTir(10);
    r.SetNbTirs(4);
    r.RadioGroupType1erTirClick(0);
    r.SetPremiereVoie(40);
    r.SetDecalage(12.0);
    r.SetTempsEntre2Tirs(1.0);
    r.SetAcceleration(0.2);
}

TEST(Rafale, TheExampleInsertsThreeShotsAndMovesTheOthersUp)
{
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    Exemple(r);
    EXPECT_EQ(r.Etat(Champ::Acceleration).Texte, "0,2");
    ASSERT_TRUE(r.Ok());
    Verifie(p, 10, {40, true, 12.0, 12.0});
    Verifie(p, 11, {41, false, 1.0, 13.0});
    Verifie(p, 12, {42, false, 0.8, 13.8});
    Verifie(p, 13, {43, false, 0.6, 14.4});
    Verifie(p, 14, {111, false, 2.0, 16.4});
    EXPECT_EQ(p.GetDescription(14), "Bombe 11");
    EXPECT_EQ(p.GetNbTirs(), 18u);
}

TEST(Rafale, AccelerationBounds)
{
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    r.SetPremierTir(5);
    r.SetTempsEntre2Tirs(1.0);
    r.SetNbTirs(12);
    EXPECT_NEAR(r.AccelMax(), 0.0, 1e-12);
    r.SetAcceleration(0.5);
    EXPECT_EQ(r.Acceleration(), 0.0) << "any positive acceleration is out of bounds";
    r.SetNbTirs(7);
    r.SetTempsEntre2Tirs(2.0);
    EXPECT_NEAR(r.AccelMax(), 0.3, 1e-9);
    EXPECT_NEAR(r.AccelMin(), -1310.2, 1e-9);
    r.SetAcceleration(0.3);
    EXPECT_NEAR(r.Acceleration(), 0.3, 1e-9);
    r.Pas(Champ::Acceleration, +1); // past the maximum: round to the minimum
    EXPECT_EQ(r.Etat(Champ::Acceleration).Texte, "-1310,2");
    r.Pas(Champ::Acceleration, -1); // below the minimum: round to the maximum
    EXPECT_EQ(r.Etat(Champ::Acceleration).Texte, "0,3");
    // A shorter interval clamps the acceleration to the new maximum.
    r.SetTempsEntre2Tirs(1.0);
    EXPECT_EQ(r.Etat(Champ::Acceleration).Texte, "0,1");
    // n = 2: disabled and 0.
    r.SetNbTirs(2);
    EXPECT_EQ(r.Acceleration(), 0.0);
    EXPECT_FALSE(r.Etat(Champ::Acceleration).Actif);
    r.SetNbTirs(3);
    EXPECT_TRUE(r.Etat(Champ::Acceleration).Actif);
}

TEST(Rafale, FieldsRefuseWhatTheyCannotTake)
{
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    r.SetPremierTir(4);
    const struct {
        Champ champ;
        const char* texte;
        const char* montre;
    } cas[] = {
        {Champ::PremierTir, "16", "4"},        // beyond the append position (15)
        {Champ::PremierTir, "x", "4"},         // not a number
        {Champ::NbTirs, "1", "2"},             // fewer than two
        {Champ::NbTirs, "597", "2"},           // beyond 600 - 4
        {Champ::TempsEntre2Tirs, "0", "1"},    // below 0.1
        {Champ::TempsEntre2Tirs, "6553,6", "1"},
        {Champ::TempsEntre2Tirs, "2.5", "2,5"}, // either separator
        {Champ::PremiereVoie, "600", "104"},
        {Champ::PremiereVoie, "1", "1"},
    };
    for (const auto& c : cas) {
        r.Saisie(c.champ, c.texte);
        EXPECT_EQ(r.Etat(c.champ).Texte, c.montre) << c.texte;
    }
    // Spinners wrap at their ends.
    r.SetPremiereVoie(599);
    r.Pas(Champ::PremiereVoie, +1);
    EXPECT_EQ(r.PremiereVoie(), 0);
    r.Pas(Champ::NbTirs, -1);
    EXPECT_EQ(r.NbTirs(), 596u);
    r.SetTempsEntre2Tirs(0.1);
    r.Pas(Champ::TempsEntre2Tirs, -1);
    EXPECT_NEAR(r.TempsEntre2Tirs(), 6553.5, 1e-9);
    // Keys.
    SonsScriptes sons;
    EXPECT_EQ(TGestionRafale::Touche(Champ::NbTirs, '7', ',', sons), '7');
    EXPECT_EQ(TGestionRafale::Touche(Champ::NbTirs, '-', ',', sons), 0);
    EXPECT_EQ(TGestionRafale::Touche(Champ::TempsEntre2Tirs, '.', ',', sons), ',');
    EXPECT_EQ(TGestionRafale::Touche(Champ::Acceleration, '-', ',', sons), '-');
    EXPECT_EQ(TGestionRafale::Touche(Champ::Decalage, '-', ',', sons), 0);
    EXPECT_EQ(sons.joues.size(), 2u);
}

TEST(Rafale, ShotZeroTheAppendPositionAndCancel)
{
    CQ52 p;
    Programme(p);
    CQ52 avant;
    avant.Copie(p);
    {
        TGestionRafale r;
        r.SetCible(&p);
        EXPECT_FALSE(r.Etat(Champ::PremiereVoie).Actif);
        EXPECT_EQ(r.PremiereVoie(), 0);
        EXPECT_FALSE(r.TypeActif());
        EXPECT_TRUE(r.PremierManuel());
        r.RadioGroupType1erTirClick(1);
        EXPECT_TRUE(r.PremierManuel()) << "shot 0 stays manual";
        // Fields changed, then Cancel: nothing reaches the program.
        Exemple(r);
    }
    for (std::int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(p.GetNumeroVoie(i), avant.GetNumeroVoie(i));
    // The entry row: the append position, appended after shot 14.
    TGestionRafale r;
    r.SetCible(&p);
    r.SetPremierTir(15);
    EXPECT_EQ(r.PremierTir(), 15u);
    EXPECT_EQ(r.PremiereVoie(), 15) << "the channel the new shot gets";
    r.SetNbTirs(3);
    r.RadioGroupType1erTirClick(1);
    r.SetTempsEntre2Tirs(0.5);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(p.GetNbTirs(), 18u);
    Verifie(p, 15, {15, false, 0.5, 20.5});
    Verifie(p, 17, {17, false, 0.5, 21.5});
}

TEST(Rafale, ChannelsPassOverTheBackupChannelsOnToZero)
{
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    r.SetPremierTir(15);
    r.SetPremiereVoie(594);
    r.SetNbTirs(4);
    r.RadioGroupType1erTirClick(1);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(p.GetNumeroVoie(15), 594);
    EXPECT_EQ(p.GetNumeroVoie(16), 595);
    EXPECT_EQ(p.GetNumeroVoie(17), 0);
    EXPECT_EQ(p.GetNumeroVoie(18), 1);
}

// Insert mode with shots after the salvo: the total time keeps their
// absolute times, the delay priority keeps their delays.
TEST(Rafale, BothPrioritiesAndTheOverwriteMode)
{
    for (const bool total : {true, false}) {
        SCOPED_TRACE(total ? "total time" : "delays");
        CQ52 p;
        Programme(p);
        TGestionRafale r;
        r.SetCible(&p);
        r.SetGardeTempsSuivants(total);
        r.SetPremierTir(5);
        r.SetNbTirs(3);
        r.RadioGroupType1erTirClick(1);
        r.SetTempsEntre2Tirs(0.2);
        ASSERT_TRUE(r.Ok());
        // Shot 6 of old (channel 106) is now shot 8.
        EXPECT_EQ(p.GetNumeroVoie(8), 106);
        if (total)
            EXPECT_NEAR(p.GetRetardAbsolu(8), 6.0, 1e-9);
        else
            EXPECT_NEAR(p.GetRetard(8), 1.0, 1e-9);
    }
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    r.SetInsertion(false);
    r.SetPremierTir(11);
    r.SetPremiereVoie(200);
    r.SetNbTirs(6);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(p.GetNbTirs(), 17u) << "two shots appended after 14";
    Verifie(p, 12, {201, false, 2.0, 16.0});
    EXPECT_EQ(p.GetDescription(12), "Bombe 12") << "descriptions stay";
    EXPECT_EQ(p.GetNumeroVoie(16), 205);
}

} // namespace
