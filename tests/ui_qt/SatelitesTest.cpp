/*
 * Drives the satellite features of the main window through its real widgets, using the fixture's
 * window, scripted file-dialog answers and fake ports. Each dialog is driven by arming a
 * QuandModal handler first and only then triggering the command, since the handler has to be in
 * place before the trigger brings the dialog up. The first test follows one show from typed
 * channels through binding an output in the outputs tab, describing it in the satellite's own tab,
 * a save in format 4, a reload, and deletion back to format 3. The others cover the port settings
 * dialog and the picker's keys, focus and mouse handling.
 */
#include "Application.h"

#include "ui/qt/grilles/CadreSelecteur.h"
#include "ui/qt/appareils/DialoguePort.h"
#include "ui/qt/QtDialogue.h"
#include "ui/qt/dialogues/DialoguesSatelite.h"
#include "ui/qt/grilles/VuesSatelites.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <functional>

using namespace Zent;
using namespace ZentTest;

namespace {


// Arms the add dialog's handler before triggering the command, because the dialog opens from that
// trigger; the serial is later read back as a number (400000001u) with the appended letter gone.
void AjouteParLeDialogue(FenetrePrincipale& fenetre, const QString& nom, const QString& serie)
{
    QuandModal<DialogueAjoutSatelite>([nom, serie](DialogueAjoutSatelite& d) {
        QTest::keyClicks(d.ChampNom(), nom);
        QTest::keyClicks(d.ChampNumSerie(), serie + QStringLiteral("x")); // the letter is refused
        d.BoutonOk()->click();
    });
    fenetre.Commande(Action::AjoutSatelite)->trigger();
}

// Reads the whole file as Latin-1 bytes; if it cannot be opened, readAll yields nothing and the
// result is an empty string, so the startsWith checks fail rather than crash.
QString LitFichier(const QString& chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

} // namespace

TEST_F(Application, SatellitesThroughTheWidgets)
{
    // Screenshots are saved under Captures() below, and the save fails if that folder does not
    // exist.
    QDir().mkpath(Captures());
    FenetreDocument* doc = fenetre->FileNew();
    QTest::keyClicks(doc->ChampTitre(), QStringLiteral("Quai"));
    // Channels typed in column 1, rows 2 to 4: shots 1 and 3 get channel 4 and shot 2 gets channel
    // 7, so binding channel 4 later fills two rows.
    const int voies[] = {4, 7, 4};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Va(1, i + 2));
        Tape(QString::number(voies[i]));
    }
    // Row 4 holds shot 3, the third value typed, so its channel is 4.
    ASSERT_EQ(doc->Document().Modele().Tir(3).Voie, 4);
    // With no satellite the programming command stays disabled; adding satellites enables it along
    // with the delete command.
    EXPECT_FALSE(fenetre->Commande(Action::ProgrammerSatelite)->isEnabled());

    AjouteParLeDialogue(*fenetre, QStringLiteral("Nord"), QStringLiteral("400000001"));
    AjouteParLeDialogue(*fenetre, QStringLiteral("Sud"), QStringLiteral("400000002"));
    ASSERT_EQ(doc->Document().Satelites().Nombre(), 2u);
    EXPECT_EQ(doc->Document().RechSatelite("Nord")->GetNumSerie(), 400000001u);
    // Four tabs: tab 0, the outputs tab at index 1, then one per satellite in order of addition,
    // Nord at 2 and Sud at 3.
    EXPECT_EQ(doc->Onglets()->count(), 4);
    EXPECT_EQ(doc->Onglets()->tabText(1), "Sorties");
    EXPECT_TRUE(fenetre->Commande(Action::ProgrammerSatelite)->isEnabled());
    EXPECT_TRUE(fenetre->Commande(Action::SuppressionSatelite)->isEnabled());

    // Outputs tab: bind channel 4 to output 20 of Nord through the picker.
    doc->Onglets()->setCurrentIndex(1);
    VueAffectation* sorties = doc->Affectation();
    ASSERT_NE(sorties, nullptr);
    ASSERT_TRUE(sorties->isVisible());
    // One channel column plus one column per satellite.
    EXPECT_EQ(sorties->Modele()->columnCount(), 3);
    sorties->setCurrentIndex(sorties->Modele()->index(1, 1)); // shot 1, Nord
    sorties->setFocus();
    // Return on a satellite cell opens the picker frame over the grid.
    QTest::keyClick(sorties, Qt::Key_Return);
    CadreSelecteur* cadre = sorties->Cadre();
    ASSERT_TRUE(cadre->isVisible());
    Attend();
    ASSERT_TRUE(doc->grab().save(Captures() + "/sorties-selecteur.png"));
    // Clicking the picker's case at (0, 2) picks the output the grid then shows as 20, and the
    // picker closes.
    QTest::mouseClick(cadre->Plateau(), Qt::LeftButton, {}, cadre->Plateau()->CentreCase(0, 2));
    Attend();
    EXPECT_FALSE(cadre->isVisible());
    auto& grille = sorties->Grille();
    // Grid coordinates are one past the model's: model cell (1, 1) is grid column 2, row 2.
    EXPECT_EQ(grille.Cellule(2, 2), "20");
    EXPECT_EQ(grille.Cellule(2, 4), "20"); // every row of channel 4
    EXPECT_EQ(grille.Cellule(2, 3), "");
    // The binding lands in the document itself, not only on screen: Nord's output 20 drives
    // channel 4.
    EXPECT_EQ(doc->Document().RechSatelite("Nord")->GetVoieSortie(20), 4);

    // Nord's own tab: describe output 20.
    doc->Onglets()->setCurrentIndex(2);
    VueTableSatelite& table = doc->TableSatelite();
    ASSERT_TRUE(table.isVisible());
    // Row 20 of Nord's table is output 20; column 1 is the cell that takes the description.
    table.setCurrentIndex(table.Modele()->index(20, 1));
    table.setFocus();
    // The first key both opens the editor and is kept as its first letter, which is why the rest
    // is typed as "ombe 75".
    Touches(&table, QStringLiteral("B"));
    ASSERT_NE(table.Editeur(), nullptr);
    Touches(table.Editeur(), QStringLiteral("ombe 75"));
    QTest::keyClick(table.Editeur(), Qt::Key_Return);
    EXPECT_EQ(doc->Document().RechSatelite("Nord")->GetDescriptionSortie(20), "Bombe 75");
    // The table's grid sits one row below the model, so row 21 shows output 20, with its channel 4
    // in column 1.
    EXPECT_EQ(table.Table().Cellule(1, 21), "4");
    Attend();
    ASSERT_TRUE(doc->grab().save(Captures() + "/satellite-fr.png"));

    // Saved as version 4 and read back.
    dialogues.reponses.push_back(Chemin("quai.tir"));
    fenetre->Commande(Action::Enregistrer)->trigger();
    const QString v4 = LitFichier(Chemin("quai.tir"));
    // Version 4 is written while the show has satellites; each output line reads "output ; channel
    // ; description".
    EXPECT_TRUE(v4.startsWith("VersionFichier ; 4\n"));
    EXPECT_TRUE(v4.contains("NbSatelite ; 2\n"));
    EXPECT_TRUE(v4.contains("\n20 ; 4 ; Bombe 75\n"));
    // Reading the file back must rebuild the satellite tabs and the binding, checked again in the
    // outputs grid.
    FenetreDocument* relu = fenetre->OuvreFichier(Chemin("quai.tir"));
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->Onglets()->count(), 4);
    EXPECT_EQ(relu->Document().RechSatelite("Nord")->GetDescriptionSortie(20), "Bombe 75");
    relu->Onglets()->setCurrentIndex(1);
    EXPECT_EQ(relu->Affectation()->Grille().Cellule(2, 4), "20");

    // Delete both satellites: from Sud's tab it is preselected; from the
    // time tab the user picks Nord in the list.
    relu->Onglets()->setCurrentIndex(3);
    // Tab 3 is Sud's, so the delete dialog opens with Sud's name and serial already chosen.
    QuandModal<DialogueSuppressionSat>([](DialogueSuppressionSat& d) {
        // The title "Suppression d'un satellite" is never cut by the title bar.
        EXPECT_GE(d.width(), LargeurTitre(d));
        // LargeurTitre must exceed the bare title text, so the dialog's width leaves room beyond
        // the title's glyphs.
        EXPECT_GT(LargeurTitre(d), d.fontMetrics().horizontalAdvance(d.windowTitle()));
        EXPECT_EQ(d.ListeNoms()->currentText(), "Sud");
        EXPECT_EQ(d.ListeNumSerie()->currentText(), "400000002");
        d.BoutonSupprimer()->click();
    });
    fenetre->Commande(Action::SuppressionSatelite)->trigger();
    // Sud's tab is gone and three tabs remain.
    EXPECT_EQ(relu->Onglets()->count(), 3);
    relu->Onglets()->setCurrentIndex(0);
    QuandModal<DialogueSuppressionSat>([](DialogueSuppressionSat& d) {
        // From tab 0 no satellite is preselected, so Delete starts disabled.
        EXPECT_FALSE(d.BoutonSupprimer()->isEnabled());
        d.ListeNumSerie()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // signal is emitted by hand for the dialog to fill in the name.
        emit d.ListeNumSerie()->activated(1);
        EXPECT_EQ(d.ListeNoms()->currentText(), "Nord");
        d.BoutonSupprimer()->click();
    });
    fenetre->Commande(Action::SuppressionSatelite)->trigger();
    // With no satellite left, the outputs tab goes too, leaving a single tab.
    EXPECT_EQ(relu->Onglets()->count(), 1);
    EXPECT_FALSE(fenetre->Commande(Action::SuppressionSatelite)->isEnabled());
    EXPECT_FALSE(fenetre->Commande(Action::ProgrammerSatelite)->isEnabled());
    // The document now has a file name, so no dialog answer is queued.
    fenetre->Commande(Action::Enregistrer)->trigger();
    // Without satellites the show is written as version 3, and the previous version 4 file is kept
    // as quai.Bak.
    EXPECT_TRUE(LitFichier(Chemin("quai.tir")).startsWith("VersionFichier ; 3\n"));
    EXPECT_TRUE(LitFichier(Chemin("quai.Bak")).startsWith("VersionFichier ; 4\n"));
}

// One port plugged with the flag false and one with the default: the latter is preselected as the
// bridge, the test picks the plain port and checks the selector takes it.
TEST_F(Application, PortConfigurationDialog)
{
    // A plain serial port and the maker's bridge.
    const QString simple = Chemin("pts97"), pont = Chemin("pts98");
    ports.Branche(simple.toStdString(), false);
    ports.Branche(pont.toStdString());
    QString coche, choisi;
    // Records which button is checked on opening, then checks the one whose label contains the
    // plain port's path.
    QuandModal<DialoguePort>([&coche, &choisi, &simple](DialoguePort& d) {
        EXPECT_GE(d.width(), LargeurTitre(d)) << d.windowTitle().toStdString();
        if (QAbstractButton* b = d.Choix()->checkedButton())
            coche = b->text();
        for (QAbstractButton* b : d.Choix()->buttons()) {
            if (b->text().contains(simple)) {
                b->setChecked(true);
                choisi = b->text();
            }
        }
        d.BoutonValider()->click();
    });
    fenetre->Commande(Action::ConfigurationPort)->trigger();
    // The preselected entry was the bridge, labelled with its path in parentheses and the maker's
    // name.
    EXPECT_TRUE(coche.endsWith("(" + pont + ") : TOVAREX")) << coche.toStdString();
    ASSERT_FALSE(choisi.isEmpty());
    // The selector keeps the number parsed back from the chosen label and does not mark it as the
    // maker's bridge.
    EXPECT_EQ(fenetre->SelecteurPort().GetNumeroPortChoisi(), TConfPort::NumeroPortDeTexte(choisi.toStdString()));
    EXPECT_FALSE(fenetre->SelecteurPort().PortFabricant());
}

// Two of the maker's bridges (a console and a satellite in a workshop): the
// second one, picked in the port settings, is still the one checked when
// the settings are opened again.
TEST_F(Application, ASecondBridgePickedStaysPicked)
{
    const QString un = Chemin("pont1"), deux = Chemin("pont2");
    ports.Branche(un.toStdString());
    ports.Branche(deux.toStdString());
    QString choisi, cocheEnsuite;
    // The last button found unchecked on opening is the one picked.
    QuandModal<DialoguePort>([&choisi](DialoguePort& d) {
        // The bridge not preselected.
        for (QAbstractButton* b : d.Choix()->buttons())
            if (!b->isChecked())
                choisi = b->text();
        // Every button is set from a comparison, so only the picked one ends up checked.
        for (QAbstractButton* b : d.Choix()->buttons())
            b->setChecked(b->text() == choisi);
        d.BoutonValider()->click();
    });
    fenetre->Commande(Action::ConfigurationPort)->trigger();
    // The second opening only reads which button is checked, then validates without changing it.
    QuandModal<DialoguePort>([&cocheEnsuite](DialoguePort& d) {
        if (QAbstractButton* b = d.Choix()->checkedButton())
            cocheEnsuite = b->text();
        d.BoutonValider()->click();
    });
    fenetre->Commande(Action::ConfigurationPort)->trigger();
    // The picked entry must be a bridge, labelled with the maker's name.
    ASSERT_TRUE(choisi.endsWith(QStringLiteral(" : TOVAREX"))) << choisi.toStdString();
    EXPECT_EQ(cocheEnsuite, choisi);
    EXPECT_EQ(fenetre->SelecteurPort().GetNumeroPortChoisi(), TConfPort::NumeroPortDeTexte(choisi.toStdString()));
}

TEST_F(Application, ThePickerTakesTheKeysAndGivesTheFocusBackToTheGrid)
{
    FenetreDocument* doc = fenetre->FileNew();
    const int voies[] = {4, 7, 4};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Va(1, i + 2));
        Tape(QString::number(voies[i]));
    }
    AjouteParLeDialogue(*fenetre, QStringLiteral("Nord"), QStringLiteral("400000001"));
    AjouteParLeDialogue(*fenetre, QStringLiteral("Sud"), QStringLiteral("400000002"));
    doc->Onglets()->setCurrentIndex(1);
    VueAffectation* sorties = doc->Affectation();
    ASSERT_NE(sorties, nullptr);
    auto& grille = sorties->Grille();
    CadreSelecteur* cadre = sorties->Cadre();
    QApplication::setActiveWindow(fenetre.get()); // focus is only real in an active window

    // Opened for channel 4 (row 2); Down while it shows moves nothing.
    sorties->setCurrentIndex(sorties->Modele()->index(1, 1));
    sorties->setFocus();
    QTest::keyClick(sorties, Qt::Key_Return);
    ASSERT_TRUE(cadre->isVisible());
    // Opening the picker moves the keyboard focus onto it, so keys reach it and not the grid.
    ASSERT_EQ(QApplication::focusWidget(), cadre);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Down and Return went to the picker: the grid's row is still 2 and the picker still shows.
    EXPECT_EQ(grille.Row(), 2);
    ASSERT_TRUE(cadre->isVisible());
    QTest::mouseClick(cadre->Plateau(), Qt::LeftButton, {}, cadre->Plateau()->CentreCase(0, 2));
    Attend();
    EXPECT_FALSE(cadre->isVisible());
    EXPECT_EQ(doc->Document().RechSatelite("Nord")->GetVoieSortie(20), 4);
    // The caret is back in the grid, not in the show's name.
    EXPECT_EQ(QApplication::focusWidget(), sorties);

    // Tab moves to the next satellite's column and stays in the grid.
    QTest::keyClick(sorties, Qt::Key_Tab);
    // Column 2 is Nord's, so Tab lands on column 3, Sud's.
    EXPECT_EQ(grille.Col(), 3);
    EXPECT_EQ(QApplication::focusWidget(), sorties);

    // A double-click on a channel cell opens nothing for the previous cell.
    const QRect voie = sorties->visualRect(sorties->Modele()->index(2, 0));
    // A double-click on column 0, the channel column, must not reopen the picker for the satellite
    // cell used last.
    QTest::mouseDClick(sorties->viewport(), Qt::LeftButton, {}, voie.center());
    Attend();
    EXPECT_FALSE(cadre->isVisible());
    // The grid's own record of the picker agrees with the hidden widget.
    EXPECT_FALSE(grille.Selecteur().Visible);

    // A mouse move over the window while the picker shows: the picker and
    // its logic never disagree, and the next click binds.
    sorties->setCurrentIndex(sorties->Modele()->index(2, 1)); // channel 7, Nord
    // Model cell (2, 1) is grid column 2, row 3: shot 2, channel 7.
    ASSERT_EQ(grille.Col(), 2);
    ASSERT_EQ(grille.Row(), 3);
    sorties->setFocus();
    QTest::keyClick(sorties, Qt::Key_Return);
    ASSERT_TRUE(cadre->isVisible());
    // A plain mouse move at (5, 5) of the document window, sent straight to it while the picker
    // shows.
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(5, 5), doc->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(doc, &mouvement);
    Attend();
    EXPECT_EQ(grille.Col(), 2);
    // Either outcome is accepted, as long as the widget and the grid's state agree.
    EXPECT_EQ(cadre->isVisible(), grille.Selecteur().Visible);
    // If the move closed the picker, Return reopens it so the click below still binds.
    if (!cadre->isVisible()) {
        QTest::keyClick(sorties, Qt::Key_Return);
        ASSERT_TRUE(cadre->isVisible());
    }
    QTest::mouseClick(cadre->Plateau(), Qt::LeftButton, {}, cadre->Plateau()->CentreCase(1, 3));
    Attend();
    // The case at (1, 3) binds Nord's output 31 to channel 7, the channel of the current row.
    EXPECT_EQ(doc->Document().RechSatelite("Nord")->GetVoieSortie(31), 7);
}
