// The rehearsal pane beside the timeline, driven with the keys and the
// mouse as a user does, on a clock the test sets through the document.
#include "Application.h"

#include "support/HorlogeFixe.h"
#include "ui/qt/ligne/PanneauRepetition.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>

namespace {

using namespace Zent;
using namespace ZentTest;

// On the box itself: a check box takes clicks on its box and text only.
QPoint SurLaCase(const QCheckBox& c) { return {8, c.height() / 2}; }

const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

TEST_F(Application, TheRehearsalPaneTakesEnterAndTFromTheTimelineAndItselfOnly)
{
    ASSERT_TRUE(QFile::copy(Exemple, Chemin("port.tir")));
    FenetreDocument* doc = fenetre->OuvreFichier(Chemin("port.tir"));
    ASSERT_NE(doc, nullptr);
    TFenetreEnfant& d = doc->Document();
    VueLigneTemps& vue = doc->LigneTemps();
    PanneauRepetition& panneau = doc->Repetition();
    EXPECT_EQ(panneau.parentWidget(), vue.parentWidget()) << "beside the timeline";
    EXPECT_NE(qobject_cast<QSplitter*>(panneau.parentWidget()), nullptr);
    ASSERT_TRUE(AttendQue([&] { return panneau.isVisible() && vue.isVisible(); }));
    auto* prochain = panneau.findChild<QLabel*>(QStringLiteral("prochainAppui"));
    auto* decompte = panneau.findChild<QLabel*>(QStringLiteral("decompte"));
    auto* operateur = panneau.findChild<QCheckBox*>(QStringLiteral("modeOperateur"));
    auto* insertion = panneau.findChild<QCheckBox*>(QStringLiteral("modeInsertion"));
    auto* tableau = panneau.findChild<QTableWidget*>(QStringLiteral("tableauAppuis"));
    ASSERT_TRUE(prochain && decompte && operateur && insertion && tableau);
    // The window's own playback is there from the start: the next press shows at once.
    EXPECT_TRUE(prochain->text().startsWith(QStringLiteral("Prochain appui"))) << prochain->text().toStdString();

    HorlogeFixe horloge;
    d.SetLecture(&horloge);
    // The pane's timer reads the clock until the window goes: never a dangling one.
    struct Remise {
        TFenetreEnfant& d;
        ~Remise() { d.SetLecture(nullptr); }
    } remise{d};
    horloge.JoueA(5.04);
    ASSERT_TRUE(AttendQue([&] { return prochain->text() == QStringLiteral("Prochain appui : tir 7 à 10"); }))
        << prochain->text().toStdString();
    EXPECT_EQ(decompte->text(), QStringLiteral("5,0 s"));

    // T in the timeline: the press of shot 7 goes where the music is.
    vue.setFocus();
    QTest::keyClick(&vue, Qt::Key_T);
    EXPECT_EQ(d.GetSpectacle().Plan.Appuis, (std::vector<AppuiPlan>{{7, 5.0}}));
    EXPECT_EQ(d.GetHistorique().NomAnnulation().Fr, "appui du tir 7");
    EXPECT_TRUE(d.FichierModifie());
    EXPECT_DOUBLE_EQ(vue.Logique().Temps().TempsTir(8), 5.5) << "the timeline follows";

    // T and Enter typed in the table are the table's.
    const auto etapes = d.GetHistorique().NbEtapes();
    ASSERT_TRUE(Va(6, 3));
    Tape(QStringLiteral("T"), Qt::Key_Return);
    EXPECT_EQ(d.GetSpectacle().Plan.Appuis, (std::vector<AppuiPlan>{{7, 5.0}}));
    EXPECT_NE(d.Modele().GetDescription(2).find('T'), std::string::npos) << "the letter went into the description";
    EXPECT_EQ(d.GetHistorique().NbEtapes(), etapes + 1) << "the description's step only";

    // Operator mode: after a click on the switch the keys go to the pane.
    QTest::mouseClick(operateur, Qt::LeftButton, {}, SurLaCase(*operateur));
    ASSERT_TRUE(panneau.Logique().ModeOperateur());
    EXPECT_EQ(QApplication::focusWidget(), &panneau);
    vue.setFocus();
    horloge.JoueA(0.3);
    QTest::keyClick(&vue, Qt::Key_Return);
    ASSERT_EQ(panneau.Logique().Appuis().size(), 1u);
    EXPECT_EQ(tableau->rowCount(), 1);
    EXPECT_EQ(tableau->item(0, 3)->text(), QStringLiteral("+0,3"));

    horloge.JoueA(4.8);
    Table().setFocus();
    QTest::keyClick(&Table(), Qt::Key_Return);
    EXPECT_EQ(panneau.Logique().Appuis().size(), 1u) << "Enter in the table fires nothing";

    // The pane's own focus: the keypad's Enter fires too.
    panneau.setFocus();
    QTest::keyClick(&panneau, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(panneau.Logique().Appuis().size(), 2u);
    EXPECT_EQ(tableau->rowCount(), 2);
    EXPECT_EQ(tableau->item(1, 0)->text(), QStringLiteral("7"));
    EXPECT_EQ(tableau->item(1, 3)->text(), QStringLiteral("-0,2"));
    EXPECT_EQ(tableau->item(1, 4)->text(), QStringLiteral("en avance"));
    EXPECT_EQ(tableau->horizontalHeaderItem(3)->text(), QStringLiteral("Écart (s)"));
    EXPECT_TRUE(vue.Logique().Allumes().at(7)) << "shot 7 fired at its press";

    // Insert mode: T adds a manual shot after the running sequence.
    QTest::mouseClick(insertion, Qt::LeftButton, {}, SurLaCase(*insertion));
    ASSERT_TRUE(panneau.Logique().ModeInsertion());
    const auto tirs = d.Modele().GetNbTirs();
    horloge.JoueA(7.0);
    QTest::keyClick(&panneau, Qt::Key_T);
    ASSERT_EQ(d.Modele().GetNbTirs(), tirs + 1);
    EXPECT_TRUE(d.Modele().Tir(13).Manuel) << "after shot 12, the last of shot 7's sequence";
    EXPECT_EQ(VersQt(d.GetHistorique().NomAnnulation().Fr), QStringLiteral("insertion d'un tir après le tir 12"));

    fenetre->Commande(Action::Annuler)->trigger();
    EXPECT_EQ(d.Modele().GetNbTirs(), tirs);
    doc->grab().toImage().save(Captures() + "/repetition.png");

    doc->AppliqueLangue(Anglais);
    EXPECT_EQ(operateur->text(), QStringLiteral("Operator mode (Enter fires)"));
    EXPECT_EQ(tableau->horizontalHeaderItem(4)->text(), QStringLiteral("Early or late"));
}

} // namespace
