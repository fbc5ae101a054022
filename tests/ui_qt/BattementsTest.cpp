// Beat marks in the document window: found in the show's music while the
// window stays in use, drawn on the timeline, edited with the mouse and the
// keys, kept in the show's plan file.
#include "Application.h"

#include "audio/EcritureWav.h"
#include "files/FichierPlan.h"
#include "support/SonsGeneres.h"
#include "ui/core/ligne/GeometrieLigne.h"
#include "ui/qt/ligne/SuiviBattements.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QImage>
#include <QProgressDialog>
#include <QStatusBar>

#include <cmath>

namespace {

using namespace Zent;
using namespace ZentTest;

const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

void EcritClics(const std::string& chemin, double duree)
{
    std::vector<double> temps;
    for (double t = 0.25; t < duree; t += 0.5)
        temps.push_back(t);
    Audio::EcrivainWav wav;
    ASSERT_EQ(wav.Ouvre(chemin, 44100, 1), Audio::ErreurSon::Aucune);
    ASSERT_EQ(wav.Ecrit(PisteDeClics(temps, duree, 44100, 0.7f, 0.01f)), Audio::ErreurSon::Aucune);
    ASSERT_EQ(wav.Termine(), Audio::ErreurSon::Aucune);
}

TEST_F(Application, TheBeatsOfTheShowsMusicBecomeMarksDrawnAndSaved)
{
    ASSERT_TRUE(QFile::copy(Exemple, Chemin("port.tir")));
    EcritClics(dossier.Chemin("clics.wav"), 20.0);
    FenetreDocument* doc = fenetre->OuvreFichier(Chemin("port.tir"));
    ASSERT_NE(doc, nullptr);
    PlanSpectacle& plan = doc->Document().GetSpectacle().Plan;
    MusiquePlan musique;
    musique.Chemin = dossier.Chemin("clics.wav"); // absolute in memory, as the plan reader gives it
    musique.Decalage = 0.5;
    plan.SetMusique(musique);
    doc->Document().PlanModifie();
    // The waveform's loading says its progress in the status line: it ends first.
    ASSERT_TRUE(AttendLongtemps([&] { return doc->Document().Musique().Chargee(); }, 60));

    QAction* detecter = fenetre->Commande(Action::DetecterBattements);
    ASSERT_TRUE(detecter->isEnabled());
    detecter->trigger();
    ASSERT_TRUE(doc->Battements().EnCours());
    auto* progres = doc->findChild<QProgressDialog*>(QStringLiteral("progresBattements"));
    ASSERT_NE(progres, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window stays in use";
    ASSERT_TRUE(AttendLongtemps([&] { return !doc->Battements().EnCours(); }, 120));
    EXPECT_TRUE(messages.affiches.empty());
    EXPECT_TRUE(AttendQue([&] { return doc->findChild<QProgressDialog*>(QStringLiteral("progresBattements")) == nullptr; }));

    const std::vector<double> marques = plan.Musique.Battements;
    ASSERT_GT(marques.size(), 30u);
    EXPECT_TRUE(std::is_sorted(marques.begin(), marques.end()));
    // On the show's clock: a click at 0.25 s + k/2 of the music, 0.5 s earlier.
    EXPECT_NEAR(std::remainder(marques[10] + 0.5 - 0.25, 0.5), 0.0, 0.02);
    EXPECT_TRUE(fenetre->statusBar()->currentMessage().startsWith(QStringLiteral("Tempo 1")))
        << fenetre->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(doc->Document().FichierModifie());

    // Drawn: a mark's handle on the ruler in the marks' colour.
    VueLigneTemps& vue = doc->LigneTemps();
    ASSERT_TRUE(AttendQue([&] { return vue.isVisible() && vue.width() > 300; }));
    const Ligne::EchelleLigne& echelle = vue.Logique().Echelle();
    const auto visible = std::find_if(marques.begin(), marques.end(), [&](double t) { return t > echelle.Debut() + 0.1; });
    ASSERT_NE(visible, marques.end());
    ASSERT_LT(*visible, echelle.Fin());
    const QImage image = vue.grab().toImage();
    const int x = static_cast<int>(std::lround(echelle.X(*visible)));
    bool trouve = false;
    for (int dx = -1; dx <= 1; ++dx)
        trouve |= image.pixelColor(x + dx, Ligne::GeometrieLigne::HautRegle - 3) == QColor(0x90, 0x50, 0xC0);
    EXPECT_TRUE(trouve) << "no handle at x " << x;

    // Kept in the plan file beside the show.
    fenetre->Commande(Action::Enregistrer)->trigger();
    ASSERT_TRUE(AttendQue([&] { return !doc->Document().FichierModifie(); }));
    const std::string tir = QFile::encodeName(Chemin("port.tir")).toStdString();
    ASSERT_TRUE(QFile::exists(QFile::decodeName(QByteArray::fromStdString(Fichier::NomFichierPlan(tir)))));
    PlanSpectacle relu;
    Fichier::LitPlan(tir, doc->Document().GetSpectacle().Programme, relu);
    EXPECT_EQ(relu.Musique.Battements, marques);
    // Relative in the file, read back as the file beside the show.
    EXPECT_EQ(relu.Musique.Chemin, dossier.Chemin("clics.wav"));
}

TEST_F(Application, MarksAreEditedWithTheMouseAndTheKeys)
{
    ASSERT_TRUE(QFile::copy(Exemple, Chemin("port.tir")));
    FenetreDocument* doc = fenetre->OuvreFichier(Chemin("port.tir"));
    ASSERT_NE(doc, nullptr);
    VueLigneTemps& vue = doc->LigneTemps();
    ASSERT_TRUE(AttendQue([&] { return vue.isVisible() && vue.width() > 300; }));
    const std::vector<double>& marques = doc->Document().GetSpectacle().Plan.Musique.Battements;
    const Ligne::EchelleLigne& echelle = vue.Logique().Echelle();
    const int regle = Ligne::GeometrieLigne::HautRegle / 2;
    const int x1 = echelle.GaucheTrace() + 100, x2 = echelle.GaucheTrace() + 200;

    // A double click on the ruler, then M with the pointer over the lanes.
    QTest::mouseDClick(&vue, Qt::LeftButton, {}, QPoint(x1, regle));
    ASSERT_EQ(marques.size(), 1u);
    EXPECT_NEAR(marques[0], echelle.Temps(x1), echelle.SecondesParPixel());
    vue.setFocus();
    QTest::mouseMove(&vue, QPoint(x2, vue.height() - 10));
    QTest::keyClick(&vue, Qt::Key_M);
    ASSERT_EQ(marques.size(), 2u);
    EXPECT_NEAR(marques[1], echelle.Temps(x2), echelle.SecondesParPixel());

    // Chosen by its handle, removed with Delete; undone from the menu.
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(x1, regle));
    QTest::keyClick(&vue, Qt::Key_Delete);
    ASSERT_EQ(marques.size(), 1u);
    EXPECT_NEAR(marques[0], echelle.Temps(x2), echelle.SecondesParPixel());
    fenetre->Commande(Action::Annuler)->trigger();
    EXPECT_EQ(marques.size(), 2u);
}

TEST_F(Application, DetectingWithoutMusicSaysSo)
{
    ASSERT_TRUE(QFile::copy(Exemple, Chemin("port.tir")));
    FenetreDocument* doc = fenetre->OuvreFichier(Chemin("port.tir"));
    ASSERT_NE(doc, nullptr);
    fenetre->Commande(Action::DetecterBattements)->trigger();
    EXPECT_FALSE(doc->Battements().EnCours());
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].genre, GenreMessage::Erreur);
    EXPECT_EQ(doc->findChild<QProgressDialog*>(QStringLiteral("progresBattements")), nullptr);
}

} // namespace
