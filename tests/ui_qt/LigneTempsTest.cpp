// The timeline under the time table, driven with the mouse and the keys as
// a user does, checked in the saved file.
#include "Application.h"

#include "ui/core/ligne/ExportLigne.h"
#include "ui/core/ligne/TextesLecture.h"
#include "ui/qt/ligne/BarreLecture.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <QImage>

#include <QSplitter>

namespace {

using namespace Zent;
using namespace ZentTest;

// The example ships with the sources; the tests that save copy it first.
const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

QByteArray Contenu(const QString& chemin)
{
    // An open failure is not checked: the array then comes back empty, and the checks that print
    // the contents fail.
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST_F(Application, DraggingAShotInTheTimelineIsSaved)
{
    // Works on a copy, so saving does not change the example.
    ASSERT_TRUE(QFile::copy(Exemple, Chemin("port.tir")));
    FenetreDocument* doc = fenetre->OuvreFichier(Chemin("port.tir"));
    ASSERT_NE(doc, nullptr);
    VueLigneTemps& vue = doc->LigneTemps();
    EXPECT_NE(qobject_cast<QSplitter*>(vue.parentWidget()), nullptr) << "a split under the table, not a tab";
    // Waits until the view is laid out and wide enough for the pixel positions below to fall on
    // the trace.
    ASSERT_TRUE(AttendQue([&] { return vue.isVisible() && vue.width() > 300; }));
    Ligne::TLigneTemps& ligne = vue.Logique();

    // Zoomed in from the keyboard, back at the start.
    vue.setFocus();
    const double avant = ligne.Echelle().SecondesParPixel();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&vue, Qt::Key_Plus);
    // Three presses divide the scale by 8, halving each time, unless the minimum stops them. For
    // example, 0.04 s per pixel becomes 0.005.
    EXPECT_DOUBLE_EQ(ligne.Echelle().SecondesParPixel(), std::max(avant / 8, Ligne::EchelleLigne::SecondesParPixelMin));
    QTest::keyClick(&vue, Qt::Key_Home);
    // Home brings the visible start back to 0, so shot 3 at 4 s is on screen.
    EXPECT_EQ(ligne.Echelle().Debut(), 0.0);

    // Shot 3 (4 s) half a second later, alone: shot 4 (5.5 s) stays.
    std::size_t couloir = 0;
    // Finds the first lane holding a mark at exactly 4.0 s, where shot 3 fires.
    while (couloir < ligne.Disposition().Couloirs().size() &&
           ligne.Disposition().MarquesEntre(couloir, 4.0, 4.0).empty())
        ++couloir;
    ASSERT_LT(couloir, ligne.Disposition().Couloirs().size());
    // Built from the view's height and the lane count, to find the vertical middle of that lane.
    const Ligne::GeometrieLigne g{ligne.Echelle().Hauteur(), ligne.Disposition().Couloirs().size()};
    const QPoint depart(static_cast<int>(std::lround(ligne.Echelle().X(ligne.Temps().TempsTir(3)))),
                        g.HautCouloir(couloir) + g.HauteurCouloir() / 2);
    // Pixels for half a second; at 0.005 s per pixel that is 100 px.
    const int dx = static_cast<int>(std::lround(0.5 / ligne.Echelle().SecondesParPixel()));
    QTest::mousePress(&vue, Qt::LeftButton, {}, depart);
    // Four moves, a quarter of the way each, then the release at the full distance, as a hand
    // would drag.
    for (int pas = 1; pas <= 4; ++pas)
        QTest::mouseMove(&vue, depart + QPoint(dx * pas / 4, 0));
    QTest::mouseRelease(&vue, Qt::LeftButton, {}, depart + QPoint(dx, 0));
    // Row 4 holds shot 3.
    EXPECT_EQ(doc->Document().TableTemps().Row(), 4) << "the table selects the dragged shot";
    EXPECT_TRUE(doc->Document().FichierModifie());
    // Saved for a person to look at; nothing checks the image.
    QImage image = vue.grab().toImage();
    image.save(Captures() + "/ligne-temps.png");

    fenetre->Commande(Action::Enregistrer)->trigger();
    EXPECT_FALSE(doc->Document().FichierModifie());
    const QByteArray contenu = Contenu(Chemin("port.tir"));
    // Shot 3 moved from 4 to 4,5 s, while shot 4 still fires at 5,5 s: only the dragged shot
    // moved.
    EXPECT_TRUE(contenu.contains("\n3 ; 1 ; 4,5 ; Bombe 75 mm pivoine verte")) << contenu.toStdString();
    EXPECT_TRUE(contenu.contains("\n4 ; 1 ; 5,5 ; ")) << contenu.toStdString();

    // Undo takes the whole drag back.
    fenetre->Commande(Action::Annuler)->trigger();
    // One undo restores 4.0 s, even though the drag went through several mouse moves.
    EXPECT_DOUBLE_EQ(doc->Document().Modele().Tir(3).RetardAbsolu, 4.0);
}

} // namespace

namespace {

using namespace Zent;
using namespace ZentTest;

TEST_F(Application, TheFileMenuExportsTheTimelineAsPngOrPdf)
{
    ASSERT_NE(fenetre->OuvreFichier(QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir")), nullptr);
    // The scripted file dialog returns this path, and its extension picks the format.
    dialogues.reponses.push_back(Chemin("ligne.png"));
    fenetre->Commande(Action::ExportLigne)->trigger();
    const QImage image(Chemin("ligne.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), Ligne::ExportLigne::LargeurDefaut);
    // The dialog offers png by default and lists pdf among its filters.
    EXPECT_EQ(dialogues.choix.back().Suffixe, "png");
    EXPECT_TRUE(dialogues.choix.back().Filtres.contains("*.pdf"));

    dialogues.reponses.push_back(Chemin("ligne.pdf"));
    fenetre->Commande(Action::ExportLigne)->trigger();
    QFile pdf(Chemin("ligne.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every PDF file starts with these five bytes.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Neither export shows a message.
    EXPECT_TRUE(messages.affiches.empty());
}

} // namespace

namespace {

using namespace Zent;
using namespace ZentTest;

TEST_F(Application, SpacePlaysFromTheTimelineOnlyAndTheBarFollows)
{
    FenetreDocument* doc = fenetre->FileNew();
    BarreLecture& barre = doc->Lecture();
    Ligne::LectureSpectacle& lecture = barre.Lecture();
    EXPECT_EQ(doc->Document().Lecture(), &lecture);
    // A space typed in a field stays there.
    doc->ChampTitre()->setFocus();
    // The spaces in the title stay in the field, and playback stays stopped.
    QTest::keyClicks(doc->ChampTitre(), QStringLiteral("Feu du port"));
    EXPECT_EQ(doc->ChampTitre()->text(), QStringLiteral("Feu du port"));
    EXPECT_EQ(lecture.Etat(), Ligne::EtatLecture::Arret);

    VueLigneTemps& vue = doc->LigneTemps();
    vue.setFocus();
    QTest::keyClick(&vue, Qt::Key_Space);
    EXPECT_TRUE(lecture.EnLecture());
    EXPECT_EQ(barre.BoutonLecture()->text(), VersQt(Ligne::BoutonPause.Selon(Francais)));
    // A show without music plays on the silent clock, and says so.
    EXPECT_EQ(lecture.Raison(), Ligne::RaisonSilence::SansMusique);
    EXPECT_EQ(barre.Etat()->text(), VersQt(Ligne::SilenceSansMusique.Selon(Francais)));
    QTest::keyClick(&vue, Qt::Key_Space);
    EXPECT_EQ(lecture.Etat(), Ligne::EtatLecture::Pause);
    EXPECT_EQ(barre.BoutonLecture()->text(), VersQt(Ligne::BoutonLecture.Selon(Francais)));
    fenetre->SetLangue(Anglais);
    // Switching the window's language retranslates the bar's button at once.
    EXPECT_EQ(barre.BoutonLecture()->text(), VersQt(Ligne::BoutonLecture.Selon(Anglais)));
}

} // namespace
