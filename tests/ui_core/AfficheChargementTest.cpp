/*
 * Checks that a load report shows each remark in its own box, in order, followed by the refusal,
 * and that an empty report shows nothing. The local message sink keeps each text and always
 * answers OK.
 */
#include "ui/core/document/AfficheChargement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zent;
using namespace Zent::Fichier;

namespace {

class Boites : public Messages {
public:
    std::vector<std::string> textes;
    Reponse Affiche(GenreMessage, const std::string& texte, Boutons) override
    {
        textes.push_back(texte);
        return Reponse::Ok;
    }
};

} // namespace

TEST(ChargementSpectacle, TheRemarksShowBeforeTheRefusalEachInABox)
{
    CompteRenduChargement compteRendu;
    compteRendu.Remarques = {{GenreMessage::Avertissement, "un"}, {GenreMessage::Erreur, "deux"}};
    compteRendu.Refus = "refus";
    Boites boites;
    AfficheCompteRendu(boites, compteRendu);
    EXPECT_EQ(boites.textes, (std::vector<std::string>{"un", "deux", "refus"}));
    Boites aucune;
    AfficheCompteRendu(aucune, CompteRenduChargement{});
    EXPECT_TRUE(aucune.textes.empty());
}
