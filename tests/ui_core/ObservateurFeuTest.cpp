// A view of the whole show learns of every change from the document alone.
#include "Document.h"
#include "support/Scripts.h"

#include "files/EcrivainProgramme.h"
#include "ui/core/dialogues/TGestionRafale.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Zent;
using namespace ZentTest;

namespace {

// Records each kind of change it is told of as a string in a set, so repeated notices of one kind
// count once and a test compares only which kinds arrived, not how often.
class VueSpectacle : public ObservateurSpectacle {
public:
    std::set<std::string> recus;
    void TempsChanges() override { recus.insert("temps"); }
    void SatelitesChanges() override { recus.insert("satellites"); }
    void PlanChange() override { recus.insert("plan"); }
    // The shot number is part of the string, so "courant 3" and "courant 2" are separate entries.
    void TirCourantChange(int tir) override { recus.insert("courant " + std::to_string(tir)); }
};

class ObservateursSpectacle : public DocumentFixture {
protected:
    void SetUp() override
    {
        // Shots 1 to 5 on channels 10 to 14, each 1.0 s after the one before; the table is
        // redisplayed before the view is added, so this setup tells it nothing.
        for (int i = 1; i <= 5; ++i) {
            doc.Modele().CreerTirComplet(i, 9 + i, false, false);
            doc.Modele().SetRetard(i, 1.0, false);
        }
        doc.TableTemps().ActulaiserAffichage();
        doc.AjouteObservateur(vue);
        doc.AjouteObservateur(vue); // twice is once
    }
    // Runs after the test body, which may already have removed the view itself.
    void TearDown() override { doc.RetireObservateur(vue); }
    // Selects the cell, opens its editor, types the text and presses Enter as a user would; a
    // failed move ends only this helper, not the calling test.
    void Saisit(int col, int lig, const std::string& texte)
    {
        TTabGestTempsTirZent& t = doc.TableTemps();
        ASSERT_TRUE(t.DeplaceVers(col, lig));
        t.EditorMode = true;
        t.GetEditText(col, lig);
        Tape(t, texte);
        Touche(t, ToucheEntree);
    }
    VueSpectacle vue;
};

} // namespace

TEST_F(ObservateursSpectacle, EachChangeTellsTheViewWhatKindOfChangeItWas)
{
    TTabGestTempsTirZent& t = doc.TableTemps();
    using Attendu = std::set<std::string>;
    // Rows are one past the shot number: selecting row 4 reports "courant 3". Cases run in order
    // on one document, each from the state the one before left.
    const std::vector<std::tuple<const char*, std::function<void()>, Attendu>> cas = {
        {"row selected", [&] { ASSERT_TRUE(t.DeplaceVers(1, 4)); }, Attendu{"courant 3"}},
        {"delay typed", [&] { Saisit(3, 3, "2"); }, Attendu{"courant 2", "temps"}},
        {"shot deleted", [&] { doc.SupprimeTir(); }, Attendu{"temps"}},
        {"shot inserted", [&] { doc.InsereTir(); }, Attendu{"temps"}},
        {"undone", [&] { doc.Annuler(); }, Attendu{"temps", "satellites", "plan"}},
        {"redone", [&] { doc.Refaire(); }, Attendu{"temps", "satellites", "plan"}},
        {"backup channel", [&] {
             // The two calls make up one edit of a backup channel and together must report only a
             // time change.
             doc.SecoursChange(0, "300");
             doc.LabelEditVoieSecourChange();
         }, Attendu{"temps"}},
        {"satellite added", [&] { ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 10), 0); }, Attendu{"satellites"}},
        {"satellite deleted", [&] { ASSERT_TRUE(doc.SuppressionSatelite("Nord")); }, Attendu{"satellites"}},
        {"salvo", [&] {
             ASSERT_TRUE(t.DeplaceVers(1, 2));
             TGestionRafale rafale;
             doc.Rafale(rafale, [&] { return rafale.Valide(messages); });
         }, Attendu{"courant 1", "temps"}},
        {"salvo cancelled", [&] {
             TGestionRafale rafale;
             // The dialog answers false, as if cancelled, so no kind of change may be reported.
             doc.Rafale(rafale, [] { return false; });
         }, Attendu{}},
    };
    for (const auto& [nom, action, attendu] : cas) {
        // Cleared before each action so each expectation sees only that action's notices.
        vue.recus.clear();
        action();
        EXPECT_EQ(vue.recus, attendu) << nom;
    }
    // After removal, the same kind of typed edit that notified earlier must leave the set empty.
    doc.RetireObservateur(vue);
    vue.recus.clear();
    Saisit(3, 4, "3");
    EXPECT_TRUE(vue.recus.empty()) << "a view removed is told nothing more";
}

// Writes a one-shot show to text with ',' as separator and reads it into a new document that
// already has a view attached.
TEST(ObservateursSpectacleChargement, ALoadedShowTellsItsViewsOfEverything)
{
    Spectacle source;
    source.Titre = "Charge";
    source.Programme.CreerTirComplet(1, 12, false, false);
    std::istringstream flux(Fichier::ContenuProgramme(source, ','));
    MessagesScriptes messages;
    SonsScriptes sons;
    TFenetreEnfant doc(messages, sons, ',');
    VueSpectacle vue;
    doc.AjouteObservateur(vue);
    ASSERT_TRUE(doc.LectureFlux(flux));
    // A load reports time, satellites and plan, but no current-shot change.
    EXPECT_EQ(vue.recus, (std::set<std::string>{"temps", "satellites", "plan"}));
    doc.RetireObservateur(vue);
}
