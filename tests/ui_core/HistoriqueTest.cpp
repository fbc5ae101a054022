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
    EXPECT_FALSE(h.Annule()) << "nothing to undo yet";

    h.PrendPoint();
    s.Programme.SetNumeroVoie(1, 7);
    nord.SetVoieSortie(3, 7);
    s.Titre = "Autre";
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.Tir(1).Voie, 4);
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
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 400000001, 0));
    ASSERT_TRUE(h.Annule());
    EXPECT_EQ(s.Programme.GetNbTirs(), 1u);
    ASSERT_EQ(s.Satelites.Nombre(), 1u);
    EXPECT_EQ(s.Satelites[0].GetVoieSortie(0), 0);
}
