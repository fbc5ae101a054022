/*
 * Checks that the show plan stays tied to the program: the planned press times on manual shots,
 * the music and the view. Edits that move shots move the presses with them, and undo and redo
 * restore program and presses together but leave the view alone. The plan is saved to a ".plan"
 * file next to the program without changing the program file. The previous plan is kept as the
 * stem plus ".Bak.plan". A program changed elsewhere, or a plan file that cannot be read, gives
 * one message and drops what cannot be trusted.
 */
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "Document.h"

#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace Zent;
using namespace ZentTest;

namespace {

// Manual shots 0, 2 and 4, each with one automatic follower; presses of
// shots 2 and 4 planned, music and view set.
void Prepare(TFenetreEnfant& d)
{
    // In each triple the second field marks shots 0, 2 and 4 as manual, the ones the comment above
    // names.
    Construit(d.Modele(),
              {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.5}, {3, false, 1.0}, {4, true, 0.0}, {5, false, 2.0}});
    PlanSpectacle& plan = d.GetSpectacle().Plan;
    // Presses planned at 12.3 on shot 2 and 40.0 on shot 4. The cases below expect these shot
    // numbers to move with each edit.
    ASSERT_EQ(plan.SetTempsAppui(d.Modele(), 2, 12.3), Succes);
    ASSERT_EQ(plan.SetTempsAppui(d.Modele(), 4, 40.0), Succes);
    plan.SetMusique({"/musique/feu.ogg", 1.0, {0.5, 1.0}}); // the document holds it absolute
    // Refreshes the document from the model and plan built directly above.
    d.Rafraichit();
}

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Picks a list item in the type column, column 2, of a grid row. Row 5 is shot 4, item 0 makes a
// shot manual and item 1 makes it automatic.
void ChoisitType(TTabGestTempsTirZent& t, int ligne, int item)
{
    ASSERT_TRUE(t.DeplaceVers(2, ligne));
    // Sets editor mode and asks for the cell's edit text, which opens the drop-down so that the
    // item can then be chosen.
    t.EditorMode = true;
    t.GetEditText(2, ligne);
    t.ChoixListeDeroulante(item);
}

class DocumentPlan : public DocumentFixture {
protected:
    DossierTemporaire Temporaire{"zentora-plan"};
    std::string Chemin(const std::string& nom) const { return Temporaire.Chemin(nom); }
};

} // namespace

// Every edit that changes the sequences keeps each planned press on its
// manual shot; undo gives the plan back with the program, not the view.
TEST_F(DocumentPlan, EditsKeepPressesOnTheirShotsAndUndoGivesThemBack)
{
    // Worked shifts: a shot inserted at row 2 moves presses 2 and 4 to 3 and 5, and deleting shot
    // 1 moves them to 1 and 3. Deleting shot 2 drops its own press. Making shot 4 automatic drops
    // the press at 40.0, and making shot 3 manual moves nothing. The inserted salvo moves both
    // presses by two, and the overwriting salvo drops shot 2's press while shot 4 keeps its own.
    struct Cas {
        const char* nom;
        std::function<void(TFenetreEnfant&)> edition;
        std::vector<AppuiPlan> attendus;
    };
    const std::vector<Cas> cas{
        {"a manual shot inserted after shot 1",
         [](TFenetreEnfant& d) {
             d.TableTemps().PlaceCourante(1, 2);
             d.InsereTir();
         },
         {{3, 12.3}, {5, 40.0}}},
        {"an automatic shot deleted before the presses",
         [](TFenetreEnfant& d) {
             d.TableTemps().PlaceCourante(1, 2);
             d.SupprimeTir();
         },
         {{1, 12.3}, {3, 40.0}}},
        {"a planned manual shot deleted",
         [](TFenetreEnfant& d) {
             d.TableTemps().PlaceCourante(1, 3);
             d.SupprimeTir();
         },
         {{3, 40.0}}},
        {"shot 4 made automatic: two sequences merge", [](TFenetreEnfant& d) { ChoisitType(d.TableTemps(), 5, 1); },
         {{2, 12.3}}},
        {"shot 3 made manual: a sequence splits", [](TFenetreEnfant& d) { ChoisitType(d.TableTemps(), 4, 0); },
         {{2, 12.3}, {4, 40.0}}},
        {"a salvo of three inserted at shot 1",
         [](TFenetreEnfant& d) {
             d.TableTemps().PlaceCourante(1, 2);
             TGestionRafale r;
             MessagesScriptes m;
             d.Rafale(r, [&] {
                 r.SetNbTirs(3);
                 return r.Valide(m);
             });
         },
         {{4, 12.3}, {6, 40.0}}},
        {"a salvo of three written over shots 1 to 3",
         [](TFenetreEnfant& d) {
             d.TableTemps().PlaceCourante(1, 2);
             TGestionRafale r;
             MessagesScriptes m;
             d.Rafale(r, [&] {
                 r.SetInsertion(false);
                 r.SetNbTirs(3);
                 return r.Valide(m);
             });
         },
         {{4, 40.0}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh document per case, so each edit starts from the same prepared show.
        TFenetreEnfant d{messages, sons, ',', &hote};
        Prepare(d);
        const PlanSpectacle avant = d.GetSpectacle().Plan;
        const Image programmeAvant = ImageDe(d.Modele());
        c.edition(d);
        // Guards against an edit that silently did nothing, which would let the plan checks pass
        // without testing anything.
        ASSERT_NE(ImageDe(d.Modele()), programmeAvant) << "the edit took place";
        const PlanSpectacle& plan = d.GetSpectacle().Plan;
        EXPECT_EQ(plan.Appuis, c.attendus);
        EXPECT_EQ(plan.Musique, avant.Musique);
        // After each edit, every remaining press still sits on a manual shot.
        for (const AppuiPlan& a : plan.Appuis)
            EXPECT_TRUE(d.Modele().Tir(a.Tir).Manuel) << "shot " << a.Tir;

        d.GetSpectacle().Plan.Vue.Zoom = 0.25; // where the user looks now
        d.Annuler();
        // Undo restores the program as it was and the presses with it.
        EXPECT_EQ(ImageDe(d.Modele()), programmeAvant);
        EXPECT_EQ(d.GetSpectacle().Plan.Appuis, avant.Appuis);
        EXPECT_EQ(d.GetSpectacle().Plan.Vue.Zoom, 0.25) << "undo leaves the view alone";
        // Redo applies the edit again, and the presses move back to the positions expected after
        // the edit.
        d.Refaire();
        EXPECT_EQ(d.GetSpectacle().Plan.Appuis, c.attendus);
    }
    // No edit in any case may have shown a message.
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
}

TEST_F(DocumentPlan, SavedBeforeTheProgramAndReadBackWithIt)
{
    Prepare(doc);
    doc.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(doc.EcritureFichier());
    // The plan is written to the program's path with ".plan" appended.
    const std::string premierPlan = Lit(Chemin("feu.tir.plan"));
    EXPECT_FALSE(premierPlan.empty());

    // The program file is the one a show without plan gives.
    TFenetreEnfant sansPlan{messages, sons, ',', &hote};
    Prepare(sansPlan);
    // A default plan: the same program, but nothing planned.
    sansPlan.GetSpectacle().Plan = PlanSpectacle{};
    sansPlan.SetNomFichier(Chemin("sans.tir"));
    ASSERT_TRUE(sansPlan.EcritureFichier());
    // Both program files are identical, so the plan leaves no trace in the program file.
    EXPECT_EQ(Lit(Chemin("feu.tir")), Lit(Chemin("sans.tir")));
    // With a default plan, no ".plan" file is written.
    EXPECT_FALSE(std::filesystem::exists(Chemin("sans.tir.plan")));

    TFenetreEnfant relu{messages, sons, ',', &hote};
    relu.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(relu.LectureFichier(Chemin("feu.tir")));
    // Reading the program also reads its plan file, and the plan comes back equal.
    EXPECT_EQ(relu.GetSpectacle().Plan, doc.GetSpectacle().Plan);
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();

    // Saved again: the previous plan is kept with the backup program.
    ASSERT_EQ(relu.GetSpectacle().Plan.SetTempsAppui(relu.Modele(), 4, 45.0), Succes);
    ASSERT_TRUE(relu.EcritureFichier());
    // The backup plan is named from the stem, "feu", plus ".Bak.plan", and holds the plan saved
    // first.
    EXPECT_EQ(Lit(Chemin("feu.Bak.plan")), premierPlan);
    EXPECT_NE(Lit(Chemin("feu.tir.plan")), premierPlan);
}

// A program changed by another program: its press times are dropped with
// one message, the music kept, and the plan file left until the plan changes.
TEST_F(DocumentPlan, AProgramEditedElsewhereDropsThePressesOnce)
{
    Prepare(doc);
    doc.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(doc.EcritureFichier());
    const std::string plan = Lit(Chemin("feu.tir.plan"));

    // A copy of the show with shot 3's type changed. The copy is written straight to the program
    // file, so the plan file on disk no longer matches the program.
    Spectacle ailleurs(doc.GetSpectacle());
    ASSERT_EQ(ailleurs.Programme.SetTypeTir(3, true, false), Succes);
    ASSERT_TRUE(Fichier::EcritFichierProgramme(Chemin("feu.tir"), ailleurs, ','));

    TFenetreEnfant relu{messages, sons, ',', &hote};
    relu.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(relu.LectureFichier(Chemin("feu.tir")));
    // Exactly one warning, and it names the plan file.
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].genre, GenreMessage::Avertissement);
    EXPECT_NE(messages.Dernier().find("feu.tir.plan"), std::string::npos);
    // The press times are dropped, while the music is kept.
    EXPECT_TRUE(relu.GetSpectacle().Plan.Appuis.empty());
    EXPECT_EQ(relu.GetSpectacle().Plan.Musique, doc.GetSpectacle().Plan.Musique);

    // Saving while the plan has not changed leaves the old plan file as it was.
    ASSERT_TRUE(relu.EcritureFichier());
    EXPECT_EQ(Lit(Chemin("feu.tir.plan")), plan);
    // Once the plan changes, saving writes a new plan file and moves the old one to the backup
    // name.
    ASSERT_EQ(relu.GetSpectacle().Plan.SetTempsAppui(relu.Modele(), 3, 20.0), Succes);
    ASSERT_TRUE(relu.EcritureFichier());
    EXPECT_NE(Lit(Chemin("feu.tir.plan")), plan);
    EXPECT_EQ(Lit(Chemin("feu.Bak.plan")), plan);
}

TEST_F(DocumentPlan, AnUnreadablePlanIsToldAndIgnored)
{
    Prepare(doc);
    doc.GetSpectacle().Plan = PlanSpectacle{};
    doc.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(doc.EcritureFichier());
    // Overwrites the plan file with JSON that carries the plan format tag but version 7. Reading
    // must report it and go on.
    std::ofstream(Chemin("feu.tir.plan"), std::ios::binary) << "{\"format\": \"zentora-plan\", \"version\": 7}";
    const std::string illisible = Lit(Chemin("feu.tir.plan"));
    for (Langue langue : {Francais, Anglais}) {
        // The shared recorder is cleared, so each language's run must show exactly one message.
        messages.affiches.clear();
        TFenetreEnfant relu{messages, sons, ',', &hote};
        relu.AppliqueLangue(langue);
        relu.SetNomFichier(Chemin("feu.tir"));
    ASSERT_TRUE(relu.LectureFichier(Chemin("feu.tir")));
        ASSERT_EQ(messages.affiches.size(), 1u);
        EXPECT_NE(messages.Dernier().find(langue == Anglais ? "could not be read" : "n'a pas pu être lu"),
                  std::string::npos)
            << messages.Dernier();
        // The unreadable plan is ignored, and the document holds a default plan.
        EXPECT_TRUE(relu.GetSpectacle().Plan.ParDefaut());
        ASSERT_TRUE(relu.EcritureFichier());
        // Saving with a default plan leaves the unreadable file untouched on disk.
        EXPECT_EQ(Lit(Chemin("feu.tir.plan")), illisible);
    }
}
