#include "Application.h"

#include "files/Configuration.h"
#include "ui/qt/Qt1252.h"

#include "ui/qt/principal/BoiteAPropos.h"
#include "ui/qt/principal/FenetreGuide.h"
#include "ui/qt/dialogues/DialogueListe.h"
#include "ui/qt/QtDialogue.h"

#include <QComboBox>
#include <QListWidget>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QMenu>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextBrowser>
#include <QMenuBar>
#include <QTabBar>

using namespace Zent;
using namespace ZentTest;

namespace {

QString Racine() { return QStringLiteral(ZENTORA_SOURCE_DIR); }

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST_F(Application, StartsWithoutDocumentAndTheRightCommands)
{
    EXPECT_EQ(fenetre->windowTitle(), "Zentora Suite");
    EXPECT_FALSE(fenetre->Commande(Action::Enregistrer)->isEnabled());
    EXPECT_FALSE(fenetre->Commande(Action::Transfert)->isEnabled());
    EXPECT_TRUE(fenetre->Commande(Action::CodeSecret)->isEnabled());
    EXPECT_TRUE(fenetre->Commande(Action::ConfigurationPort)->isEnabled());
    EXPECT_EQ(fenetre->Commande(Action::Annuler)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    EXPECT_EQ(fenetre->Commande(Action::Refaire)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_EQ(fenetre->Commande(Action::Nouveau)->statusTip(), "Nouveau");
    EXPECT_EQ(fenetre->Commande(Action::Nouveau)->toolTip(), "Nouveau programme");
}

TEST_F(Application, TypingAShowIntoANewDocument)
{
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->windowTitle(), "NONAME1");
    EXPECT_TRUE(fenetre->Commande(Action::Enregistrer)->isEnabled());
    EXPECT_FALSE(fenetre->Commande(Action::ProgrammerSatelite)->isEnabled());

    ASSERT_TRUE(Va(1, 2)); // the entry row's channel cell appends shot 1
    EXPECT_EQ(doc->Document().Modele().GetNbTirs(), 2u);
    Tape(QStringLiteral("12"));
    EXPECT_EQ(doc->Document().Modele().Tir(1).Voie, 12);
    ASSERT_TRUE(Va(3, 2));
    Tape(QStringLiteral("2,5"), Qt::Key_Return);
    EXPECT_NEAR(doc->Document().Modele().Tir(1).Retard, 2.5, 1e-9);
    EXPECT_EQ(Cellule(5, 2), "2,5");
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
    EXPECT_TRUE(doc->Document().FichierModifie());

    // The keypad's decimal key types the user's separator.
    ASSERT_TRUE(Va(4, 2));
    Table().setFocus();
    Touches(&Table(), QStringLiteral("3"));
    QTest::keyClick(Table().Editeur(), Qt::Key_Period, Qt::KeypadModifier);
    Touches(Table().Editeur(), QStringLiteral("5"));
    QTest::keyClick(Table().Editeur(), Qt::Key_Return);
    EXPECT_EQ(Cellule(4, 2), "3,5");

    // The type drop-down over column 2.
    ASSERT_TRUE(Va(2, 2));
    Table().edit(Table().currentIndex());
    auto* liste = qobject_cast<QComboBox*>(Table().Editeur());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->currentIndex(), 0);
    liste->setCurrentIndex(1);
    emit liste->activated(1);
    Attend();
    EXPECT_FALSE(doc->Document().Modele().Tir(1).Manuel);
    EXPECT_EQ(Cellule(2, 2), "Automatique");
    EXPECT_EQ(Cellule(3, 2), "3,5");

    // A letter is refused with the warning sound and never reaches the cell.
    ASSERT_TRUE(Va(1, 2));
    Table().setFocus();
    QTest::keyClicks(&Table(), QStringLiteral("x"));
    EXPECT_FALSE(sons.joues.empty());

    // A refused channel restores its cell.
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("700"));
    EXPECT_EQ(Cellule(1, 2), "12");
    EXPECT_NE(messages.Dernier().find("700"), std::string::npos);
    EXPECT_EQ(doc->Document().Modele().Tir(1).Voie, 12);

    // Undo and redo through the commands.
    ASSERT_TRUE(fenetre->Commande(Action::Annuler)->isEnabled());
    fenetre->Commande(Action::Annuler)->trigger();
    EXPECT_EQ(doc->Document().Modele().Tir(1).Voie, 12); // the refused edit took the snapshot
    fenetre->Commande(Action::Refaire)->trigger();
    EXPECT_EQ(Cellule(1, 2), "12");
}

TEST_F(Application, UndoAndRedoOfATypedDelay)
{
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_TRUE(Va(1, 2));
    ASSERT_TRUE(Va(3, 2));
    Tape(QStringLiteral("4"));
    EXPECT_EQ(Cellule(4, 2), "4");
    EXPECT_EQ(fenetre->Commande(Action::Annuler)->toolTip(), QStringLiteral("Défaire : retard du tir 1"));
    EXPECT_EQ(fenetre->Commande(Action::Annuler)->statusTip(), QStringLiteral("Défaire : retard du tir 1"));
    EXPECT_EQ(fenetre->Commande(Action::Annuler)->text(), QStringLiteral("&Défaire")) << "the caption stays";
    fenetre->Commande(Action::Annuler)->trigger();
    EXPECT_EQ(Cellule(4, 2), "0");
    // The shot appended on reaching the entry row is the step before.
    EXPECT_TRUE(fenetre->Commande(Action::Annuler)->isEnabled());
    EXPECT_EQ(fenetre->Commande(Action::Annuler)->toolTip(), QStringLiteral("Défaire : ajout du tir 1"));
    EXPECT_TRUE(fenetre->Commande(Action::Refaire)->isEnabled());
    EXPECT_EQ(fenetre->Commande(Action::Refaire)->toolTip(), QStringLiteral("Refaire : retard du tir 1"));
    fenetre->Commande(Action::Annuler)->trigger();
    EXPECT_EQ(doc->Document().Modele().GetNbTirs(), 1u);
    EXPECT_FALSE(fenetre->Commande(Action::Annuler)->isEnabled());
    fenetre->Commande(Action::Refaire)->trigger();
    fenetre->Commande(Action::Refaire)->trigger();
    EXPECT_EQ(Cellule(4, 2), "4");
    EXPECT_NEAR(doc->Document().Modele().Tir(1).RetardAbsolu, 4.0, 1e-9);
    EXPECT_FALSE(fenetre->Commande(Action::Refaire)->isEnabled());
}

TEST_F(Application, SaveAndReopen)
{
    FenetreDocument* doc = fenetre->FileNew();
    doc->ChampTitre()->setFocus();
    QTest::keyClicks(doc->ChampTitre(), QStringLiteral("Bal du 14"));
    ASSERT_TRUE(Va(1, 2));
    ASSERT_TRUE(Va(6, 2));
    Tape(QStringLiteral("Bombe \u00e9toil\u00e9e; 75"));

    // Save proposes the show name; the chosen name gets its file.
    dialogues.reponses.push_back(Chemin("bal.tir"));
    fenetre->Commande(Action::Enregistrer)->trigger();
    EXPECT_EQ(dialogues.propositions.value(0), "Bal du 14");
    EXPECT_FALSE(doc->Document().FichierModifie());
    EXPECT_EQ(doc->Document().Caption(), "bal");
    EXPECT_TRUE(Contenu(Chemin("bal.tir")).contains("Bombe \xE9toil\xE9" "e; 75"));

    FenetreDocument* relu = fenetre->OuvreFichier(Chemin("bal"));
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->ChampTitre()->text(), "Bal du 14");
    EXPECT_EQ(Cellule(6, 2), QString::fromUtf8("Bombe \u00e9toil\u00e9e; 75"));
    EXPECT_EQ(fenetre->Documents().size(), 2u);

    // Save as over an existing file asks first; Cancel changes nothing.
    dialogues.reponses.push_back(Chemin("bal.tir"));
    messages.reponses.push_back(Reponse::Annuler);
    fenetre->Commande(Action::EnregistrerSous)->trigger();
    EXPECT_NE(messages.Dernier().find("existe déjà"), std::string::npos);
    EXPECT_FALSE(QFile::exists(Chemin("bal.Bak")));
    // A cancelled dialog leaves the document without a file name.
    fenetre->Commande(Action::EnregistrerSous)->trigger();
    EXPECT_TRUE(relu->Document().NomFichier().empty());
}

TEST_F(Application, OpeningMissingAndBrokenFiles)
{
    messages.reponses.push_back(Reponse::Non);
    EXPECT_EQ(fenetre->OuvreFichier(Chemin("absent")), nullptr);
    EXPECT_NE(messages.Dernier().find("absent.tir"), std::string::npos);
    EXPECT_TRUE(fenetre->Documents().empty());

    QFile casse(Chemin("casse.tir"));
    ASSERT_TRUE(casse.open(QIODevice::WriteOnly));
    casse.write("VersionFichier ; 3\nTypeAppareil ; Zentora\n");
    casse.close();
    EXPECT_EQ(fenetre->OuvreFichier(Chemin("casse.tir")), nullptr);
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));
    EXPECT_TRUE(AttendQue([&] { return !fenetre->Commande(Action::Enregistrer)->isEnabled(); }));

    // With two shows open, the refused file hands back to the one that was
    // active, not to the first one opened.
    fenetre->FileNew();
    FenetreDocument* active = fenetre->FileNew();
    EXPECT_EQ(fenetre->OuvreFichier(Chemin("casse.tir")), nullptr);
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().size() == 2u; }));
    EXPECT_TRUE(AttendQue([&] { return fenetre->DocumentActif() == active; }));
}

TEST_F(Application, ClosingAsksAndCancelKeepsTheDocument)
{
    FenetreDocument* doc = fenetre->FileNew();
    doc->Document().TableauOnChange();
    messages.reponses.push_back(Reponse::Annuler);
    fenetre->Commande(Action::Fermer)->trigger();
    ASSERT_TRUE(AttendQue([&] { return !messages.affiches.empty(); }));
    ASSERT_EQ(fenetre->Documents().size(), 1u);
    EXPECT_EQ(messages.Dernier(), "Voulez-vous sauvegarder le fichier NONAME1 ?");

    messages.reponses.push_back(Reponse::Non);
    fenetre->Commande(Action::Fermer)->trigger();
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));
    EXPECT_TRUE(AttendQue([&] { return !fenetre->Commande(Action::Transfert)->isEnabled(); }));

    // Yes saves, then closes.
    FenetreDocument* autre = fenetre->FileNew();
    autre->Document().TableauOnChange();
    messages.reponses.push_back(Reponse::Oui);
    dialogues.reponses.push_back(Chemin("garde.tir"));
    fenetre->Commande(Action::Fermer)->trigger();
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));
    EXPECT_TRUE(QFile::exists(Chemin("garde.tir")));
}

TEST_F(Application, ExitWithTwoModifiedDocumentsAsksForEach)
{
    fenetre->FileNew()->Document().TableauOnChange();
    fenetre->FileNew()->Document().TableauOnChange();
    messages.reponses = {Reponse::Non, Reponse::Annuler};
    fenetre->close();
    EXPECT_TRUE(AttendQue([&] { return messages.affiches.size() == 2 && fenetre->Documents().size() == 1; }));
    Attend(); // the main window handles the cancel answer, queued, before the next exit
    EXPECT_EQ(fenetre->Documents().size(), 1u);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(messages.affiches.size(), 2u);

    messages.reponses = {Reponse::Non};
    fenetre->close();
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().empty() && !fenetre->isVisible(); }));
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(Application, NewDocumentNamesCountTheOpenOnes)
{
    fenetre->FileNew();
    fenetre->FileNew();
    fenetre->Zone()->subWindowList().first()->close();
    EXPECT_TRUE(AttendQue([&] { return fenetre->Zone()->subWindowList().size() == 1; }));
    EXPECT_EQ(fenetre->FileNew()->windowTitle(), "NONAME2");
}

TEST_F(Application, LanguageSwitchRewritesMenusDocumentsAndConfiguration)
{
    FenetreDocument* doc = fenetre->FileNew();
    // Qt's own texts (standard buttons, dialogs) follow the language too.
    const auto boutonOui = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
    EXPECT_EQ(boutonOui(), "&Oui");
    fenetre->ItemLangue(Anglais)->trigger();
    EXPECT_EQ(boutonOui(), "&Yes");
    EXPECT_EQ(fenetre->Commande(Action::Ouvrir)->text(), "&Open...");
    EXPECT_EQ(fenetre->menuBar()->actions().first()->text(), "&File");
    EXPECT_TRUE(fenetre->ItemLangue(Anglais)->isChecked());
    EXPECT_EQ(doc->Onglets()->tabText(0), "Time");
    EXPECT_EQ(Table().Modele()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8(" Way n\u00b0 "));
    EXPECT_EQ(Contenu(Chemin("ZentoraV1.CFG")), QByteArray("Langue=1;\n\r"));
    EXPECT_EQ(LitLangue(Chemin("ZentoraV1.CFG").toStdString()), 1);

    fenetre->ItemLangue(Francais)->trigger();
    EXPECT_EQ(boutonOui(), "&Oui");
    EXPECT_EQ(Contenu(Chemin("ZentoraV1.CFG")), QByteArray("Langue=0;\n\r"));
    EXPECT_EQ(doc->Onglets()->tabText(0), "Temps ");
    const auto avant = messages.affiches.size();
    fenetre->ItemLangue(Francais)->trigger(); // the language already chosen: nothing
    EXPECT_EQ(messages.affiches.size(), avant);
}

TEST_F(Application, VerificationListAndTransferGate)
{
    QDir().mkpath(Captures());
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_TRUE(Va(1, 2));
    // The list dialog is modal: read it, then close it as the user would.
    QStringList lignes;
    QuandModal<DialogueListe>([&lignes](DialogueListe& dialogue) {
        for (int i = 0; i < dialogue.Liste()->count(); ++i)
            lignes << dialogue.Liste()->item(i)->text();
        dialogue.grab().save(Captures() + "/verification-fr.png");
        dialogue.reject();
    });
    fenetre->Commande(Action::Transfert)->trigger(); // no name: one error, blocked
    EXPECT_EQ(lignes, QStringList{QString::fromUtf8("Nom Programme ERREUR : Vous n'avez pas saisi de nom pour le "
                                                    "programme en mémoire, vous devez en saisir un.")});
    EXPECT_NE(messages.Dernier().find("Il y a 1 Erreur(s)"), std::string::npos);
    EXPECT_EQ(doc->Document().ListeErreurs().size(), 1u);
}

TEST_F(Application, Screenshots)
{
    QDir().mkpath(Captures());
    // A second main window opens the sample too (its start-up is timed in bench/ui/demarrage_bench.cpp).
    RacineTest autreMonde;
    MessagesScriptes& m = autreMonde.messages;
    DialoguesScriptes d;
    {
        FenetrePrincipale autre(autreMonde.racine, d);
        autre.show();
        QApplication::processEvents();
        ASSERT_NE(autre.OuvreFichier(Racine() + "/examples/feu-du-port.tir"), nullptr) << m.Dernier();
        QApplication::processEvents();
    }

    ASSERT_NE(fenetre->OuvreFichier(Racine() + "/examples/feu-du-port.tir"), nullptr) << messages.Dernier();
    fenetre->resize(1200, 760);
    Attend();
    ASSERT_TRUE(fenetre->grab().save(Captures() + "/main-fr.png"));
    fenetre->ItemLangue(Anglais)->trigger();
    Attend();
    ASSERT_TRUE(fenetre->grab().save(Captures() + "/main-en.png"));
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
}

TEST_F(Application, AboutBoxShowsTheVersion)
{
    QDir().mkpath(Captures());
    QString version, licence;
    QuandModal<BoiteAPropos>([&version, &licence](BoiteAPropos& boite) {
        if (auto* label = boite.findChild<QLabel*>(QStringLiteral("LabelVersion")))
            version = label->text();
        if (auto* label = boite.findChild<QLabel*>(QStringLiteral("LabelLicence")))
            licence = label->text();
        boite.grab().save(Captures() + "/a-propos-fr.png");
        boite.accept();
    });
    fenetre->Commande(Action::APropos)->trigger();
    EXPECT_EQ(version, "Version 3.6.7.68");
    EXPECT_TRUE(licence.contains(QStringLiteral("GNU GPL version 3 ou ult\u00e9rieure"))) << licence.toStdString();
}

// F1 opens the guide of the interface's language inside the program, with
// its pictures, beside the window rather than in front of it.
TEST_F(Application, F1OpensTheUserGuideInTheInterfacesLanguage)
{
    for (const auto& [langue, titre] : {std::pair{Francais, QStringLiteral("Zentora Suite : guide de l'utilisateur")},
                                        std::pair{Anglais, QStringLiteral("Zentora Suite: user guide")}}) {
        fenetre->ItemLangue(langue)->trigger();
        // The key goes to the main window, active again once a guide closed.
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QTest::keyClick(fenetre.get(), Qt::Key_F1);
        FenetreGuide* guide = nullptr;
        ASSERT_TRUE(AttendQue([&] { return (guide = fenetre->findChild<FenetreGuide*>()) != nullptr && guide->isVisible(); }));
        EXPECT_FALSE(guide->isModal());
        QTextBrowser* pages = guide->Navigateur();
        EXPECT_EQ(pages->documentTitle(), titre);
        // The pictures are found beside the page.
        const QVariant image = pages->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/salve.png")));
        // Drawn from a picture, or the file's bytes not yet decoded.
        const QImage lue = image.typeId() == QMetaType::QPixmap  ? image.value<QPixmap>().toImage()
                           : image.typeId() == QMetaType::QImage ? image.value<QImage>()
                                                                 : QImage::fromData(image.toByteArray());
        EXPECT_FALSE(lue.isNull()) << image.typeName();
        guide->grab().save(Captures() + (langue == Francais ? "/guide-fr.png" : "/guide-en.png"));
        guide->close();
        ASSERT_TRUE(AttendQue([&] { return fenetre->findChild<FenetreGuide*>() == nullptr; }));
    }
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
}

TEST_F(Application, TabPassesTheComputedTimeColumnAndClicksCannotEnterIt)
{
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("12"));
    ASSERT_TRUE(Va(4, 2));
    Tape(QStringLiteral("3"));
    // From the absolute time, Tab lands on the description, with its editor.
    EXPECT_EQ(Table().Table().Col(), 6);
    ASSERT_NE(Table().Editeur(), nullptr);
    Touches(Table().Editeur(), QStringLiteral("Bouquet"));
    QTest::keyClick(Table().Editeur(), Qt::Key_Return);
    Attend();
    EXPECT_EQ(doc->Document().Modele().GetDescription(1), "Bouquet");

    // A click on h:mm:ss,d selects its row, and what is typed next reaches
    // no cell: never a delay nor a description.
    ASSERT_TRUE(Va(3, 2));
    const QRect hms = Table().visualRect(Table().Modele()->index(1, 4));
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, hms.center());
    Attend();
    EXPECT_EQ(Table().Table().Col(), 5);
    EXPECT_EQ(Table().Table().Row(), 2);
    EXPECT_FALSE(Table().Modele()->flags(Table().Modele()->index(1, 4)) & Qt::ItemIsEnabled);
    Touches(&Table(), QStringLiteral("1:30"));
    QTest::keyClick(&Table(), Qt::Key_Return);
    Attend();
    EXPECT_EQ(Table().Editeur(), nullptr);
    EXPECT_DOUBLE_EQ(doc->Document().Modele().GetRetardAbsolu(1), 3.0);
    EXPECT_EQ(doc->Document().Modele().GetDescription(1), "Bouquet");
}

// The grids push their changes to the views: what the logic changes while
// the user types in a cell shows at once, and the editor stays open with its
// text and caret where they were.
TEST_F(Application, AChangePushedWhileACellIsEditedLeavesTheEditorAlone)
{
    FenetreDocument* doc = fenetre->FileNew();
    TTabGestTempsTirZent& logique = doc->Document().TableTemps();
    CQ52& programme = doc->Document().Modele();
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("12"));
    ASSERT_TRUE(Va(6, 2));
    Table().setFocus();
    Touches(&Table(), QStringLiteral("q"));
    QPointer<QWidget> editeur = Table().Editeur();
    ASSERT_NE(editeur, nullptr);
    Touches(editeur, QStringLiteral("uet"));

    // A shot appended and another retimed by the logic, no view refreshed by hand.
    const int lignes = Table().model()->rowCount();
    ASSERT_EQ(programme.CreerTirComplet(2, 20, false, false), Succes);
    logique.ActulaiserAffichage();
    ASSERT_EQ(logique.ChangementRetardAbsolu(2, 7.0, false), Succes);
    EXPECT_EQ(Table().model()->rowCount(), lignes + 1);
    EXPECT_EQ(Table().model()->index(2, 3).data().toString(), "7");
    ASSERT_FALSE(editeur.isNull());
    EXPECT_EQ(Table().Editeur(), editeur.data());

    // Keys typed at the start of the text stay there: a push of the edited
    // cell itself must not rewrite the editor nor move its caret.
    QTest::keyClick(editeur, Qt::Key_Home);
    Touches(editeur, QStringLiteral("Bo"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(editeur.data())->text(), "Boquet");
    QTest::keyClick(editeur, Qt::Key_Return);
    Attend();
    EXPECT_EQ(programme.GetDescription(1), "Boquet");
    EXPECT_EQ(Table().model()->index(1, 5).data().toString(), "Boquet");
    EXPECT_NEAR(programme.GetRetardAbsolu(2), 7.0, 1e-9);
}

TEST_F(Application, AModifiedShowSaysSoAndEachShortcutHasOneOwner)
{
    FenetreDocument* doc = fenetre->FileNew();
    QMdiSubWindow* sous = fenetre->Zone()->subWindowList().first();
    ASSERT_TRUE(sous->isMaximized());
    EXPECT_FALSE(sous->isWindowModified());
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("12"));
    EXPECT_TRUE(sous->isWindowModified());
    dialogues.reponses.push_back(Chemin("marque.tir"));
    fenetre->Commande(Action::Enregistrer)->trigger();
    EXPECT_FALSE(sous->isWindowModified());
    EXPECT_EQ(doc->Document().NomFichier(), Chemin("marque.tir").toStdString());

    // One owner for each shortcut, the sub-window's own menu included: the
    // frame's Close has Ctrl+W.
    QMap<QString, QStringList> proprietaires;
    QList<QAction*> actions = fenetre->findChildren<QAction*>();
    actions += sous->systemMenu()->actions();
    for (QAction* action : actions)
        for (const QKeySequence& touches : action->shortcuts())
            proprietaires[touches.toString()] << action->text();
    for (auto it = proprietaires.cbegin(); it != proprietaires.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toStdString() << ": " << it.value().join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(proprietaires.value(QStringLiteral("Ctrl+W")), QStringList{fenetre->Commande(Action::Fermer)->text()});
    fenetre->Commande(Action::Fermer)->trigger();
    EXPECT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));
}

TEST_F(Application, AfterAMessageBoxTheCaretIsBackInTheShowThatRaisedIt)
{
    FenetreDocument* autre = fenetre->FileNew();
    FenetreDocument* doc = fenetre->FileNew();
    QApplication::setActiveWindow(fenetre.get());
    ASSERT_EQ(fenetre->DocumentActif(), doc);
    ASSERT_TRUE(Va(1, 2));
    Table().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &Table());

    // A real box; while it shows, the other show gets activated with the
    // caret in its Version field, as the window system did.
    QtMessages boites(fenetre.get());
    QuandModal<QMessageBox>([&](QMessageBox& boite) {
        fenetre->Zone()->setActiveSubWindow(fenetre->Zone()->subWindowList().first());
        autre->ChampVersion()->setFocus();
        boite.button(QMessageBox::Ok)->click();
    });
    boites.Affiche(GenreMessage::Avertissement, "La voie 700 n'existe pas.", Boutons::Ok);
    EXPECT_EQ(fenetre->DocumentActif(), doc);
    // The window's own focus: what takes the keys once it is active again.
    EXPECT_EQ(fenetre->focusWidget(), &Table());
}

TEST_F(Application, TheDocumentWindowShrinksAndKeepsItsFieldsReachable)
{
    FenetreDocument* doc = fenetre->FileNew();
    QMdiSubWindow* sous = fenetre->Zone()->subWindowList().first();
    sous->showNormal();
    sous->resize(420, 380);
    Attend();
    // Smaller than the header's natural width: the header scrolls sideways.
    EXPECT_LE(sous->width(), 460);
    EXPECT_TRUE(doc->ZoneEnTete()->horizontalScrollBar()->isVisible());
    doc->ZoneEnTete()->ensureWidgetVisible(doc->ChampSecours(3));
    Attend();
    const QRect visible = doc->ZoneEnTete()->viewport()->rect();
    const QPoint champ = doc->ChampSecours(3)->mapTo(doc->ZoneEnTete()->viewport(), QPoint(0, 0));
    EXPECT_TRUE(visible.contains(QRect(champ, doc->ChampSecours(3)->size()))) << champ.x();
    // Each pair of arrows stays right beside its field.
    for (int k = 0; k < 4; ++k) {
        const QPoint droite = doc->ChampSecours(k)->mapTo(doc, QPoint(doc->ChampSecours(k)->width(), 0));
        const QPoint fleche = doc->FlecheHaut(k)->mapTo(doc, QPoint(0, 0));
        EXPECT_LE(std::abs(fleche.x() - droite.x()), 4) << k;
        EXPECT_LE(std::abs(fleche.y() - droite.y()), 4) << k;
    }
    // At least ten rows of the table stay visible.
    EXPECT_GE(Table().viewport()->height(), 10 * Table().verticalHeader()->defaultSectionSize());
}

TEST_F(Application, ClosingOneShowWithNoKeepsTheOthers)
{
    FenetreDocument* garde = fenetre->FileNew();
    QTest::keyClicks(garde->ChampTitre(), QStringLiteral("Garde"));
    fenetre->FileNew()->Document().TableauOnChange();
    messages.reponses.push_back(Reponse::Non);
    fenetre->Commande(Action::Fermer)->trigger();
    ASSERT_TRUE(AttendQue([&] { return fenetre->Documents().size() == 1u; }));
    EXPECT_EQ(fenetre->Documents().front(), garde);
    EXPECT_EQ(garde->Document().Titre(), "Garde");
    // It stays maximised, as every show opens.
    EXPECT_TRUE(AttendQue([&] { return fenetre->Zone()->subWindowList().first()->isMaximized(); }));

    // A refused file, acknowledged, leaves the show open and usable too.
    QFile casse(Chemin("casse.tir"));
    ASSERT_TRUE(casse.open(QIODevice::WriteOnly));
    casse.write("VersionFichier ; 3\n");
    casse.close();
    EXPECT_EQ(fenetre->OuvreFichier(Chemin("casse.tir")), nullptr);
    Attend();
    ASSERT_EQ(fenetre->Documents().size(), 1u);
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("5"));
    EXPECT_EQ(garde->Document().Modele().Tir(1).Voie, 5);
}

TEST_F(Application, AShowInAFolderWithAccentsSavesAndOpens)
{
    const QString dossierAccents = Chemin(QStringLiteral("Téléchargements"));
    ASSERT_TRUE(QDir().mkpath(dossierAccents));
    const QString chemin = dossierAccents + QStringLiteral("/Feu d'été.tir");
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("12"));
    dialogues.reponses.push_back(chemin);
    fenetre->Commande(Action::EnregistrerSous)->trigger();
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
    ASSERT_TRUE(QFile::exists(chemin));
    EXPECT_EQ(doc->Document().NomFichier(), QFile::encodeName(chemin).toStdString());
    fenetre->Commande(Action::Fermer)->trigger();
    ASSERT_TRUE(AttendQue([&] { return fenetre->Documents().empty(); }));

    dialogues.reponses.push_back(chemin);
    fenetre->Commande(Action::Ouvrir)->trigger();
    ASSERT_TRUE(AttendQue([&] { return fenetre->Documents().size() == 1u; }));
    EXPECT_EQ(fenetre->Documents().front()->Document().Modele().Tir(1).Voie, 12);
    EXPECT_EQ(fenetre->Zone()->subWindowList().first()->windowTitle(), QStringLiteral("Feu d'été[*]"));
}

TEST_F(Application, InAShortWindowTheHeaderScrollsAwayWholeAndTenRowsShow)
{
    FenetreDocument* doc = fenetre->FileNew();
    fenetre->resize(640, 400);
    Attend();
    QScrollArea* document = doc->ZoneDocument();
    // The header is never cut: its area is as tall as its fields.
    EXPECT_GE(doc->ZoneEnTete()->viewport()->height(), doc->ZoneEnTete()->widget()->height());
    const auto visible = [document](QWidget* w) {
        const QRect r(w->mapTo(document->viewport(), QPoint(0, 0)), w->size());
        return document->viewport()->rect().contains(r);
    };
    // The document fits the window: nothing hides under the frame's edge.
    EXPECT_LE(doc->height(), fenetre->Zone()->viewport()->height());
    // In the table: ten whole rows on screen, below the tabs.
    Table().setFocus();
    Attend();
    EXPECT_GE(Table().viewport()->height(), 10 * Table().verticalHeader()->defaultSectionSize());
    EXPECT_TRUE(visible(Table().viewport()));
    EXPECT_TRUE(visible(doc->Onglets()));
    // Back in a backup field: the header comes back into view, whole.
    doc->ChampSecours(3)->setFocus();
    Attend();
    EXPECT_TRUE(visible(doc->ChampSecours(0)));
    EXPECT_TRUE(visible(doc->ChampTitre()));
}

namespace {

int fermeturesEnTrop = 0;
QtMessageHandler gestionnaireQt = nullptr;

void CompteFermeturesEnTrop(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (message.contains(QStringLiteral("closeEditor called with an editor that does not belong")))
        ++fermeturesEnTrop;
    gestionnaireQt(type, contexte, message);
}

} // namespace

// Picking a type pushes the row to the view, which closes the list: the
// list's own close must not close it a second time.
TEST_F(Application, PickingATypeClosesTheDropDownOnce)
{
    FenetreDocument* doc = fenetre->FileNew();
    ASSERT_TRUE(Va(1, 2));
    Tape(QStringLiteral("12"));
    fermeturesEnTrop = 0;
    gestionnaireQt = qInstallMessageHandler(CompteFermeturesEnTrop);
    for (int choix : {1, 0}) {
        ASSERT_TRUE(Va(2, 2));
        Table().edit(Table().currentIndex());
        QPointer<QComboBox> liste = qobject_cast<QComboBox*>(Table().Editeur());
        ASSERT_NE(liste, nullptr);
        liste->setCurrentIndex(choix);
        emit liste->activated(choix);
        Attend();
        EXPECT_TRUE(AttendQue([&] { return liste.isNull(); })) << "the list stays open";
        EXPECT_EQ(doc->Document().Modele().Tir(1).Manuel, choix == 0);
    }
    qInstallMessageHandler(gestionnaireQt);
    EXPECT_EQ(fermeturesEnTrop, 0);
}
