/*
 * Tests HistoriqueAnnulation on its own, built on a Spectacle: PrendPoint records the show before
 * an edit, and Annule and Refait move between recorded states, returning false when nothing is
 * left. The tests pin what comes back (the program and satellite outputs) and what does not (the
 * title and satellites added since). Each step carries a French and English name and a
 * ChoixAnnulation that undo and redo hand back. Points sharing a fusion key in a row merge into
 * one step, and past NbEtapesMax the oldest steps are dropped.
 */
#include "ui/core/document/HistoriqueAnnulation.h"

#include <gtest/gtest.h>

using namespace Zent;

TEST(Historique, UndoGivesBackProgramAndOutputsInPlaceAndRedoGoesForwardAgain)
{
    Spectacle s;
    s.Titre = "Finale";
    Sate::CQ31& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000000, Sate::SoixantaineAucune));
    s.Programme.CreerTirComplet(1, 4, false, false);
    HistoriqueAnnulation h(s);
    // With no point taken, Annule fails and changes nothing.
    EXPECT_FALSE(h.Annule()) << "nothing to undo yet";

    // The point comes before all three edits, so one undo returns shot 1 to channel 4 and output 3
    // to -1.
    h.PrendPoint();
    s.Programme.SetNumeroVoie(1, 7);
    nord.SetVoieSortie(3, 7);
    s.Titre = "Autre";
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 4);
    // The outputs are restored into the existing satellite object, so a reference held across the
    // undo still sees the restored state.
    EXPECT_EQ(&s.Satelites[0], &nord) << "views keep the satellite they show";
    EXPECT_EQ(nord.GetVoieSortie(3), -1);
    EXPECT_EQ(s.Titre, "Autre") << "header texts are not undoable edits";

    ASSERT_TRUE(h.Refait());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 7);
    EXPECT_EQ(nord.GetVoieSortie(3), 7);
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 4);
}

TEST(Historique, ASatelliteAddedSinceThePointStaysWhenUndoing)
{
    Spectacle s;
    HistoriqueAnnulation h(s);
    h.PrendPoint();
    s.Programme.CreerTirComplet(1, 4, false, false);
    // The satellite added after the point survives the undo, and its output 0 still reads 0.
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 400000001, 0));
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.GetNbTirs(), 1u);
    ASSERT_EQ(s.Satelites.Nombre(), 1u);
    EXPECT_EQ(s.Satelites[0].GetVoieSortie(0), 0);
}

namespace {

// Nom(3) gives "pas 3" and "step 3".
NomEtape Nom(int n) { return {"pas " + std::to_string(n), "step " + std::to_string(n)}; }

// Each step n sets shot 1's channel to n.
void Pas(HistoriqueAnnulation& h, Spectacle& s, int n, int fusion = 0)
{
    // The step's choices are {n even, false}, which the undo loop reads back through Creation0.
    h.PrendPoint(Nom(n), {n % 2 == 0, false}, fusion);
    s.Programme.SetNumeroVoie(1, n);
}

} // namespace

TEST(Historique, UndoWalksBackStepByStepAndRedoForwardWithTheirNames)
{
    Spectacle s;
    s.Programme.CreerTirComplet(1, 4, false, false);
    HistoriqueAnnulation h(s);
    for (int n = 10; n <= 13; ++n)
        Pas(h, s, n);
    EXPECT_EQ(h.NomAnnulation().En, "step 13");
    EXPECT_TRUE(h.NomRetablissement().Vide());

    // Back through 13, 12, 11, 10: each undo gives the channel before that step.
    for (int n = 13; n >= 10; --n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(h.NomAnnulation().Fr, "pas " + std::to_string(n));
        ChoixAnnulation choix{true, true};
        ASSERT_TRUE(h.Annule(&choix));
        // Undoing step n leaves the channel set by step n - 1, or 4 from CreerTirComplet before
        // step 10; undoing 12, for example, leaves 11.
        EXPECT_EQ(s.Programme.Tir(1).Voie, n == 10 ? 4 : n - 1);
        EXPECT_EQ(choix.Creation0, n % 2 == 0) << "the choices taken with the step come back";
        EXPECT_EQ(h.NomRetablissement().En, "step " + std::to_string(n));
    }
    EXPECT_FALSE(h.AnnulationPossible());
    EXPECT_FALSE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 4);

    // Redoing 10, 11 and 12 leaves step 13 still waiting to redo.
    for (int n = 10; n <= 12; ++n) {
        ChoixAnnulation choix{false, true};
        ASSERT_TRUE(h.Refait(&choix));
        EXPECT_EQ(s.Programme.Tir(1).Voie, n);
        EXPECT_TRUE(choix.Priorite0) << "redo gives back the choices undo found";
    }
    ASSERT_TRUE(h.RetablissementPossible());

    // A new edit drops what could be redone.
    Pas(h, s, 20);
    EXPECT_FALSE(h.RetablissementPossible());
    EXPECT_FALSE(h.Refait());
    EXPECT_EQ(h.NbEtapes(), 4u);
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 12);
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 11);
}

TEST(Historique, TheOldestStepsGoPastTheLimit)
{
    Spectacle s;
    s.Programme.CreerTirComplet(1, 4, false, false);
    HistoriqueAnnulation h(s);
    // Taking NbEtapesMax + 30 steps pushes out steps 1 to 30. Undoing everything stops at the
    // channel set by step 30, the state the oldest kept step started from.
    const int total = static_cast<int>(HistoriqueAnnulation::NbEtapesMax) + 30;
    for (int n = 1; n <= total; ++n)
        Pas(h, s, n);
    EXPECT_EQ(h.NbEtapes(), HistoriqueAnnulation::NbEtapesMax);
    int annulees = 0;
    while (h.Annule())
        ++annulees;
    EXPECT_EQ(annulees, static_cast<int>(HistoriqueAnnulation::NbEtapesMax));
    EXPECT_EQ(s.Programme.Tir(1).Voie, 30) << "the state before the oldest step kept";
    while (h.Refait()) {
    }
    EXPECT_EQ(s.Programme.Tir(1).Voie, total);
}

TEST(Historique, PointsWithOneFusionKeyInARowAreOneStep)
{
    Spectacle s;
    s.Programme.CreerTirComplet(1, 4, false, false);
    HistoriqueAnnulation h(s);
    Pas(h, s, 5);
    // Steps 6, 7 and 8 share key 7 and merge with each other but not with step 5: two steps in
    // all.
    Pas(h, s, 6, 7); // a drag: three moves
    Pas(h, s, 7, 7);
    Pas(h, s, 8, 7);
    EXPECT_EQ(h.NbEtapes(), 2u);
    EXPECT_EQ(h.NomAnnulation().En, "step 8") << "the step is named by its last move";
    // CloreFusion ends the merge, so step 9 opens a new step even with the same key.
    h.CloreFusion();
    Pas(h, s, 9, 7); // the next drag, same key
    EXPECT_EQ(h.NbEtapes(), 3u);

    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 8);
    ASSERT_TRUE(h.Annule());
    // One undo takes the merged step from 8 back to 5, the channel before step 6.
    EXPECT_EQ(s.Programme.Tir(1).Voie, 5) << "the whole first drag undone at once";
    ASSERT_TRUE(h.Refait());
    // Undone and redone, a step takes no more moves.
    Pas(h, s, 30, 7);
    EXPECT_EQ(h.NbEtapes(), 3u);
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 8);
}

TEST(Historique, ALastStepCanBeRenamedOrDroppedWithoutTouchingTheShow)
{
    Spectacle s;
    s.Programme.CreerTirComplet(1, 4, false, false);
    HistoriqueAnnulation h(s);
    Pas(h, s, 5);
    // A point taken without changing the show.
    h.PrendPoint(Nom(6));
    h.Renomme(Nom(60));
    EXPECT_EQ(h.NomAnnulation().En, "step 60");
    // Dropping the last step discards it without restoring anything, so shot 1 stays at 5 and step
    // 5 is the one to undo.
    h.RetireDernier();
    EXPECT_EQ(s.Programme.Tir(1).Voie, 5);
    EXPECT_EQ(h.NomAnnulation().En, "step 5");
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 4);
    h.RetireDernier(); // an undone step is not the last taken: it stays to redo
    EXPECT_TRUE(h.Refait());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 5);
}
