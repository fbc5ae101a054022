#include "Document.h"
#include "support/Scripts.h"
#include "support/Programmes.h"

#include "ui/core/dialogues/TGestionRafale.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Zent;
using namespace ZentTest;
using Champ = TGestionRafale::Champ;
using Issue = TGestionRafale::IssueRafale;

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
    ASSERT_EQ(r.Ok(), Issue::Ecrite);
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
    // A refused value beeps and shows the field's range beside it.
    const struct {
        Champ champ;
        const char* texte;
        const char* montre;
        const char* plage; // null when accepted
    } cas[] = {
        {Champ::PremierTir, "16", "4", "0 .. 15"}, // beyond the append position (15)
        {Champ::PremierTir, "x", "4", "0 .. 15"},  // not a number
        {Champ::NbTirs, "1", "2", "2 .. 596"},     // fewer than two
        {Champ::NbTirs, "597", "2", "2 .. 596"},   // beyond 600 - 4
        {Champ::NbTirs, "3", "3", nullptr},
        {Champ::TempsEntre2Tirs, "0", "1", "0,1 .. 6553,5"}, // below 0.1
        {Champ::TempsEntre2Tirs, "6553,6", "1", "0,1 .. 6553,5"},
        {Champ::TempsEntre2Tirs, "2.5", "2,5", nullptr}, // either separator
        {Champ::PremiereVoie, "600", "104", "0 .. 599"},
        {Champ::PremiereVoie, "1", "1", nullptr},
        {Champ::Acceleration, "2,5", "0", "-6551 .. 2,3"}, // 2.4 / 0.1 truncates to 23
        {Champ::Acceleration, "2,3", "2,3", nullptr},
        {Champ::NbTirs, "2", "2", nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        SonsScriptes bips;
        const bool accepte = r.Saisie(c.champ, c.texte, bips);
        EXPECT_EQ(r.Etat(c.champ).Texte, c.montre);
        EXPECT_EQ(accepte, c.plage == nullptr);
        EXPECT_EQ(r.Etat(c.champ).Refuse, c.plage != nullptr);
        EXPECT_EQ(bips.joues, c.plage ? std::vector<Son>{Son::Avertissement} : std::vector<Son>{});
        if (c.plage) {
            EXPECT_EQ(r.Etat(c.champ).Plage, std::string("Valeurs admises : ") + c.plage);
        }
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
    ASSERT_EQ(r.Ok(), Issue::Ecrite);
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
    ASSERT_EQ(r.Ok(), Issue::Ecrite);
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
        ASSERT_EQ(r.Ok(), Issue::Ecrite);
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
    ASSERT_EQ(r.Ok(), Issue::Ecrite);
    EXPECT_EQ(p.GetNbTirs(), 17u) << "two shots appended after 14";
    Verifie(p, 12, {201, false, 2.0, 16.0});
    EXPECT_EQ(p.GetDescription(12), "Bombe 12") << "descriptions stay";
    EXPECT_EQ(p.GetNumeroVoie(16), 205);
}

// Choosing the first shot's type gives it that type in the working copy:
// the offset then takes the bounds of a manual shot, from 0.
TEST(Rafale, TheFirstShotsTypeBringsItsBoundsAndValue)
{
    CQ52 p;
    Programme(p);
    TGestionRafale r;
    r.SetCible(&p);
    r.SetPremierTir(3); // automatic, at 3.0: offsets 2.1 to 6555.5
    EXPECT_FALSE(r.Etat(Champ::Decalage).Visible);
    r.RadioGroupType1erTirClick(0);
    EXPECT_TRUE(r.CopieTravail().Tir(3).Manuel);
    EXPECT_TRUE(r.Etat(Champ::Decalage).Visible);
    EXPECT_NEAR(r.Decalage(), 0.0, 1e-9) << "a shot made manual is at 0 until placed";
    EXPECT_EQ(r.Etat(Champ::Decalage).Plage, "Valeurs admises : 0 .. 6553,5");
    SonsScriptes sons;
    EXPECT_FALSE(r.Saisie(Champ::Decalage, "6555", sons)) << "within an automatic shot's bounds only";
    EXPECT_TRUE(r.Saisie(Champ::Decalage, "2", sons)) << "below an automatic shot's bounds";
    EXPECT_EQ(r.Etat(Champ::Decalage).Texte, "2");
    // Back to automatic: the shortest delay after shot 2, and the offset follows.
    r.RadioGroupType1erTirClick(1);
    EXPECT_FALSE(r.CopieTravail().Tir(3).Manuel);
    EXPECT_FALSE(r.Etat(Champ::Decalage).Visible);
    EXPECT_NEAR(r.Decalage(), 2.1, 1e-9);
    r.RadioGroupType1erTirClick(0);
    r.Saisie(Champ::Decalage, "2", sons);
    ASSERT_EQ(r.Ok(), Issue::Ecrite);
    Verifie(p, 3, {103, true, 2.0, 2.0});
}

// n shots in a program of `nombre` shots, channels i (over the backup
// channels), 0.1 s apart.
void Plein(CQ52& p, int nombre)
{
    std::vector<TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i < nombre; ++i)
        tirs.push_back({i % 596, false, 0.1});
    Construit(p, tirs);
}

// An insertion the program cannot take writes nothing and says how many
// shots would fit; writing over the following shots is the user's choice.
TEST(Rafale, AnInsertionThatDoesNotGoInWritesNothingUntilAskedToWriteOver)
{
    const struct {
        const char* nom;
        std::function<void(CQ52&)> prepare;
        std::int32_t premier, nombre, inserables;
        const char* question;
    } cas[] = {
        {"no room: 598 shots and 4 to insert", [](CQ52& p) { Plein(p, 598); }, 590, 5, 2,
         "Seuls 2 des 4 tirs de la rafale à insérer après le tir 590 peuvent l'être.\n"
         "Écrire la rafale par-dessus les tirs suivants ?"},
        {"a shot on a backup channel", [](CQ52& p) { Programme(p); ASSERT_EQ(p.SetVoieSecours(0, 103), 0u); }, 5, 3,
         0, "Seuls 0 des 2 tirs de la rafale à insérer après le tir 5 peuvent l'être.\n"
            "Écrire la rafale par-dessus les tirs suivants ?"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        CQ52 p;
        c.prepare(p);
        const Image avant = ImageDe(p);
        const auto n = p.GetNbTirs();
        TGestionRafale r;
        r.SetCible(&p);
        r.SetPremierTir(c.premier);
        r.SetNbTirs(c.nombre);
        r.SetPremiereVoie(200);
        EXPECT_EQ(r.Ok(), Issue::InsertionImpossible);
        EXPECT_EQ(r.TirsInserables(), c.inserables);
        EXPECT_TRUE(ImageDe(p) == avant) << "nothing written";
        MessagesScriptes messages;
        messages.reponses = {Reponse::Non};
        EXPECT_FALSE(r.Valide(messages));
        ASSERT_EQ(messages.affiches.size(), 1u);
        EXPECT_EQ(messages.Dernier(), c.question);
        EXPECT_EQ(messages.affiches[0].boutons, Boutons::OuiNon);
        EXPECT_TRUE(ImageDe(p) == avant) << "cancelled";
        messages.reponses = {Reponse::Oui};
        EXPECT_TRUE(r.Valide(messages));
        EXPECT_EQ(p.GetNbTirs(), n) << "written over";
        EXPECT_EQ(p.GetNumeroVoie(c.premier + 1), 201);
    }
}

namespace {

// A dialog that knows the generator only through what it is told.
class VueCopie : public TGestionRafale::Vue {
public:
    explicit VueCopie(const TGestionRafale& r) : R(r)
    {
        for (int c = 0; c < 6; ++c)
            ChampChange(static_cast<Champ>(c));
        ChoixChanges();
    }
    void ChampChange(Champ c) override { Champs[static_cast<int>(c)] = R.Etat(c); }
    void ChoixChanges() override
    {
        ++choix;
        TypeActif = R.TypeActif();
        Manuel = R.PremierManuel();
        Insertion = R.Insertion_();
    }
    // The first thing shown that the generator no longer holds.
    std::string Ecart() const
    {
        for (int c = 0; c < 6; ++c) {
            const TGestionRafale::EtatChamp &vu = Champs[c], &e = R.Etat(static_cast<Champ>(c));
            if (vu.Texte != e.Texte || vu.Actif != e.Actif || vu.Visible != e.Visible || vu.Plage != e.Plage ||
                vu.Refuse != e.Refuse)
                return "champ " + std::to_string(c);
        }
        if (TypeActif != R.TypeActif() || Manuel != R.PremierManuel())
            return "type";
        return Insertion == R.Insertion_() ? std::string() : "insertion";
    }
    int choix = 0;

private:
    const TGestionRafale& R;
    TGestionRafale::EtatChamp Champs[6];
    bool TypeActif = false, Manuel = false, Insertion = false;
};

} // namespace

// The dialog is told of every change, refusals and their clearing included.
TEST(Rafale, TheDialogIsToldWhatChangesAndShowsWhatTheGeneratorHolds)
{
    CQ52 p;
    Plein(p, 598);
    TGestionRafale r;
    VueCopie vue(r);
    r.SetVue(&vue);
    SonsScriptes sons;
    MessagesScriptes messages;
    messages.reponses = {Reponse::Oui};
    const std::vector<std::pair<const char*, std::function<void()>>> etapes = {
        {"target", [&] { r.SetCible(&p); }},
        {"first shot", [&] { r.SetPremierTir(590); }},
        {"refused count", [&] { r.Saisie(Champ::NbTirs, "1", sons); }},
        {"step clears the refusal", [&] { r.Pas(Champ::NbTirs, +1); }},
        {"refused channel, then a disabled step", [&] {
             r.Saisie(Champ::PremiereVoie, "600", sons);
             r.Pas(Champ::Acceleration, +1);
         }},
        {"same first shot typed again", [&] {
             r.Saisie(Champ::PremierTir, "x", sons);
             r.Saisie(Champ::PremierTir, "590", sons);
         }},
        {"automatic first shot", [&] { r.RadioGroupType1erTirClick(1); }},
        {"five shots", [&] { r.Saisie(Champ::NbTirs, "5", sons); }},
        {"acceleration", [&] { r.Pas(Champ::Acceleration, -1); }},
        {"written over after the question", [&] { EXPECT_TRUE(r.Valide(messages)); }},
        {"insertion ticked again", [&] { r.SetInsertion(true); }},
        {"shot zero freezes the type", [&] { r.SetPremierTir(0); }},
        {"a click on the frozen type", [&] {
             // The clicked button shows "Automatique" until told the type kept.
             const int avant = vue.choix;
             r.RadioGroupType1erTirClick(1);
             EXPECT_GT(vue.choix, avant);
         }},
        {"separator", [&] { r.SetSeparateur('.'); }},
        {"language", [&] { r.SetLangue(Anglais); }},
    };
    for (const auto& [nom, etape] : etapes) {
        etape();
        EXPECT_EQ(vue.Ecart(), "") << nom;
    }
    EXPECT_EQ(messages.affiches.size(), 1u);
    r.SetVue(nullptr);
}

// The salvo command opens on the shot the cursor is on, or says why it
// cannot start there.
TEST_F(DocumentFixture, TheSalvoOpensOnTheCursorsShotOrNotAtAll)
{
    CQ52& p = doc.GetSpectacle().Programme;
    Plein(p, NbTirMax);
    doc.Rafraichit();
    const Image avant = ImageDe(p);
    for (const auto& [ligne, ouvre] : {std::pair{600, false}, {599, true}}) {
        SCOPED_TRACE(ligne);
        messages.affiches.clear();
        doc.TableTemps().PlaceCourante(1, ligne);
        TGestionRafale r;
        bool montre = false;
        const int rangee = ligne; // clang 14 cannot capture a structured binding
        doc.Rafale(r, [&] {
            montre = true;
            EXPECT_EQ(r.PremierTir(), static_cast<std::uint32_t>(rangee - 1));
            return false;
        });
        EXPECT_EQ(montre, ouvre);
        if (!ouvre) {
            EXPECT_EQ(messages.Dernier(), "Aucune rafale ne peut commencer au tir 599 : une rafale de deux tirs au moins "
                                          "doit tenir dans les 600 tirs du programme.");
        } else {
            EXPECT_TRUE(messages.affiches.empty());
        }
        EXPECT_TRUE(ImageDe(p) == avant);
    }
}

// A delay being typed when the salvo opens is taken first and its editor
// closed, so that leaving the grid later writes nothing over the salvo.
TEST_F(DocumentFixture, TheSalvoTakesWhatIsBeingTypedAndClosesTheEditor)
{
    CQ52& p = doc.GetSpectacle().Programme;
    Plein(p, 5);
    doc.Rafraichit();
    TTabGestTempsTirZent& t = doc.TableTemps();
    ASSERT_TRUE(t.DeplaceVers(3, 3));
    t.EditorMode = true;
    Tape(t, "7");
    TGestionRafale r;
    bool montre = false;
    doc.Rafale(r, [&] {
        montre = true;
        return false;
    });
    EXPECT_TRUE(montre);
    EXPECT_DOUBLE_EQ(p.GetRetard(2), 7.0) << "the typed delay taken";
    EXPECT_FALSE(t.EditorMode);
    const std::size_t boites = messages.affiches.size();
    t.Exit();
    EXPECT_EQ(messages.affiches.size(), boites);
}

} // namespace
