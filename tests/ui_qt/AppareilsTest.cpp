// The password, channel-table and search-list dialogs against zentora-sim
// through the real port, offscreen, their steps on the worker.
#include "Application.h"
#include "support/Simulateur.h"

#include "ui/qt/appareils/DialogueListeRecherche.h"
#include "ui/qt/appareils/DialogueMotPasse.h"
#include "ui/qt/appareils/DialogueTableSatelite.h"
#include "ui/qt/appareils/DialogueTransfert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TGestionListeSatelites::IdControle;

using Pont = SourcePortUnique;

// From the main window: the command, two entries, the run; the word lands.
TEST_F(Application, FiringPasswordFromTheMainWindow)
{
    Simulateur sim({"console"});
    ports.Branche(sim.CheminEsclave());
    // The port list is searched again after plugging in the simulator, so the selector can see its
    // slave path.
    fenetre->SelecteurPort().RecherchePorts();
    bool vu = false;
    // The handler is set up before the command at 163, which blocks until the modal dialog closes.
    QuandModal<DialogueMotPasse>([&](DialogueMotPasse& d) {
        vu = true;
        EXPECT_EQ(d.windowTitle(), "Nouveau mot de passe");
        EXPECT_EQ(d.Statut()->text(), "Vous devez saisir le mot de passe");
        QTest::keyClicks(d.Saisie1(), "0a7x3");
        // The letters are dropped while typing, so "0a7x3" leaves "073".
        EXPECT_EQ(d.Saisie1()->text(), "073") << "letters refused";
        d.Saisie1()->setText("0735");
        d.Saisie2()->setText("0735");
        d.BoutonProgrammer()->click();
        ASSERT_TRUE(AttendLongtemps([&] { return d.Statut()->text() == QString::fromUtf8("Transmission réussie"); }, 30));
        EXPECT_EQ(d.BoutonAnnulerQuitter()->text(), "&Quitter");
        d.grab().save(Captures() + "/mot-de-passe.png");
        d.BoutonAnnulerQuitter()->click();
    });
    fenetre->Commande(Action::CodeSecret)->trigger();
    EXPECT_TRUE(vu);
    const auto m = sim.Memoires();
    // The word is read little-endian: 735 is 0x02DF, so 0xDF is at 0x3002 and 0x02 at 0x3003.
    ASSERT_GT(m.size(), 0x3004u);
    EXPECT_EQ(m[0x3002] | m[0x3003] << 8, 735);
}

TEST(AppareilsQt, ChannelTableWrittenFromTheDialog)
{
    // The simulated satellite's serial matches the CQ31 built at 177, so the dialog can find it.
    Simulateur sim({"satellite", "--serial", "400000001"});
    Pont pont(sim.CheminEsclave());
    MessagesScriptes messages;
    SonsScriptes sons;
    Sate::TypeListeSatelites liste;
    auto& nord = liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 1));
    nord.SetVoieSortie(0, -1);
    DialogueTableSatelite d(messages, sons, pont);
    d.Logique().SetListeSatelites(&liste);
    d.show();
    // Wait until the list holds the one satellite and the worker is idle before picking it.
    ASSERT_TRUE(AttendLongtemps([&] { return d.Liste()->count() == 1 && d.AuRepos(); }, 5));
    EXPECT_EQ(d.Liste()->itemText(0), "Nord ; 400000001");
    d.Liste()->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user pick
    // would.
    emit d.Liste()->activated(0);
    ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonEcriture()->isEnabled(); }, 5));
    d.BoutonEcriture()->click();
    ASSERT_TRUE(AttendLongtemps([&] { return d.Journal()->toPlainText().contains("Enregistrer une autre table de voies"); }, 40));
    EXPECT_TRUE(d.Journal()->toPlainText().contains(QString::fromUtf8("Le tableau est écrit à 100.0% ")));
    // The progress line is rewritten in place, so an early percentage does not stay in the log.
    EXPECT_FALSE(d.Journal()->toPlainText().contains(QString::fromUtf8("Le tableau est écrit à 1.7% "))) << "the line replaces itself";
    d.grab().save(Captures() + "/table-satellite.png");
    d.BoutonQuitter()->click();
    ASSERT_TRUE(AttendLongtemps([&] { return !d.isVisible(); }, 10));
    const auto m = sim.Memoires();
    // The satellite memory is 256 bytes, and each checked word is read little-endian from two
    // bytes.
    ASSERT_EQ(m.size(), 256u);
    EXPECT_EQ(m[135] | m[136] << 8, 610);
    EXPECT_EQ(m[137] | m[138] << 8, 61);
    EXPECT_EQ(m[253] | m[254] << 8, 119);
}

TEST(AppareilsQt, SearchListWrittenAndReadThroughTheTransferDialog)
{
    Simulateur sim({"console"});
    Pont pont(sim.CheminEsclave());
    MessagesScriptes messages;
    SonsScriptes sons;
    DialoguesScriptes fichiers;
    DialogueListeRecherche d(messages, sons, fichiers, pont);
    d.show();
    QTest::keyClicks(d.Saisie(), "412345678");
    d.Bouton(IdControle::ButtonAjoutNumSerie)->click();
    // The grid shows the typed serial as ten digits, with a leading zero.
    EXPECT_EQ(d.Grille_()->item(0, 0)->text(), "0412345678");
    // Each transfer dialog is connected by hand and closes itself on success.
    const auto connecte = [] {
        QuandModal<DialogueTransfert>([](DialogueTransfert& t) {
            ASSERT_TRUE(AttendLongtemps([&] { return t.BoutonConnexion()->isEnabled() && t.AuRepos(); }, 10));
            t.BoutonConnexion()->click();
        });
    };
    connecte();
    d.Bouton(IdControle::ButtonSauvNumSerieVexaZentora)->click();
    // Emptying the grid makes sure the read at 225 brings the serial back from the console.
    d.Bouton(IdControle::ButtonVideTableau)->click();
    EXPECT_EQ(d.Grille_()->item(0, 0)->text(), "");
    connecte();
    d.Bouton(IdControle::ButtonLectNumSerieVexaZentora)->click();
    ASSERT_EQ(d.Grille_()->rowCount(), 1);
    // Read back from the console, the serial comes without the leading zero it had in the grid.
    EXPECT_EQ(d.Grille_()->item(0, 0)->text(), "412345678");
    d.grab().save(Captures() + "/liste-satellites.png");
    const auto m = sim.Memoires();
    EXPECT_EQ(m[0x2804], 1);
}

} // namespace
