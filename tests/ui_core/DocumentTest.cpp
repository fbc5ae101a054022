/*
 * Checks TFenetreEnfant's editing behaviour through the fixture's document, which reports to the
 * recording host. It covers the backup channel fields and arrows, undo and redo of choices, the
 * modified mark and the closing prompt. It also covers satellite name checks and tabs, the command
 * states sent to the host, and when the output picker commits. By default backups F5 to F8 hold
 * channels 596 to 599, index 0 to 3, so several expected values below are these defaults coming
 * back.
 */
#include "support/DossierTemporaire.h"
#include "Document.h"

#include "files/EcrivainProgramme.h"

#include <filesystem>
#include <sstream>

using namespace Zent;
using namespace ZentTest;

namespace {
using Document = DocumentFixture;
}

TEST_F(Document, BackupFieldsRefuseInvalidAndTakenChannels)
{
    // 700 is above the 0 to 599 range. A message is shown, and both the field and the model keep
    // 597.
    doc.SecoursChange(1, "700");
    doc.LabelEditVoieSecourChange();
    EXPECT_EQ(messages.Dernier(),
              "Le numero de voie de secours 700 n'est pas valide\n\r  -Il n'est pas compris entre 0 et 599 \n\r");
    EXPECT_EQ(doc.TexteSecours(1), "597");
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[1], 597);

    doc.SecoursChange(0, "598"); // held by F7
    doc.LabelEditVoieSecourChange();
    EXPECT_EQ(messages.Dernier(),
              "La voie n°598 est déjà une voie de secours.\n\rVous devez choisir une autre voie de secours pour le "
              "bouton F5");
    // The field goes back to F5's channel, 596.
    EXPECT_EQ(doc.TexteSecours(0), "596");

    // A free, in-range channel is taken: the model holds 12, the document is modified, and one
    // undo step is recorded.
    doc.SecoursChange(0, "12");
    doc.LabelEditVoieSecourChange();
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[0], 12);
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(doc.EtatAnnulation(), 1);

    // Channel 0 is refused by the model: the field shows the kept channel.
    doc.SecoursChange(0, "0");
    doc.LabelEditVoieSecourChange();
    EXPECT_EQ(doc.TexteSecours(0), "12");
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[0], 12);

    // A letter in the backup field is refused: the key is set to 0 and a warning sound plays.
    char lettre = 'a';
    doc.LabelEditVoieSecourKeyPress(lettre);
    EXPECT_EQ(lettre, 0);
    EXPECT_EQ(sons.joues.back(), Son::Avertissement);
}

TEST_F(Document, ArrowsSkipBackupChannelsAndZero)
{
    // From 596 on F5 with F6 to F8 on 597 to 599, up wraps past them and past 0.
    EXPECT_TRUE(doc.UpDownVoieSecourChangingEx(0, 597, SensFleche::Haut));
    // The arrow position, the model and the field all move together to channel 1.
    EXPECT_EQ(doc.PositionFleches(0), 1);
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[0], 1);
    EXPECT_EQ(doc.TexteSecours(0), "1");

    // Down from 0 wraps to the top of the range and then skips the taken channels.
    EXPECT_TRUE(doc.UpDownVoieSecourChangingEx(0, 0, SensFleche::Bas));
    EXPECT_EQ(doc.PositionFleches(0), 596); // 599 to 597 are taken, 596 is free again
    // Up from 596 is refused and returns false here.
    EXPECT_FALSE(doc.UpDownVoieSecourChangingEx(0, 596, SensFleche::Haut));
    // For F8 (index 3), 600 with no direction gives position 1.
    EXPECT_TRUE(doc.UpDownVoieSecourChangingEx(3, 600, SensFleche::Aucun));
    EXPECT_EQ(doc.PositionFleches(3), 1);
    // No arrow move shows a message; refusals are silent.
    EXPECT_TRUE(messages.affiches.empty());
}

TEST_F(Document, UndoRestoresBackupChannelAndChoices)
{
    // Four changes follow: priority 1, backup F7 to 40, priority 0, creation mode 1.
    doc.RadioGroupPrioriteClick(1);
    doc.SecoursChange(2, "40");
    doc.LabelEditVoieSecourChange();
    doc.RadioGroupPrioriteClick(0);
    doc.RadioGroupModeCreationClick(1);

    // One undo brings back backup 598, priority 1 and mode 0, the state right after the first
    // priority click. The grid's creation mode follows, back to manual.
    doc.Annuler();
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[2], 598);
    EXPECT_EQ(doc.TexteSecours(2), "598");
    EXPECT_EQ(doc.Priorite(), 1);
    EXPECT_EQ(doc.ModeCreation(), 0);
    EXPECT_EQ(doc.TableTemps().GetModeCreationVoie(), TirManuel);
    // After the undo, the host is told Undo is disabled and Redo enabled.
    EXPECT_FALSE(hote.commandes[CommandeDocument::Annuler]);
    EXPECT_TRUE(hote.commandes[CommandeDocument::Refaire]);

    doc.Annuler(); // a second undo in a row does nothing
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[2], 598);

    // Redo reapplies the backup channel, priority and creation mode together, and Undo becomes
    // available again.
    doc.Refaire();
    EXPECT_EQ(doc.Modele().VoiesDeSecours()[2], 40);
    EXPECT_EQ(doc.Priorite(), 0);
    EXPECT_EQ(doc.ModeCreation(), 1);
    EXPECT_TRUE(hote.commandes[CommandeDocument::Annuler]);
}

TEST_F(Document, HeaderFieldsMarkTheDocumentModified)
{
    EXPECT_FALSE(doc.FichierModifie());
    char lettre = 'x';
    doc.NumeroSerieKeyPress(lettre);
    EXPECT_EQ(lettre, 0);
    EXPECT_EQ(sons.joues.size(), 1u);
    EXPECT_TRUE(doc.FichierModifie()); // even a refused key
    // A 30-character title is cut to LongueurTitreMax.
    doc.StringTitreChange(std::string(30, 'A'));
    EXPECT_EQ(doc.Titre().size(), LongueurTitreMax);
}

TEST_F(Document, ClosingAsksOnlyWhenModified)
{
    doc.SetCaption("Finale");
    // A document that is not modified closes without asking anything.
    EXPECT_EQ(doc.FormClose(), ReponseFermeture::Fermer);
    EXPECT_TRUE(messages.affiches.empty());

    // A grid change marks the document modified, so each close now asks.
    doc.TableauOnChange();
    const struct {
        Reponse reponse;
        ReponseFermeture attendue;
    } cas[] = {{Reponse::Annuler, ReponseFermeture::Annuler},
               {Reponse::Oui, ReponseFermeture::Enregistrer},
               {Reponse::Non, ReponseFermeture::Fermer}};
    for (const auto& c : cas) {
        messages.reponses.push_back(c.reponse);
        EXPECT_EQ(doc.FormClose(), c.attendue);
        // The question names the document by its caption, set above to Finale.
        EXPECT_EQ(messages.Dernier(), "Voulez-vous sauvegarder le fichier Finale ?");
        EXPECT_EQ(messages.affiches.back().boutons, Boutons::OuiNonAnnuler);
        EXPECT_EQ(hote.fermetures.back(), c.attendue);
    }
}

TEST_F(Document, SatelliteChecks)
{
    // Worked results: an empty name is refused. "Temps " passes while no satellite exists. Once
    // Nord exists, "NORD" and "sorties" clash. A repeated serial number is refused and serial 0
    // only warns. A soixantaine of 11 or -1 is unknown.
    EXPECT_EQ(doc.ControleNouveauSatelite("", 5, 10), ErrNomSatVide);
    EXPECT_EQ(doc.ControleNouveauSatelite("Temps ", 5, 10), 0); // no satellite yet: any name
    EXPECT_EQ(doc.AjoutSatelite("Nord", 400000001, 10), 0);
    EXPECT_EQ(doc.ControleNouveauSatelite("NORD", 5, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite("sorties", 5, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite("\xC9t\xE9", 5, 10), 0);
    EXPECT_EQ(doc.ControleNouveauSatelite("Sud", 400000001, 10), ErrNumSerieSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite("Sud", 0, 10), AvertNumSerieVide);
    EXPECT_EQ(doc.ControleNouveauSatelite("Sud", 7, 11), ErrSoixantaineInconnue);
    EXPECT_EQ(doc.ControleNouveauSatelite("Sud", 7, -1), ErrSoixantaineInconnue);
}

TEST_F(Document, TabsFollowTheSatellites)
{
    EXPECT_FALSE(doc.SuppressionSatPossible());
    // AvertNumSerieVide is a warning only: both satellites are still added, and serial 0 may be
    // given twice.
    EXPECT_EQ(doc.AjoutSatelite("Nord", 0, 10), AvertNumSerieVide);
    EXPECT_EQ(doc.AjoutSatelite("Sud", 0, 10), AvertNumSerieVide); // serial 0 may repeat
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "Nord", "Sud"}));
    EXPECT_TRUE(doc.SuppressionSatPossible());

    // Tab 3 is the second satellite. Showing it switches to the satellite view and type 2, and
    // shot insertion is disabled.
    doc.TabControlTableauChange(3);
    EXPECT_EQ(doc.Vue(), VueOnglet::Satelite);
    EXPECT_EQ(doc.SateliteAffiche(), doc.RechSatelite("Sud"));
    EXPECT_EQ(doc.NomSateliteOngletCourant(), "Sud");
    EXPECT_EQ(doc.TypeOngletCourant(), 2);
    EXPECT_FALSE(hote.commandes[CommandeDocument::InsererTir]);

    doc.AppliqueLangue(Anglais);
    // Only the fixed tabs change with the language; satellite names stay as given.
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Time", "Output", "Nord", "Sud"}));

    EXPECT_TRUE(doc.SuppressionSatelite("Sud"));
    // Deleting the shown satellite moves to the tab before it, Nord.
    EXPECT_EQ(doc.OngletCourant(), 2);
    EXPECT_EQ(doc.SateliteAffiche(), doc.RechSatelite("Nord"));
    // Deletion matches the name case-sensitively, so "nord" deletes nothing.
    EXPECT_FALSE(doc.SuppressionSatelite("nord"));
    EXPECT_TRUE(doc.SuppressionSatelite("Nord"));
    // With no satellite left, the outputs tab disappears and the document returns to the time
    // table, where shot insertion is enabled again.
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Time"}));
    EXPECT_EQ(doc.OngletCourant(), 0);
    EXPECT_EQ(doc.Vue(), VueOnglet::TableTemps);
    EXPECT_FALSE(hote.commandes[CommandeDocument::SupprimerSatelite]);
    EXPECT_TRUE(hote.commandes[CommandeDocument::InsererTir]);

    EXPECT_EQ(doc.AjoutSatelite("Est", 9, 10), 0);
    // Adding a satellite brings the outputs tab back.
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Time", "Output", "Est"}));
}

TEST_F(Document, ActivationSetsTheCommandStates)
{
    // On an empty document, deleting a shot, programming a satellite and undo are all disabled.
    doc.FormActivate();
    EXPECT_FALSE(hote.commandes[CommandeDocument::SupprimerTir]);
    EXPECT_FALSE(hote.commandes[CommandeDocument::ProgrammerSatelite]);
    EXPECT_FALSE(hote.commandes[CommandeDocument::Annuler]);
    doc.AjoutSatelite("Nord", 0, 10);
    doc.Modele().CreerTir(1);
    doc.TableTemps().ActulaiserAffichage();
    // With a satellite and a shot selected, activation enables deleting the shot, programming and
    // deleting the satellite.
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(3, 2));
    doc.FormActivate();
    EXPECT_TRUE(hote.commandes[CommandeDocument::SupprimerTir]);
    EXPECT_TRUE(hote.commandes[CommandeDocument::ProgrammerSatelite]);
    EXPECT_TRUE(hote.commandes[CommandeDocument::SupprimerSatelite]);
}

TEST_F(Document, SatelliteNamesAreJudgedAndKeptAsTheFileGivesThemBack)
{
    // Surrounding spaces are stripped from the stored name and the tab. Later checks ignore spaces
    // and case, so "Nord ", " NORD" and "Temps" all clash, and "   " counts as empty.
    EXPECT_EQ(doc.AjoutSatelite("  Nord ", 400000001, 10), 0);
    EXPECT_NE(doc.RechSatelite("Nord"), nullptr);
    EXPECT_EQ(doc.Onglets().back(), "Nord");
    EXPECT_EQ(doc.ControleNouveauSatelite("Nord ", 5, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite(" NORD", 5, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite("Temps", 5, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.ControleNouveauSatelite("   ", 5, 10), ErrNomSatVide);
    EXPECT_EQ(doc.AjoutSatelite("Nord ", 400000002, 10), ErrNomSatExiste);
    EXPECT_EQ(doc.AjoutSatelite("Sud ", 400000002, 10), 0);

    // What the editor saves loads again, with the same names.
    std::istringstream fichier(Fichier::ContenuProgramme(doc.GetSpectacle(), ','));
    TFenetreEnfant relu{messages, sons, ',', &hote};
    ASSERT_TRUE(relu.LectureFlux(fichier));
    EXPECT_EQ(relu.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "Nord", "Sud"}));
}

TEST_F(Document, ASatelliteNamedLikeAFixedTabTakesOnlyItsOwnTab)
{
    // The first satellite may take any name, even the outputs tab's.
    ASSERT_EQ(doc.AjoutSatelite("Sorties", 400000001, 10), 0);
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000002, 10), 0);
    doc.TabControlTableauChange(1);
    ASSERT_EQ(doc.Vue(), VueOnglet::Affectation);
    // Deleting the satellite named Sorties removes only its own tab. The fixed outputs tab and its
    // view stay current.
    EXPECT_TRUE(doc.SuppressionSatelite("Sorties"));
    EXPECT_EQ(doc.Onglets(), (std::vector<std::string>{"Temps ", "Sorties", "Nord"}));
    EXPECT_EQ(doc.OngletCourant(), 1);
    EXPECT_EQ(doc.Vue(), VueOnglet::Affectation);
    EXPECT_EQ(doc.RechSatelite("Sorties"), nullptr);
    EXPECT_NE(doc.RechSatelite("Nord"), nullptr);
}

TEST_F(Document, CommandStatesFollowTheTabShownAfterASatelliteChange)
{
    doc.Modele().CreerTir(1);
    doc.TableTemps().ActulaiserAffichage();
    ASSERT_TRUE(doc.TableTemps().DeplaceVers(3, 2));
    doc.TableTemps().SetEditText(3, 2, "2");
    // The delay typed into the cell is taken as one undoable step, so undo sets it back to 0 and
    // redo to 2.
    doc.Annuler(); // the typed delay is taken, then undone
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(1), 0.0);
    doc.Refaire();
    EXPECT_DOUBLE_EQ(doc.Modele().GetRetard(1), 2.0);

    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 10), 0);
    ASSERT_EQ(doc.AjoutSatelite("Sud", 400000002, 10), 0);
    for (const int onglet : {1, 2}) {
        SCOPED_TRACE(onglet);
        doc.TabControlTableauChange(onglet);
        // On the outputs and satellite tabs, shot commands and undo or redo are disabled.
        doc.FormActivate(); // what the add and delete dialogs end with
        EXPECT_FALSE(hote.commandes[CommandeDocument::SupprimerTir]);
        EXPECT_FALSE(hote.commandes[CommandeDocument::InsererTir]);
        EXPECT_FALSE(hote.commandes[CommandeDocument::Annuler]);
        EXPECT_FALSE(hote.commandes[CommandeDocument::Refaire]);
        // Remove shot from a stale menu deletes nothing there.
        const auto avant = doc.Modele().GetNbTirs();
        // Run from a stale menu, SupprimeTir deletes nothing there, and the undo that follows
        // leaves the shot count as before.
        doc.SupprimeTir();
        doc.Annuler();
        EXPECT_EQ(doc.Modele().GetNbTirs(), avant);
    }
    doc.TabControlTableauChange(0);
    doc.FormActivate();
    // Back on the time tab, activation enables the shot commands again.
    EXPECT_TRUE(hote.commandes[CommandeDocument::SupprimerTir]);
    EXPECT_TRUE(hote.commandes[CommandeDocument::InsererTir]);
}

TEST_F(Document, TheModifiedMarkIsToldOnEachChangeAndOnSave)
{
    doc.StringTitreChange("Feu");
    doc.VersionChange("2"); // already modified: nothing more to tell
    // The host hears only when the mark changes: true once for the two edits, false after the
    // save, true again on the next change.
    EXPECT_EQ(hote.marques, (std::vector<bool>{true}));
    const DossierTemporaire dossier("zentora-marque");
    doc.SetNomFichier(dossier.Chemin("feu.tir"));
    ASSERT_TRUE(doc.EcritureFichier());
    EXPECT_EQ(hote.marques, (std::vector<bool>{true, false}));
    doc.TableauOnChange();
    EXPECT_EQ(hote.marques, (std::vector<bool>{true, false, true}));
}

TEST_F(Document, TheOutputPickerWaitsForAClickEscapeOrAFocusChange)
{
    doc.Modele().CreerTirVoie(1, 4);
    ASSERT_EQ(doc.AjoutSatelite("Nord", 0, 10), AvertNumSerieVide);
    doc.TabControlTableauChange(1);
    TTabGestTirVoieSat& grille = *doc.GrilleAffectation();
    ASSERT_TRUE(grille.DeplaceVers(2, 2));
    grille.EditorMode = true;
    grille.GetEditText(2, 2);
    ASSERT_TRUE(grille.Selecteur().Visible);
    grille.Selecteur().SetLigneSelectionnee(7);
    // The pointer reaching the window's margin beside the grid binds nothing.
    doc.FormMouseMove();
    EXPECT_TRUE(grille.Selecteur().Visible);
    EXPECT_EQ(doc.RechSatelite("Nord")->GetVoieSortie(7), -1);
    // A backup field being typed is still taken by the move.
    doc.SecoursChange(0, "590");
    // The same mouse move still commits a backup field being typed, so F5 becomes 590.
    doc.FormMouseMove();
    EXPECT_EQ(doc.Modele().GetVoieSecours(0), 590);
    // The focus leaving the window commits the picker's choice.
    doc.FormDeactivate();
    EXPECT_FALSE(grille.Selecteur().Visible);
    EXPECT_EQ(doc.RechSatelite("Nord")->GetVoieSortie(7), 4);
}
