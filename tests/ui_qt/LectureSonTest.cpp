// Playback from the timeline against a real sound server with a null
// output, or with no server: the playhead advances either way, on the
// device's played position or on the silent clock, which the bar says.
// Run through serveur-son.sh, which tells which one to expect.
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/Scripts.h"
#include "support/SonsGeneres.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/TextesLecture.h"
#include "ui/qt/Qt1252.h"
#include "ui/qt/ligne/BarreLecture.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace Zent;

// Polls the condition every 10 ms while letting Qt process events, so playback timers keep
// running. With the default of 20 s that is up to 2000 polls. The condition is checked once more
// at the end, so a change during the last wait still counts.
bool Attend(const std::function<bool()>& condition, int secondes = 20)
{
    for (int i = 0; i < secondes * 100 && !condition(); ++i)
        QTest::qWait(10);
    return condition();
}

class LectureSon : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray attendu = qgetenv("ZENTORA_SON_ATTENDU");
        // A missing or unexpected value fails the test at set-up, so these tests only run with the
        // script's promise of a server or of none.
        ASSERT_TRUE(attendu == "appareil" || attendu == "silence") << "run through tests/ui_qt/serveur-son.sh";
        // Picks which of the two sets of expectations below applies.
        avecAppareil = attendu == "appareil";
        // Four seconds of clicks, every half second.
        std::vector<float> clics(4 * 44100, 0.0f);
        // Eight clicks, one every 22050 samples (half a second at 44100 Hz), each 400 samples of
        // sine at 0.5 amplitude. The last one ends at sample 7 * 22050 + 399 = 154749, inside the
        // 176400 samples of four seconds.
        for (int k = 0; k < 8; ++k)
            for (int i = 0; i < 400; ++i)
                clics[static_cast<std::size_t>(k * 22050 + i)] = 0.5f * static_cast<float>(std::sin(i * 0.2));
        // Written in the same temporary folder as the show's file name given below, under the name
        // the plan's music path uses.
        ASSERT_TRUE(ZentTest::EcritSon(dossier.Chemin("musique.wav"), ZentTest::SonWav, 44100, 1, clics));
        // Three shots: a manual one at 0, then two automatic ones a second apart; shots 1 and 2
        // make the selection the loop test needs.
        ZentTest::Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 1.0}, {2, false, 1.0}});
        doc.Rafraichit();
        doc.SetNomFichier(dossier.Chemin("feu.tir"));
        doc.GetSpectacle().Plan.Musique.Chemin = "musique.wav";
        doc.GetSpectacle().Plan.Musique.Decalage = 0.5;

        // The field, the timeline (taking the stretch) and the bar are all children of the window.
        // The field gives the keyboard somewhere other than the timeline to go.
        auto* colonne = new QVBoxLayout(&fenetre);
        champ = new QLineEdit(&fenetre);
        vue = new VueLigneTemps(doc, &fenetre);
        barre = new BarreLecture(doc, *vue, &fenetre);
        colonne->addWidget(champ);
        colonne->addWidget(vue, 1);
        colonne->addWidget(barre);
        fenetre.resize(900, 300);
        fenetre.show();
        // Focus and key clicks only reach a window that is shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        // The document and the bar share the same playback, so space on the timeline drives what
        // the bar shows.
        ASSERT_EQ(doc.Lecture(), &barre->Lecture());
    }
    void TearDown() override
    {
        // Qt deletes children in creation order, which would put the view first. The bar was built
        // on the view, so it goes first here.
        delete barre;
        delete vue;
    }
    // Space on the timeline, as a user with the timeline focused.
    void Espace()
    {
        vue->setFocus();
        QTest::keyClick(vue, Qt::Key_Space);
    }

    bool avecAppareil = false;
    ZentTest::DossierTemporaire dossier{"zentora-lecture"};
    ZentTest::MessagesScriptes messages;
    ZentTest::SonsScriptes sons;
    TFenetreEnfant doc{messages, sons, ',', nullptr};
    // Declared after the document, so the window and its widgets are destroyed before it.
    QWidget fenetre;
    QLineEdit* champ = nullptr;
    VueLigneTemps* vue = nullptr;
    BarreLecture* barre = nullptr;
};

TEST_F(LectureSon, SpaceOnTheTimelinePlaysAndThePlayheadAdvances)
{
    Ligne::LectureSpectacle& lecture = barre->Lecture();
    Espace();
    ASSERT_TRUE(lecture.EnLecture());
    // While playing, the button offers Pause.
    EXPECT_EQ(barre->BoutonLecture()->text(), VersQt(Ligne::BoutonPause.Selon(Francais)));
    if (avecAppareil) {
        EXPECT_FALSE(lecture.Muette()) << barre->Etat()->text().toStdString();
        EXPECT_TRUE(barre->Etat()->text().isEmpty());
    } else {
        EXPECT_EQ(lecture.Raison(), Ligne::RaisonSilence::SansSortie);
        EXPECT_EQ(barre->Etat()->text(), VersQt(Ligne::SilenceSansSortie.Selon(Francais)));
    }
    // The playhead must pass 0.3 s within 20 s on either clock.
    EXPECT_TRUE(Attend([&] { return lecture.Position() > 0.3; })) << lecture.Position();
    // Checked again after playing, so the silent or sounding state holds for the whole run and not
    // only at the start.
    EXPECT_EQ(lecture.Muette(), !avecAppareil);

    // Paused, the playhead holds.
    Espace();
    EXPECT_EQ(lecture.Etat(), Ligne::EtatLecture::Pause);
    const double arret = lecture.Position();
    QTest::qWait(150);
    // Exact equality: paused, the position must not move at all.
    EXPECT_EQ(lecture.Position(), arret);

    // Half speed from the bar: it goes on from there.
    barre->BoutonDemiVitesse()->click();
    EXPECT_TRUE(lecture.DemiVitesse());
    barre->BoutonLecture()->click();
    // At half speed, 0.1 s of show takes about 0.2 s of wall time.
    EXPECT_TRUE(Attend([&] { return lecture.Position() > arret + 0.1; })) << lecture.Position();
    EXPECT_EQ(lecture.Muette(), !avecAppareil);
    // A focused tool button would take the next space itself instead of letting it reach the
    // timeline.
    EXPECT_FALSE(barre->BoutonLecture()->hasFocus());
}

TEST_F(LectureSon, SpaceTypedElsewhereIsNotThePlaybacks)
{
    champ->setFocus();
    QTest::keyClick(champ, Qt::Key_Space);
    // The space goes into the field's text and never starts playback.
    EXPECT_EQ(champ->text(), QStringLiteral(" "));
    EXPECT_EQ(barre->Lecture().Etat(), Ligne::EtatLecture::Arret);
}

TEST_F(LectureSon, AClickOnTheRulerMovesThePlayhead)
{
    const Ligne::EchelleLigne& e = vue->Logique().Echelle();
    // The time under the middle of the trace. For example, a trace starting at 100 px and 800 px
    // wide gives x = 500.
    const double t = e.Temps(e.GaucheTrace() + e.LargeurTrace() / 2);
    // y = 5 lands on the ruler at the top of the view.
    QTest::mouseClick(vue, Qt::LeftButton, {}, QPoint(e.GaucheTrace() + e.LargeurTrace() / 2, 5));
    // Allowed to be off by one pixel's worth of seconds.
    EXPECT_NEAR(barre->Lecture().Position(), t, e.SecondesParPixel());
}

TEST_F(LectureSon, MusicThatCannotBeReadPlaysOnTheSilentClock)
{
    // Changed after set-up and before playing, so the start of playback tries the missing file.
    doc.GetSpectacle().Plan.Musique.Chemin = "absente.wav";
    Espace();
    Ligne::LectureSpectacle& lecture = barre->Lecture();
    ASSERT_TRUE(lecture.EnLecture());
    // With a device the cause is the unreadable music; with no server, the missing output comes
    // first.
    EXPECT_EQ(lecture.Raison(), avecAppareil ? Ligne::RaisonSilence::MusiqueIllisible : Ligne::RaisonSilence::SansSortie);
    EXPECT_FALSE(barre->Etat()->text().isEmpty());
    EXPECT_TRUE(Attend([&] { return lecture.Position() > 0.2; })) << lecture.Position();
}

TEST_F(LectureSon, TheLoopNeedsASelection)
{
    barre->BoutonBoucle()->click();
    EXPECT_FALSE(barre->BoutonBoucle()->isChecked());
    // Without a selection the loop is refused: the button stays unchecked and the bar says why.
    EXPECT_EQ(barre->Etat()->text(), VersQt(Ligne::BoucleSansSelection.Selon(Francais)));
    vue->Logique().Selectionne({1, 2});
    barre->BoutonBoucle()->click();
    EXPECT_TRUE(barre->BoutonBoucle()->isChecked());
    EXPECT_TRUE(barre->Lecture().Boucle());
    Espace();
    // Playback starts at the passage's beginning and stays within it.
    EXPECT_TRUE(Attend([&] { return barre->Lecture().Position() > barre->Lecture().DebutBoucle() + 0.2; }));
    // Still before the passage's end after more than 0.2 s of playing inside it.
    EXPECT_LT(barre->Lecture().Position(), barre->Lecture().FinBoucle());
}

} // namespace
