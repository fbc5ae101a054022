#pragma once

#include "support/Scripts.h"

#include "ui/core/document/TFenetreEnfant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace ZentTest {

// Records the command states and notifications a document sends its main window.
class HoteScripte : public Zent::HoteDocument {
public:
    std::map<Zent::CommandeDocument, bool> commandes;
    std::vector<Zent::ReponseFermeture> fermetures;
    int listesAffichees = 0;
    std::vector<bool> marques; // FichierModifie() at each change told
    void ModificationChange(Zent::TFenetreEnfant& d) override { marques.push_back(d.FichierModifie()); }
    void ActiveCommande(Zent::CommandeDocument c, bool active) override { commandes[c] = active; }
    void NotifieFermeture(Zent::TFenetreEnfant&, Zent::ReponseFermeture r) override { fermetures.push_back(r); }
    void AfficheListeVerification(Zent::TFenetreEnfant&) override { ++listesAffichees; }
    // The Undo and Redo tips, last told.
    std::string bulleAnnuler, bulleRefaire;
    void NommeAnnulation(const std::string& annuler, const std::string& refaire) override
    {
        bulleAnnuler = annuler;
        bulleRefaire = refaire;
    }
};

class DocumentFixture : public ::testing::Test {
protected:
    MessagesScriptes messages;
    SonsScriptes sons;
    HoteScripte hote;
    Zent::TFenetreEnfant doc{messages, sons, ',', &hote};
};

} // namespace ZentTest
