// The document's undo history: every kind of edit is one named step, undo
// walks back through all of them and redo forward again, and the show's
// views are told of each change.
#include "Document.h"
#include "support/Scripts.h"

#include "files/EcrivainProgramme.h"
#include "ui/core/dialogues/TGestionRafale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Zent;
using namespace ZentTest;

namespace {

// Document fixture with five shots and a helper that edits a time-table cell as a user would. Each
// test checks the step names and the undo/redo states the host reports.
class HistoriqueDocument : public DocumentFixture {
protected:
    // Shots 1..5 automatic, 1 s apart, on channels 10 to 14.
    void SetUp() override
    {
        for (int i = 1; i <= 5; ++i) {
            // Shot i gets channel 9 + i, so shot 1 is on channel 10 and shot 5 on channel 14.
            doc.Modele().CreerTirComplet(i, 9 + i, false, false);
            doc.Modele().SetRetard(i, 1.0, false);
        }
        // Called after the model is filled directly, so the time table reflects the five shots
        // before any test moves in it.
        doc.TableTemps().ActulaiserAffichage();
    }
    // The whole show as its file holds it.
    std::string Etat() { return Fichier::ContenuProgramme(doc.GetSpectacle(), ','); }
    // Moves to (col, lig), enters edit mode, loads the cell's text, types and commits with Enter.
    // A failing ASSERT_TRUE returns from this helper only, so a refused move skips the typing but
    // not the rest of the test.
    void Saisit(int col, int lig, const std::string& texte)
    {
        TTabGestTempsTirZent& t = doc.TableTemps();
        ASSERT_TRUE(t.DeplaceVers(col, lig));
        t.EditorMode = true;
        t.GetEditText(col, lig);
        Tape(t, texte);
        Touche(t, ToucheEntree);
    }
};

// One edit of the walk: the French and English names its step must get, and the action that makes
// it.
struct Edition {
    const char* Fr;
    const char* En;
    std::function<void()> Fait;
};

} // namespace

TEST_F(HistoriqueDocument, EveryEditIsANamedStepThatUndoAndRedoWalkInOrder)
{
    TTabGestTempsTirZent& t = doc.TableTemps();
    // Rows are one past the shot number: row 3 is shot 2, so Saisit(1, 3, "40") edits shot 2's
    // channel, and moving to row 7 after five shots gives "new shot 6".
    const std::vector<Edition> editions = {
        {"voie du tir 2", "channel of shot 2", [&] { Saisit(1, 3, "40"); }},
        {"retard du tir 3", "delay of shot 3", [&] { Saisit(3, 4, "2,5"); }},
        {"temps absolu du tir 4", "absolute time of shot 4", [&] { Saisit(4, 5, "20"); }},
        {"description du tir 1", "description of shot 1", [&] { Saisit(6, 2, "Bouquet"); }},
        {"type du tir 5", "type of shot 5", [&] {
             ASSERT_TRUE(t.DeplaceVers(2, 6));
             t.EditorMode = true;
             t.GetEditText(2, 6);
             t.ChoixListeDeroulante(0);
         }},
        {"ajout du tir 6", "new shot 6", [&] { ASSERT_TRUE(t.DeplaceVers(1, 7)); }},
        {"insertion d'un tir apr\xE8s le tir 2", "shot inserted after shot 2", [&] {
             ASSERT_TRUE(t.DeplaceVers(1, 3));
             doc.InsereTir();
         }},
        {"suppression du tir 4", "deletion of shot 4", [&] {
             ASSERT_TRUE(t.DeplaceVers(1, 5));
             doc.SupprimeTir();
         }},
        {"voie de secours de la touche F7", "backup channel of key F7", [&] {
             doc.SecoursChange(2, "300");
             doc.LabelEditVoieSecourChange();
         }},
        {"rafale de 3 tirs", "salvo of 3 shots", [&] {
             ASSERT_TRUE(t.DeplaceVers(1, 2));
             TGestionRafale rafale;
             doc.Rafale(rafale, [&] {
                 rafale.SetNbTirs(3);
                 return rafale.Valide(messages);
             });
         }},
    };
    // avant[k] holds the show's file contents just before edit k, so undoing edit k must give back
    // exactly avant[k].
    std::vector<std::string> avant;
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.En);
        avant.push_back(Etat());
        e.Fait();
        ASSERT_NE(Etat(), avant.back()) << "the edit changed the show";
        // After each edit the undo label is its prefix followed by the French step name, and the
        // redo label is bare, because a new edit leaves nothing to redo.
        EXPECT_EQ(hote.bulleAnnuler, std::string("D\xE9" "faire : ") + e.Fr);
        EXPECT_EQ(hote.bulleRefaire, "&Refaire");
        EXPECT_EQ(doc.GetHistorique().NomAnnulation().En, e.En);
    }
    const std::string fin = Etat();

    // Back through every step, each giving the show as it was before it.
    for (std::size_t k = editions.size(); k-- > 0;) {
        SCOPED_TRACE(editions[k].En);
        EXPECT_TRUE(hote.commandes[CommandeDocument::Annuler]);
        doc.Annuler();
        EXPECT_EQ(Etat(), avant[k]);
        EXPECT_EQ(hote.bulleRefaire, std::string("Refaire : ") + editions[k].Fr);
    }
    // Once every step is undone, the Undo command is disabled and its label is back to the bare
    // text.
    EXPECT_FALSE(hote.commandes[CommandeDocument::Annuler]);
    EXPECT_EQ(hote.bulleAnnuler, "&D\xE9" "faire");
    doc.Annuler(); // nothing left to undo
    EXPECT_EQ(Etat(), avant[0]);

    // The language switch happens with steps waiting to redo, so the redo label must be rebuilt
    // from the English name of step 0.
    doc.AppliqueLangue(Anglais);
    EXPECT_EQ(hote.bulleRefaire, std::string("Redo: ") + editions[0].En);
    for (std::size_t k = 0; k < editions.size(); ++k) {
        SCOPED_TRACE(editions[k].En);
        EXPECT_TRUE(hote.commandes[CommandeDocument::Refaire]);
        doc.Refaire();
        // Redoing step k gives the state before step k + 1; redoing the last step gives the state
        // after the whole walk.
        EXPECT_EQ(Etat(), k + 1 < editions.size() ? avant[k + 1] : fin);
        EXPECT_EQ(hote.bulleAnnuler, std::string("Undo: ") + editions[k].En);
    }
    EXPECT_FALSE(hote.commandes[CommandeDocument::Refaire]);
    EXPECT_EQ(hote.bulleRefaire, "&Redo");
}

TEST_F(HistoriqueDocument, ACancelledSalvoLeavesNoStepAndANewEditDropsTheRedo)
{
    // Rows 3 and 4 are shots 2 and 3, so these are two delay steps.
    Saisit(3, 3, "4");
    Saisit(3, 4, "5");
    TGestionRafale rafale;
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(1, 2));
    // A validation that returns false cancels the salvo, so the history stays at two steps, still
    // named after the second delay.
    doc.Rafale(rafale, [] { return false; });
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().En, "delay of shot 3");
    EXPECT_EQ(doc.GetHistorique().NbEtapes(), 2u);

    doc.Annuler();
    doc.Annuler(); // a second undo goes one step further back
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(2), 1.0);
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(3), 1.0);
    EXPECT_TRUE(hote.commandes[CommandeDocument::Refaire]);
    // Row 6 is shot 5. A new edit while steps wait to redo drops them, which disables Redo.
    Saisit(3, 6, "7");
    EXPECT_FALSE(hote.commandes[CommandeDocument::Refaire]);
    // This redo has nothing to act on: shot 2 keeps its undone delay and shot 5 keeps the new 7.
    doc.Refaire();
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(2), 1.0) << "nothing left to redo";
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(5), 7.0);
}

TEST_F(HistoriqueDocument, UndoTabsAwayFromTheTimeTableNameNoStep)
{
    Saisit(3, 3, "4");
    // AjoutSatelite returns 0 on success here, as the other tests expect.
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 10), 0);
    // On tab 1 the undo label shows no step name, although the history still holds the delay step.
    doc.TabControlTableauChange(1);
    EXPECT_EQ(hote.bulleAnnuler, "&D\xE9" "faire");
    doc.TabControlTableauChange(0);
    // Returning to the time table and activating the form bring back the label of the last step,
    // shot 2's delay.
    doc.FormActivate();
    EXPECT_EQ(hote.bulleAnnuler, "D\xE9" "faire : retard du tir 2");
}
