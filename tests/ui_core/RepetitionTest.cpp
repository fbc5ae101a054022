// Rehearsing a show on a clock the test moves by hand: shots lit as they
// fire, the next press and its countdown, operator presses, tapping.
#include "Document.h"

#include "support/CanvasEnregistre.h"
#include "support/HorlogeFixe.h"
#include "support/Programmes.h"
#include "model/Temps.h"
#include "model/texte/Cp1252.h"
#include "ui/core/ligne/DessinLigne.h"
#include "ui/core/ligne/Repetition.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/core/ligne/TextesLigne.h"
#include "ui/core/ligne/TextesRepetition.h"

#include <cmath>
#include <memory>

using namespace Zent;
using namespace Zent::Ligne;

namespace ZentTest {
namespace {

// The logic's texts are Windows-1252.
std::string W(std::string_view utf8) { return Utf8VersCp1252(utf8); }

// Vector of n zeros with a 1 at each listed shot, in the same form Allumes returns.
std::vector<char> Tirs(std::size_t n, std::initializer_list<int> allumes)
{
    std::vector<char> v(n, 0);
    for (int t : allumes)
        v[static_cast<std::size_t>(t)] = 1;
    return v;
}

// Three sequences: shot 0 pressed at 0 (shots at 0, 2, 5, 6), shot 4
// planned at 10 (14, 15), shot 6 planned at 20 (21, 23). Channel 6 is free.
class Repetition : public DocumentFixture {
protected:
    void SetUp() override
    {
        // Each entry is {channel, manual, delay}. A shot fires at its sequence's press plus the
        // delays since it: shot 0 pressed at 0 fires at 0, then 0+2 = 2, 2+3 = 5, 5+1 = 6.
        // Channels 0 to 5, 7 and 9 are used, so 6 is the first free channel.
        Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 2.0}, {2, false, 3.0}, {3, false, 1.0}, {4, true, 4.0},
                                 {5, false, 1.0}, {7, true, 1.0}, {9, false, 2.0}});
        ASSERT_EQ(doc.GetSpectacle().Plan.SetTempsAppui(doc.Modele(), 4, 10.0), Succes);
        ASSERT_EQ(doc.GetSpectacle().Plan.SetTempsAppui(doc.Modele(), 6, 20.0), Succes);
        // The document is refreshed before the timeline is built from it.
        doc.Rafraichit();
        ligne = std::make_unique<TLigneTemps>(doc);
        ligne->Dimensions(1000, 300);
        repetition = std::make_unique<TRepetition>(doc, *ligne);
    }

    // Moves the clock to t and refreshes the rehearsal, which recomputes the lit shots and the
    // countdown.
    void A(double t)
    {
        horloge.JoueA(t);
        repetition->Actualise();
    }
    // Returns a copy of the plan's presses, taken at the time of the call.
    std::vector<AppuiPlan> Appuis() { return doc.GetSpectacle().Plan.Appuis; }

    HorlogeFixe horloge;
    std::unique_ptr<TLigneTemps> ligne;
    std::unique_ptr<TRepetition> repetition;
};

TEST_F(Repetition, ShotsLightAsTheirShowTimePassesAndTheNextPressCountsDown)
{
    // Before SetLecture there is no playback: the "no playback" text, and nothing lit.
    repetition->Actualise();
    EXPECT_EQ(repetition->TexteProchain(), TexteSansLecture.Selon(Francais));
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {}));
    doc.SetLecture(&horloge);

    struct Cas {
        double position;
        bool joue;
        std::vector<char> allumes;
        std::int32_t prochain;
        std::string decompte;
    };
    // At 9.96 the 0.04 s left rounds away from zero to 0,1, so it never shows 0 before the press.
    // At 14 the next press is shot 6 at 20, so 6,0 s. Going back to 3 relights only the shots at 0
    // and 2.
    const Cas cas[] = {
        {0.0, false, Tirs(8, {}), 0, "0,0 s"},             // before playing: nothing has fired
        {5.0, true, Tirs(8, {0, 1, 2}), 4, "5,0 s"},       // a shot at the playhead has fired
        {9.96, true, Tirs(8, {0, 1, 2, 3}), 4, "0,1 s"},   // the countdown never reads 0 early
        {14.0, true, Tirs(8, {0, 1, 2, 3, 4}), 6, "6,0 s"},
        {14.0, false, Tirs(8, {0, 1, 2, 3, 4}), 6, "6,0 s"}, // paused: what fired stays lit
        {30.0, true, Tirs(8, {0, 1, 2, 3, 4, 5, 6, 7}), -1, ""},
        {3.0, true, Tirs(8, {0, 1}), 4, "7,0 s"},           // back again
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        horloge.position = c.position;
        horloge.enLecture = c.joue;
        repetition->Actualise();
        EXPECT_EQ(repetition->Allumes(), c.allumes);
        // The timeline is given the same lit vector as the rehearsal.
        EXPECT_EQ(ligne->Allumes(), c.allumes) << "the timeline lights what fired";
        EXPECT_EQ(repetition->Prochain().Tir, c.prochain);
        EXPECT_EQ(repetition->TexteDecompte(), c.decompte);
    }
    A(5.0);
    EXPECT_EQ(repetition->TexteProchain(), W("Prochain appui : tir 4 à 10"));
    A(30.0);
    EXPECT_EQ(repetition->TexteProchain(), TexteAucunAppui.Selon(Francais));
    doc.SetLecture(nullptr);
    // Once playback is removed, the timeline lights nothing.
    repetition->Actualise();
    EXPECT_EQ(ligne->Allumes(), Tirs(8, {})) << "no playback, nothing lit";
}

TEST(TexteDecompte, TenthsAwayFromZeroSecondsThenMinutesThenHours)
{
    // Tenths round away from zero: 12.34 gives 12,4 and -0.04 gives -0,1. 59.95 rounds to 60.0 and
    // so switches to minutes as 1:00,0. From 3600 hours are shown. The separator is passed in.
    const std::tuple<double, char, const char*> cas[] = {
        {0.0, ',', "0,0 s"},      {12.34, ',', "12,4 s"}, {0.01, ',', "0,1 s"},   {59.95, ',', "1:00,0"},
        {65.3, ',', "1:05,3"},    {3600.0, ',', "1:00:00,0"}, {3661.25, '.', "1:01:01.3"},
        {-0.04, ',', "-0,1 s"},   {-2.5, ',', "-2,5 s"},  {-75.0, '.', "-1:15.0"},
    };
    for (const auto& [secondes, separateur, texte] : cas)
        EXPECT_EQ(TRepetition::TexteDecompte(secondes, separateur), texte) << secondes;
}

// The timeline draws a burst on the shots that fired, and only on them.
TEST_F(Repetition, TheTimelineDrawsTheFiredShotsLit)
{
    // Canvas that records the current colour with each stroke. Eclat finds a burst-coloured stroke
    // running from x-4 to x+4.
    struct CanvasCouleurs : CanvasEnregistre {
        std::uint32_t couleur = 0;
        std::vector<std::pair<Trait_, std::uint32_t>> colores;
        void Couleur(std::uint32_t c) override { couleur = c; }
        void Trait(int x0, int y0, int x1, int y1, int e) override
        {
            CanvasEnregistre::Trait(x0, y0, x1, y1, e);
            colores.push_back({traits.back(), couleur});
        }
        bool Eclat(int x) const
        {
            for (const auto& [t, c] : colores)
                if (c == Couleurs::Eclat && t.x0 == x - 4 && t.x1 == x + 4)
                    return true;
            return false;
        }
    };
    doc.SetLecture(&horloge);
    // At 5.5 shots 0 to 2 (at 0, 2 and 5) have fired, so only they may get a burst.
    A(5.5);
    CanvasCouleurs canvas;
    ligne->DessineContenu(canvas);
    for (std::int32_t tir = 0; tir < 8; ++tir) {
        // A shot's x is its time through the timeline's scale, rounded as the drawing rounds it.
        const int x = static_cast<int>(std::lround(ligne->Echelle().X(ligne->Temps().TempsTir(tir))));
        EXPECT_EQ(canvas.Eclat(x), tir <= 2) << "shot " << tir;
    }
}

TEST_F(Repetition, OperatorPressesStartTheSequencesAndAreTabledAgainstThePlan)
{
    doc.SetLecture(&horloge);
    EXPECT_FALSE(repetition->Appuie());
    EXPECT_EQ(repetition->Statut(), RefusHorsModeOperateur.Selon(Francais));
    repetition->SetModeOperateur(true);
    horloge.position = 1.0;
    // The clock's position is set but it is not playing, so the press is refused for that reason
    // rather than the mode.
    EXPECT_FALSE(repetition->Appuie()) << "not playing";
    EXPECT_EQ(repetition->Statut(), RefusSansLecture.Selon(Francais));
    EXPECT_TRUE(repetition->Appuis().empty());

    // Shot 0 waits for its key, a second late.
    A(1.0);
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {}));
    EXPECT_EQ(repetition->Prochain().Tir, 0);
    EXPECT_EQ(repetition->TexteDecompte(), "-1,0 s");
    ASSERT_TRUE(repetition->Appuie());
    EXPECT_EQ(repetition->Statut(), "Tir 0 : +1,0 en retard");
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {0}));
    // The press at 1.0 starts shot 0's sequence, so shot 1 fires at 1 + 2 = 3.
    A(3.0);
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {0, 1})) << "shot 1 fires 2 s after the press, not at 2";

    // Shot 4 half a second early: its sequence runs from the press.
    A(9.5);
    EXPECT_EQ(repetition->TexteDecompte(), "0,5 s");
    ASSERT_TRUE(repetition->Appuie());
    A(13.5);
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {0, 1, 2, 3, 4})) << "planned at 14, fired at 13.5";
    A(14.4);
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {0, 1, 2, 3, 4}));

    A(20.26);
    ASSERT_TRUE(repetition->Appuie());
    // All three manual shots are pressed, so a fourth press is refused.
    EXPECT_FALSE(repetition->Appuie());
    EXPECT_EQ(repetition->Statut(), RefusToutesParties.Selon(Francais));
    // The press at 20.26 puts shot 6 at 21.26 and shot 7 two seconds later at 23.26.
    EXPECT_FALSE(repetition->Termine()) << "shot 7 fires at 23.26";
    EXPECT_EQ(repetition->Prochain().Tir, -1);

    A(23.3);
    EXPECT_TRUE(repetition->Termine());
    EXPECT_EQ(repetition->Statut(), W("Répétition terminée : 3 appuis"));
    using Lignes = std::vector<std::vector<std::string>>;
    EXPECT_EQ(repetition->TitresTableau(), (std::vector<std::string>{"Tir", W("Prévu"), W("Réel"), W("Écart (s)"), "Avance ou retard"}));
    // Each press is tabled against the plan, with the gap in tenths. The gap is press minus plan,
    // so 20.26 - 20 gives +0,3, late.
    EXPECT_EQ(repetition->LignesTableau(), (Lignes{{"0", "0", "1", "+1,0", "en retard"},
                                                   {"4", "10", "9,5", "-0,5", "en avance"},
                                                   {"6", "20", "20,3", "+0,3", "en retard"}}));
    // A language change alone changes the table's texts.
    doc.AppliqueLangue(Anglais);
    EXPECT_EQ(repetition->TitresTableau()[4], "Early or late");
    EXPECT_EQ(repetition->LignesTableau()[1][4], "early");

    // A rewind forgets the presses after the playhead: they come again.
    A(12.0);
    EXPECT_EQ(repetition->Appuis().size(), 2u);
    EXPECT_FALSE(repetition->Termine());
    EXPECT_EQ(repetition->Prochain().Tir, 6);
    EXPECT_EQ(repetition->Allumes(), Tirs(8, {0, 1, 2, 3}));

    // Switching the mode starts the rehearsal again.
    repetition->SetModeOperateur(false);
    // Switching operator mode off and on clears all presses. The rehearsal never touched the
    // document or its history.
    repetition->SetModeOperateur(true);
    EXPECT_TRUE(repetition->Appuis().empty());
    EXPECT_FALSE(doc.FichierModifie()) << "a rehearsal edits nothing";
    EXPECT_EQ(doc.GetHistorique().NbEtapes(), 0u);
}

TEST_F(Repetition, TappingPlacesTheNextPressOnTheTenthHeardOneUndoStepEach)
{
    doc.SetLecture(&horloge);
    horloge.position = 7.04;
    EXPECT_FALSE(repetition->Tape()) << "not playing";
    EXPECT_EQ(repetition->Statut(), RefusSansLecture.Selon(Francais));

    // A tap places the next manual shot's press at the position rounded to the tenth: 7.04 gives
    // 7.0. Shot 5 then fires at 7 + 4 + 1 = 12.
    A(7.04);
    ASSERT_TRUE(repetition->Tape());
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 7.0}, {6, 20.0}}));
    EXPECT_EQ(repetition->Statut(), W("Appui du tir 4 à 7"));
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Fr, "appui du tir 4");
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_DOUBLE_EQ(ligne->Temps().TempsTir(5), 12.0) << "the timeline follows";

    // Shot 4 is now behind the playhead: the next tap goes to shot 6.
    A(15.56);
    ASSERT_TRUE(repetition->Tape());
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 7.0}, {6, ArrondiDixieme(15.6)}}));
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().En, "press of shot 6");

    // No manual shot lies ahead of 16, so the tap is refused and adds no undo step.
    A(16.0);
    EXPECT_FALSE(repetition->Tape());
    EXPECT_EQ(repetition->Statut(), RefusAucunManuel.Selon(Francais));
    EXPECT_EQ(doc.GetHistorique().NbEtapes(), 2u);

    // Each undo reverts one tap, and the second brings shot 5 back to 10 + 4 + 1 = 15.
    doc.Annuler();
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 7.0}, {6, 20.0}}));
    doc.Annuler();
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 10.0}, {6, 20.0}}));
    EXPECT_DOUBLE_EQ(ligne->Temps().TempsTir(5), 15.0);

    // Before the show's start (music heard before time 0) nothing is placed.
    A(-0.3);
    EXPECT_FALSE(repetition->Tape());
    EXPECT_EQ(repetition->Statut(), LimiteDebut.Selon(Francais));
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 10.0}, {6, 20.0}}));
}

TEST_F(Repetition, InsertModeAddsAManualShotAfterTheRunningSequenceOnTheFirstFreeChannel)
{
    doc.SetLecture(&horloge);
    repetition->SetModeInsertion(true);
    const Image avant = ImageDe(doc.Modele());

    // At 3.04 the first sequence runs (to 6 s): the shot goes after shot 3.
    A(3.04);
    ASSERT_TRUE(repetition->Tape());
    CQ52& p = doc.Modele();
    ASSERT_EQ(p.GetNbTirs(), 9u);
    EXPECT_TRUE(p.Tir(4).Manuel);
    EXPECT_EQ(p.Tir(4).Voie, 6);
    EXPECT_EQ(p.Tir(4).Retard, 0.0);
    EXPECT_EQ(p.Tir(5).Voie, 4) << "the old shot 4 follows";
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 3.0}, {5, 10.0}, {7, 20.0}})) << "the plan follows the shots";
    EXPECT_EQ(repetition->Statut(), W("Tir 4 inséré à 3, voie 6"));
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Fr, W("insertion d'un tir après le tir 3"));
    EXPECT_EQ(ligne->Disposition().NbTirs(), 9u);
    EXPECT_EQ(doc.TableTemps().GetRowCount(), 1 + 9 + 1) << "the table shows the new shot";

    // At 14.52 the sequence of shot 5 (pressed at 10, to 15 s) runs: never inside it.
    A(14.52);
    ASSERT_TRUE(repetition->Tape());
    ASSERT_EQ(p.GetNbTirs(), 10u);
    EXPECT_TRUE(p.Tir(7).Manuel);
    EXPECT_EQ(p.Tir(7).Voie, 8);
    EXPECT_FALSE(p.Tir(6).Manuel);
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 3.0}, {5, 10.0}, {7, 14.5}, {8, 20.0}}));

    // Two undos remove both insertions, restoring the program image and the plan.
    doc.Annuler();
    doc.Annuler();
    EXPECT_EQ(ImageDe(doc.Modele()), avant);
    EXPECT_EQ(Appuis(), (std::vector<AppuiPlan>{{4, 10.0}, {6, 20.0}}));
}

TEST_F(Repetition, AnInsertionRefusedLeavesTheShowAsItWas)
{
    doc.SetLecture(&horloge);
    repetition->SetModeInsertion(true);
    CQ52& p = doc.Modele();
    struct Cas {
        std::int32_t tirs;  // shots in the program, channel = shot number
        TexteBilingue refus;
    };
    // The first pass fills the program to 596 shots with every channel but the backup ones taken.
    // The second adds 4 more shots to reach 600 and gets RefusProgrammePlein.
    for (const Cas& c : {Cas{596, RefusAucuneVoie}, Cas{600, RefusProgrammePlein}}) {
        SCOPED_TRACE(c.tirs);
        ASSERT_EQ(p.InsertTirs(static_cast<std::int32_t>(p.GetNbTirs()) - 1, c.tirs - static_cast<std::int32_t>(p.GetNbTirs()),
                               false, false, true),
                  Succes);
        // Every channel but the four backup ones taken.
        for (std::int32_t i = 1; i < 596; ++i)
            p.SetNumeroVoie(i, i);
        for (std::int32_t i = 0; i < 596; ++i)
            ASSERT_EQ(p.Tir(i).Voie, i);
        // The document is refreshed after the direct edits, before the snapshot used for
        // comparison.
        doc.Rafraichit();
        const Image avant = ImageDe(p);
        const auto plan = Appuis();
        const auto etapes = doc.GetHistorique().NbEtapes();
        // The refused tap must leave the program, the plan and the undo history unchanged.
        A(3.0);
        EXPECT_FALSE(repetition->Tape());
        EXPECT_EQ(repetition->Statut(), c.refus.Selon(Francais));
        EXPECT_EQ(ImageDe(p), avant);
        EXPECT_EQ(Appuis(), plan);
        EXPECT_EQ(doc.GetHistorique().NbEtapes(), etapes);
    }
}

} // namespace
} // namespace ZentTest
