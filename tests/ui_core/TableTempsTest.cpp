/*
 * Tests the shot-timing grid TTabGestTempsTirZent against an in-memory show, covering cell moves,
 * key filtering, typed and pasted edits, the type drop-down, undo and redo, and row commands, and
 * checks both the grid's cell texts and the program's shot data. The fixture wires the grid to
 * objects that record messages and sounds, to an undo history over the same show, and to that
 * show's program, and it counts change and undo notifications through callbacks. Tests build shots
 * with Sequence, which ends with a display refresh so that the grid's rows match the program. An
 * edit starts with DeplaceVers or ClicLigne, is entered with Tape or SetEditText, and is applied
 * by a Tab key, another move, ValidationDonnee or Exit.
 */
#include "support/Scripts.h"

#include "ui/core/grilles/TTabGestTempsTirZent.h"

#include <gtest/gtest.h>

using namespace Zent;
using namespace ZentTest;

namespace {

class TableTemps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each applied edit in the tests below adds exactly one to this count.
        table.OnTableauChange = [this] { ++changements; };
        // Entering the entry row, which appends a shot, adds one here.
        table.OnAnnulation = [this] { ++annulations; };
        // The history is built on the same show, so undo and redo act on modele.
        table.SetHistorique(&historique);
        table.SetZentora(&modele);
    }
    // Shots 1..n automatic, 1 s apart, channels 10, 11, ...
    void Sequence(int n)
    {
        for (int i = 1; i <= n; ++i) {
            // Indices start at 1 because shot 0 already exists as the start shot on grid row 1, so
            // Sequence(2) leaves three shots.
            modele.CreerTirComplet(i, 9 + i, false, false);
            // With 1 s each, shot i sits at absolute time i, as the row texts "1", "1", "1" show.
            modele.SetRetard(i, 1.0, false);
        }
        // Without this refresh the grid keeps the rows it had before the shots were created.
        table.ActulaiserAffichage();
    }
    // The column comes first and then the row; row 0 is the header.
    const std::string& Cellule(int col, int lig) { return table.Cellule(col, lig); }
    void Valide()
    {
        // The key goes through a modifiable char because KeyPress takes it by reference and may
        // set it to 0 when it refuses the key.
        char tab = ToucheTab;
        table.KeyPress(tab);
    }

    // Records every displayed box with its kind; Dernier gives the text of the latest one.
    MessagesScriptes messages;
    // Records one entry per refused key.
    SonsScriptes sons;
    Spectacle spectacle;
    // This is a reference into spectacle, so resetting spectacle also resets modele.
    CQ52& modele = spectacle.Programme;
    HistoriqueAnnulation historique{spectacle};
    // The ',' is the decimal separator that time cells display and that the keypad's decimal key
    // types.
    TTabGestTempsTirZent table{messages, sons, ','};
    int changements = 0;
    int annulations = 0;
};

} // namespace

TEST_F(TableTemps, RebuildShowsEveryShotAndTheEntryRow)
{
    Sequence(2);
    // The description shows up in the seventh text only after another refresh.
    modele.SetDescription(2, "Bouquet");
    table.ActulaiserAffichage();
    EXPECT_EQ(table.GetRowCount(), 5);
    const std::vector<std::string> ligne2 = {"1", "10", "Automatique", "1", "1", "1", ""};
    std::vector<std::string> textes;
    ASSERT_TRUE(table.TextLigneDeTir(1, textes));
    EXPECT_EQ(textes, ligne2);
    ASSERT_TRUE(table.TextLigneDeTir(2, textes));
    EXPECT_EQ(textes[6], "Bouquet");
    ASSERT_TRUE(table.TextLigneDeTir(3, textes));
    EXPECT_EQ(textes, (std::vector<std::string>{"3", "??", "Manuel", "0", "0", "0", ""}));
    EXPECT_FALSE(table.TextLigneDeTir(4, textes));
    EXPECT_EQ(Cellule(0, 0), " Tir n\xB0 ");
}

TEST_F(TableTemps, SomeCellsCannotBeSelected)
{
    Sequence(2);
    // On the start shot's row, columns 1 and 2 refuse the selection, and column 5 refuses it on
    // every shot row.
    EXPECT_FALSE(table.DeplaceVers(1, 1));
    EXPECT_FALSE(table.DeplaceVers(2, 1));
    for (int lig = 1; lig <= 3; ++lig)
        EXPECT_FALSE(table.DeplaceVers(5, lig)) << lig;
    EXPECT_TRUE(table.DeplaceVers(3, 1));
    EXPECT_TRUE(table.DeplaceVers(1, 2));
    // Entry row: only its channel cell, which appends a shot.
    EXPECT_FALSE(table.DeplaceVers(3, 4));
    // Still the start shot plus two, so the refused move did not append anything.
    EXPECT_EQ(modele.GetNbTirs(), 3u);
}

TEST_F(TableTemps, MovingIntoTheEntryChannelAppendsAShot)
{
    Sequence(2);
    // Entering the entry row's channel cell appends a manual shot and records one undo step and
    // one change.
    ASSERT_TRUE(table.DeplaceVers(1, 4));
    EXPECT_EQ(modele.GetNbTirs(), 4u);
    EXPECT_TRUE(modele.Tir(3).Manuel);
    EXPECT_EQ(Cellule(1, 4), "3"); // the default channel
    // The entry row has moved down to row 5.
    EXPECT_EQ(Cellule(1, 5), "??");
    EXPECT_EQ(table.Row(), 4);
    EXPECT_EQ(annulations, 1);
    EXPECT_EQ(changements, 1);

    // In automatic creation mode the appended shot gets a 0.1 s delay after the shot before it.
    table.SetModeCreationVoie(TirAutomatique);
    ASSERT_TRUE(table.DeplaceVers(1, 5));
    EXPECT_FALSE(modele.Tir(4).Manuel);
    EXPECT_NEAR(modele.Tir(4).Retard, 0.1, 1e-9);
    EXPECT_NEAR(modele.Tir(4).RetardAbsolu, modele.Tir(3).RetardAbsolu + 0.1, 1e-9);
    EXPECT_EQ(Cellule(3, 5), "0,1");
}

TEST_F(TableTemps, AFullProgramHasNoEntryRow)
{
    // Together with shot 0 this gives 600 shots, the maximum, so the grid has the header plus 600
    // rows and no entry row.
    for (int i = 1; i < NbTirMax; ++i)
        modele.CreerTir(i);
    table.ActulaiserAffichage();
    EXPECT_EQ(table.GetRowCount(), 601);
    EXPECT_EQ(Cellule(1, 600), "0");
    // With no entry row, a move to row 601 is refused and the shot count stays at 600.
    EXPECT_FALSE(table.DeplaceVers(1, 601));
    EXPECT_EQ(modele.GetNbTirs(), 600u);
}

// Each column accepts its own keys: the channel refuses all four keys (each is zeroed, with one
// sound), the delay column lets the separator through, and the description column takes letters.
TEST_F(TableTemps, KeysAreFilteredByColumn)
{
    Sequence(2);
    ASSERT_TRUE(table.DeplaceVers(1, 2));
    for (char c : {'a', ',', '-', ' '}) {
        char touche = c;
        // KeyDown comes before each KeyPress because the keypad case is recognised from the
        // key-down report.
        table.KeyDown(ToucheBas::Autre);
        table.KeyPress(touche);
        EXPECT_EQ(touche, 0) << c;
    }
    EXPECT_EQ(sons.joues.size(), 4u);
    EXPECT_FALSE(table.SaisieEnCours());

    ASSERT_TRUE(table.DeplaceVers(3, 2));
    char virgule = ',';
    table.KeyDown(ToucheBas::Autre);
    table.KeyPress(virgule);
    EXPECT_EQ(virgule, ',');
    // The keypad's decimal key types the user's separator.
    char point = '.';
    table.KeyDown(ToucheBas::PaveDecimal);
    table.KeyPress(point);
    EXPECT_EQ(point, ',');
    EXPECT_TRUE(table.SaisieEnCours());

    ASSERT_TRUE(table.DeplaceVers(6, 2));
    char lettre = 'x';
    table.KeyDown(ToucheBas::Autre);
    table.KeyPress(lettre);
    EXPECT_EQ(lettre, 'x');
}

TEST_F(TableTemps, ChannelEditsAndTheirMessages)
{
    // Trace: 40 is applied silently with one change. Typing 40 again warns. 597 is refused and the
    // cell keeps 40. 700 is refused with an error when the move applies it.
    Sequence(3); // channels 10, 11, 12
    ASSERT_TRUE(table.DeplaceVers(1, 2));
    Tape(table, "40");
    Valide();
    EXPECT_EQ(modele.Tir(1).Voie, 40);
    EXPECT_TRUE(messages.affiches.empty());
    EXPECT_EQ(changements, 1);

    Tape(table, "40"); // its own channel counts as used
    Valide();
    EXPECT_EQ(messages.Dernier(), "ATTENTION!!!\n\rLa voie n°40 du tir n°1 est déjà utilisée en tant que voie de tir.\n\r");
    EXPECT_EQ(messages.affiches.back().genre, GenreMessage::Avertissement);

    Tape(table, "597");
    Valide();
    EXPECT_EQ(modele.Tir(1).Voie, 40);
    EXPECT_EQ(Cellule(1, 2), "40");
    EXPECT_EQ(messages.Dernier(), "Le numéro de voie 597 est utilisé comme voie de secours et ne peut donc pas être "
                                  "utilisé comme une voie de tir.\n\rLe Tir n°1 va reprendre le numéro de voie 40.");

    Tape(table, "700");
    EXPECT_TRUE(table.DeplaceVers(3, 2)); // a move applies the edit too
    EXPECT_EQ(Cellule(1, 2), "40");
    EXPECT_EQ(messages.affiches.back().genre, GenreMessage::Erreur);
    EXPECT_NE(messages.Dernier().find("700"), std::string::npos);

    table.SetLangue(Anglais);
    ASSERT_TRUE(table.DeplaceVers(1, 3));
    // SetEditText stands for a paste, so the text skips the key filter and is only checked when it
    // is applied.
    table.SetEditText(1, 3, "1x"); // pasted
    Valide();
    // This is the English text that the grid displays for a value that is not a positive integer.
    EXPECT_EQ(messages.Dernier(), "Th evalue entered is a not a positive integer");
    // The refused text is dropped and the cell shows shot 2's channel again.
    EXPECT_EQ(Cellule(1, 3), "11");
}

TEST_F(TableTemps, DelayAndTimeEditsReportTheLimits)
{
    // Trace: a delay of 2,5 on shot 1 moves shot 2's absolute time from 2 to 3,5 and shot 3's from
    // 3 to 4,5.
    Sequence(3);
    ASSERT_TRUE(table.DeplaceVers(3, 2));
    Tape(table, "2,5");
    Valide();
    EXPECT_NEAR(modele.Tir(1).Retard, 2.5, 1e-9);
    EXPECT_EQ(Cellule(4, 3), "3,5"); // the following shots moved
    EXPECT_EQ(Cellule(5, 4), "4,5");

    Tape(table, "0");
    Valide();
    // 0 is under the 0,1 s minimum, so the old delay stays and a limit message is shown.
    EXPECT_EQ(Cellule(3, 2), "2,5");
    EXPECT_EQ(messages.Dernier(),
              "Le temps de 0 Sec du tir n°1 que vous avez programmé dépasse les limites.\n\r -Au maximum vous pouvez "
              "avoir un temps entre 2 tirs de 6553,5 secondes, \n\r -Au minimum vous pouvez avoir un temps entre 2 "
              "tirs de 0,1 seconde");

    // Absolute time 3 for shot 3 whose predecessor is at 3,5.
    ASSERT_TRUE(table.DeplaceVers(4, 4));
    // An absolute time of 3 is earlier than shot 2's 3,5, so it is refused.
    Tape(table, "3");
    Valide();
    EXPECT_EQ(Cellule(4, 4), "4,5");
    EXPECT_NE(messages.Dernier().find("Le temps de 3 Sec du tir n°3"), std::string::npos);

    Tape(table, "7");
    Valide();
    // An absolute time of 7 gives a delay of 7 - 3,5 = 3,5.
    EXPECT_NEAR(modele.Tir(3).Retard, 3.5, 1e-9);
    EXPECT_EQ(Cellule(3, 4), "3,5");

    table.SetEditText(4, 4, "abc");
    Valide();
    EXPECT_EQ(messages.Dernier(), "La Valeur saisie n'est pas un nombre");
    // Non-numeric text is refused and the cell keeps the last valid absolute time.
    EXPECT_EQ(Cellule(4, 4), "7");

    ASSERT_TRUE(table.DeplaceVers(3, 1)); // start shot: manual limits
    Tape(table, "7000");
    Valide();
    // The start shot gets the single-limit message, because 7000 is over 6553,5.
    EXPECT_EQ(messages.Dernier(), "Le temps de 7000 secondes que vous avez programmé pour le tir 0 dépasse les "
                                  "limites.\n\r -Au maximum vous pouvez avoir un retard de 6553,5 secondes \n\r");
}

TEST_F(TableTemps, TypeChoiceThroughTheDropDown)
{
    Sequence(2);
    ASSERT_TRUE(table.DeplaceVers(2, 2));
    // Asking for the edit text of the type cell opens the drop-down, with the current choice,
    // automatic, at index 1.
    table.GetEditText(2, 2);
    ASSERT_TRUE(table.ListeDeroulante().Visible);
    EXPECT_EQ(table.ListeDeroulante().Index, 1);
    // Choosing index 0 makes shot 1 manual, so its absolute time shows 0 and shot 2 follows 1 s
    // later.
    table.ChoixListeDeroulante(0);
    EXPECT_FALSE(table.ListeDeroulante().Visible);
    EXPECT_TRUE(modele.Tir(1).Manuel);
    EXPECT_EQ(Cellule(2, 2), "Manuel");
    EXPECT_EQ(Cellule(4, 2), "0");
    EXPECT_EQ(Cellule(4, 3), "1"); // the follower restarts from the new manual shot
    EXPECT_EQ(changements, 1);
}

TEST_F(TableTemps, UndoAndRedoOfAnEdit)
{
    Sequence(2);
    ASSERT_TRUE(table.DeplaceVers(3, 2));
    Tape(table, "4");
    Valide();
    ASSERT_TRUE(table.AnnulationPossible());
    // Undo restores the 1 s delay; redo applies 4 again, which puts shot 2 at 4 + 1 = 5.
    table.AnnuleDerniereAction();
    EXPECT_NEAR(modele.Tir(1).Retard, 1.0, 1e-9);
    EXPECT_EQ(Cellule(3, 2), "1");
    table.RefaireDerniereAction();
    EXPECT_NEAR(modele.Tir(1).Retard, 4.0, 1e-9);
    EXPECT_EQ(Cellule(4, 3), "5");
}

TEST_F(TableTemps, InsertAndDeleteAtTheSelectedRow)
{
    Sequence(3);
    ASSERT_TRUE(table.DeplaceVers(3, 2));
    // The new shot goes on row 3 with channel "2", and shot 2 (channel 11) moves down to row 4.
    table.InsertLigneApresSelect();
    EXPECT_EQ(modele.GetNbTirs(), 5u);
    EXPECT_EQ(Cellule(1, 3), "2");
    EXPECT_EQ(Cellule(1, 4), "11");
    // Deleting shot 1 leaves the inserted shot on row 2.
    table.SupprLigneSelect();
    EXPECT_EQ(modele.GetNbTirs(), 4u);
    EXPECT_EQ(Cellule(1, 2), "2");

    ASSERT_TRUE(table.DeplaceVers(3, 4));
    table.SupprLigneSelect(); // the last shot: the selection stays on a shot
    EXPECT_EQ(modele.GetNbTirs(), 3u);
    EXPECT_EQ(table.Row(), 3);
}

TEST_F(TableTemps, PendingEditsAreAppliedByValidationAndFocusExit)
{
    Sequence(2);
    ASSERT_TRUE(table.DeplaceVers(6, 2));
    Tape(table, "Comete");
    // The first call finds an edit pending and applies it, returning false; the second call has
    // nothing to apply and returns true.
    EXPECT_FALSE(table.ValidationDonnee());
    EXPECT_EQ(modele.Tir(1).Description, "Comete");
    EXPECT_TRUE(table.ValidationDonnee());
    EXPECT_EQ(changements, 1);

    ASSERT_TRUE(table.DeplaceVers(3, 3));
    Tape(table, "9");
    // Leaving the grid applies the delay that is still being typed.
    table.Exit();
    EXPECT_NEAR(modele.Tir(2).Retard, 9.0, 1e-9);
}

TEST_F(TableTemps, LanguageSwitchKeepsTheData)
{
    Sequence(1);
    // Headers, the type text and the drop-down items change language, while the channel data stays
    // as it was.
    table.SetLangue(Anglais);
    EXPECT_EQ(Cellule(0, 0), " Shot n\xB0 ");
    EXPECT_EQ(Cellule(4, 0), "Total Time (s)");
    EXPECT_EQ(Cellule(2, 2), "Automatic");
    EXPECT_EQ(Cellule(1, 2), "10");
    EXPECT_EQ(table.ListeDeroulante().Items[1], "Automatic");
    std::vector<std::string> tailles;
    // Fills the texts used to size each column, in the current language.
    table.TextPourDefTailleColone(tailles);
    EXPECT_EQ(tailles[2], "  Way mode  ");
}

TEST_F(TableTemps, DrawingStyles)
{
    Sequence(2);
    // The expected background values below are checked as given, with no meaning assumed for them.
    modele.SetTypeTir(2, true, false);
    table.ActulaiserAffichage();
    EXPECT_EQ(table.Style(3, 1).Fond, 0xC2B869u);
    EXPECT_EQ(table.Style(2, 1).Fond, 0xCCCCCCu);
    EXPECT_TRUE(table.Style(2, 2).ParDefaut);
    // After SetTypeTir, shot 2's type cell takes the same background as the start row's type cell.
    EXPECT_EQ(table.Style(2, 3).Fond, 0xCCCCCCu);
    EXPECT_TRUE(table.Style(0, 1).ParDefaut);
    EXPECT_EQ(table.Style(6, 2).Aligne, Alignement::Gauche);
    // Descriptions are left-aligned with an indent of 5.
    EXPECT_EQ(table.Style(6, 2).RetraitGauche, 5);
}

TEST_F(TableTemps, EitherSeparatorIsADecimalSeparatorInTimes)
{
    // Whatever the user's separator, "2,5" and "2.5" are 2.5 s, typed or pasted.
    for (const char separateur : {',', '.'}) {
        for (const char tape : {',', '.'}) {
            SCOPED_TRACE(testing::Message() << "separator " << separateur << ", typed " << tape);
            Spectacle s;
            HistoriqueAnnulation h{s};
            // Each case builds its own grid so that the separator can differ; the fixture's
            // message and sound recorders are shared.
            TTabGestTempsTirZent t{messages, sons, separateur};
            t.SetHistorique(&h);
            t.SetZentora(&s.Programme);
            s.Programme.CreerTirComplet(1, 10, false, false);
            t.ActulaiserAffichage();
            ASSERT_TRUE(t.DeplaceVers(3, 2));
            std::string texte;
            for (char c : {'2', tape, '5'}) {
                char touche = c;
                t.KeyDown(ToucheBas::Autre);
                t.KeyPress(touche);
                // Neither separator is refused; the key is rewritten to the grid's separator, as
                // the expected text shows.
                ASSERT_NE(touche, 0);
                texte += touche;
            }
            EXPECT_EQ(texte, std::string("2") + separateur + "5");
            // The collected text is put into the cell before Tab applies it.
            t.SetEditText(3, 2, texte);
            char tab = ToucheTab;
            t.KeyPress(tab);
            EXPECT_DOUBLE_EQ(s.Programme.GetRetard(1), 2.5);
            EXPECT_EQ(t.Cellule(3, 2), std::string("2") + separateur + "5");

            // Pasted with the other separator, into the absolute time.
            ASSERT_TRUE(t.DeplaceVers(4, 2));
            // A paste with the other separator is still read as a decimal point, giving 7.5.
            t.SetEditText(4, 2, std::string("7") + (separateur == ',' ? '.' : ',') + "5");
            t.KeyPress(tab);
            EXPECT_DOUBLE_EQ(s.Programme.GetRetardAbsolu(1), 7.5);
        }
    }
}

TEST_F(TableTemps, WhatIsBeingTypedIsTakenBeforeACommand)
{
    // The delay typed for the shot on channel 10 reaches the program before
    // the command runs: after Insert and a language switch it is there; after
    // Delete, undoing gives back the shot with it.
    const auto retardVoie10 = [this]() -> double {
        // Looks the shot up by channel, because insert, delete and undo can change its index; it
        // returns -1 when no shot has channel 10.
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(modele.GetNbTirs()); ++i)
            if (modele.Tir(i).Voie == 10)
                return modele.GetRetard(i);
        return -1;
    };
    const struct {
        const char* nom;
        std::function<void(TTabGestTempsTirZent&)> commande;
    } cas[] = {
        {"insert", [](TTabGestTempsTirZent& t) { t.InsertLigneApresSelect(); }},
        {"delete, then undo", [](TTabGestTempsTirZent& t) {
             t.SupprLigneSelect();
             t.AnnuleDerniereAction();
         }},
        {"language", [](TTabGestTempsTirZent& t) { t.SetLangue(Anglais); }},
        {"a second edit, then undo", [](TTabGestTempsTirZent& t) {
             // Applies the pending 4 first; reopening the editor then checks that undo followed by
             // redo gives the 4 back.
             t.ValidationDonnee();
             t.EditorMode = true;
             t.AnnuleDerniereAction();
             t.RefaireDerniereAction();
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Spectacle vide;
        // Each case starts again from an empty show in French and builds the same three shots.
        spectacle.Copie(vide);
        table.SetLangue(Francais);
        Sequence(3);
        ASSERT_TRUE(table.DeplaceVers(3, 2));
        // Setting EditorMode directly stands for an open cell editor.
        table.EditorMode = true;
        table.SetEditText(3, 2, "4");
        ASSERT_TRUE(table.SaisieEnCours());
        c.commande(table);
        // The command itself has taken the pending text, so nothing is left in progress.
        EXPECT_FALSE(table.SaisieEnCours());
        // Left open, the editor would apply its text again to whatever row
        // is there now.
        EXPECT_FALSE(table.EditorMode);
        EXPECT_DOUBLE_EQ(retardVoie10(), 4.0);
    }
}

TEST_F(TableTemps, CommandsCloseTheEditorEvenWithNothingTyped)
{
    const struct {
        const char* nom;
        std::function<void(TTabGestTempsTirZent&)> commande;
    } cas[] = {
        {"insert", [](TTabGestTempsTirZent& t) { t.InsertLigneApresSelect(); }},
        {"delete", [](TTabGestTempsTirZent& t) { t.SupprLigneSelect(); }},
        {"undo", [](TTabGestTempsTirZent& t) { t.AnnuleDerniereAction(); }},
        {"language", [](TTabGestTempsTirZent& t) { t.SetLangue(Anglais); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Spectacle vide;
        spectacle.Copie(vide);
        table.SetLangue(Francais);
        Sequence(3);
        // The editor is open on shot 2's channel cell with nothing typed.
        ASSERT_TRUE(table.DeplaceVers(1, 3));
        table.EditorMode = true;
        c.commande(table);
        EXPECT_FALSE(table.EditorMode);
        // Leaving the grid afterwards applies nothing and warns of nothing.
        const std::size_t boites = messages.affiches.size();
        table.Exit();
        EXPECT_EQ(messages.affiches.size(), boites);
    }
}

TEST_F(TableTemps, AClickOnTheClockColumnSelectsItsRowAndTakesNoKeys)
{
    Sequence(3);
    // A delay being typed on shot 1 is taken by the click, as by any move.
    ASSERT_TRUE(table.DeplaceVers(3, 2));
    table.EditorMode = true;
    Tape(table, "2");
    int ligneSignalee = -1;
    table.OnLigneSelectionnee = [&](int lig) { ligneSignalee = lig; };
    // A click on shot 3's clock cell first applies the typed delay, then closes the editor,
    // selects row 4 and reports the row through OnLigneSelectionnee.
    table.ClicLigne(5, 4);
    EXPECT_DOUBLE_EQ(modele.GetRetard(1), 2.0);
    EXPECT_FALSE(table.EditorMode);
    EXPECT_EQ(table.Row(), 4);
    EXPECT_EQ(table.Col(), 5);
    EXPECT_EQ(ligneSignalee, 4);
    // "1:30" typed now reaches no cell: no delay, no description changes.
    std::vector<double> retards;
    std::vector<std::string> descriptions;
    // Takes a snapshot of shots 0 to 3 so that the keys below can be shown to have changed
    // nothing.
    for (std::int32_t i = 0; i < 4; ++i) {
        retards.push_back(modele.GetRetard(i));
        descriptions.push_back(modele.GetDescription(i));
    }
    for (char c : std::string("1:30")) {
        char touche = c;
        table.KeyPress(touche);
    }
    EXPECT_FALSE(table.SaisieEnCours());
    // True because nothing is pending after the ignored keys.
    EXPECT_TRUE(table.ValidationDonnee());
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(modele.GetRetard(i), retards[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(modele.GetDescription(i), descriptions[static_cast<std::size_t>(i)]) << i;
    }
    // The entry row is no shot: a click there selects nothing.
    table.ClicLigne(5, 5);
    EXPECT_EQ(table.Row(), 4);
    // A cell that takes input is not this path's business.
    table.ClicLigne(3, 2);
    EXPECT_EQ(table.Row(), 4);
}
