// The transfer dialog through the real port against zentora-sim, its steps
// on the worker, the window's thread free.
#include "Application.h"
#include "support/ImageEmplacement.h"
#include "support/Simulateur.h"

#include "ui/qt/appareils/DialogueTransfert.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cstdlib>

namespace {

using namespace Zent;
using namespace ZentTest;

const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

// The sample show, uploaded from its document through Connection > Program
// Transfer: the dialog connects, lists the slots, writes slot 2, says so, is
// ready again, and quits.
TEST_F(Application, UploadFromTheEditorThroughTheTransferDialog)
{
    Simulateur sim({"console", "--serial", "1234", "--slot", "1=Ancien"});
    ASSERT_FALSE(sim.CheminEsclave().empty());
    ports.Branche(sim.CheminEsclave());
    ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
    bool vu = false;
    QuandModal<DialogueTransfert>([&](DialogueTransfert& d) {
        vu = true;
        EXPECT_EQ(d.windowTitle(), "Programmation de l'appareil Zentora");
        ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonConnexion()->isEnabled() && d.AuRepos(); }, 10));
        QTest::qWait(50); // the window's share of the last step's calls
        EXPECT_EQ(d.Journal()->blockCount(), 3) << "the three instructions, once";
        d.BoutonConnexion()->click();
        ASSERT_TRUE(AttendLongtemps([&] { return d.GroupeEmplacements()->isVisible(); }, 30));
        EXPECT_EQ(d.BoutonConnexion()->text(), "&Valider");
        ASSERT_EQ(d.Emplacements()->buttons().size(), 4);
        EXPECT_EQ(d.Emplacements()->button(1)->text(), QString::fromUtf8("n°1 : Ancien"));
        d.grab().save(Captures() + "/transfert-choix.png");
        d.Emplacements()->button(2)->click();
        d.BoutonConnexion()->click();
        ASSERT_TRUE(AttendLongtemps([&] { return d.Barre()->isVisible(); }, 10));
        ASSERT_TRUE(AttendLongtemps([&] { return !messages.affiches.empty(); }, 60));
        EXPECT_EQ(messages.Dernier(), "La programmation de l'appareil Zentora a réussi.");
        // Back in step 0, ready for another upload.
        ASSERT_TRUE(AttendLongtemps([&] { return d.AuRepos() && d.BoutonConnexion()->text() == "&Connecter"; }, 10));
        EXPECT_FALSE(d.Barre()->isVisible());
        EXPECT_TRUE(d.Minuteur()->isActive());
        EXPECT_TRUE(d.Journal()->toPlainText().contains(QString::fromUtf8("Transmission réussie")));
        d.grab().save(Captures() + "/transfert-reussi.png");
        d.BoutonQuitter()->click();
    });
    fenetre->Commande(Action::Transfert)->trigger();
    EXPECT_TRUE(vu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Emplacement(sim.Memoires(), 2), ImageAttendue(Exemple.toStdString()));
}

// A silent console: each attempt blocks the worker for about two seconds,
// never the window; Cancel takes effect after the running attempt and the
// dialog closes with nothing written.
TEST(TransfertQt, CancelWhileASilentConsoleIsRetried)
{
    Simulateur sim({"console", "--silent"});
    SourcePortUnique pont(sim.CheminEsclave());
    MessagesScriptes messages;
    SonsScriptes sons;
    CQ52 programme;
    DialogueTransfert d(messages, sons, pont);
    d.Logique().SetModeTransfert(ModeEnvoiProgramme);
    d.Logique().SetConsole(&programme);
    d.show();
    ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonConnexion()->isEnabled(); }, 5));
    d.BoutonConnexion()->click();
    ASSERT_TRUE(AttendLongtemps([&] { return !d.BoutonConnexion()->isEnabled(); }, 5));
    // Events keep flowing while the worker waits on the port.
    int battements = 0;
    QTimer coeur;
    QObject::connect(&coeur, &QTimer::timeout, [&] { ++battements; });
    coeur.start(10);
    ASSERT_TRUE(AttendLongtemps([&] { return !d.AuRepos(); }, 5));
    QTest::qWait(500);
    EXPECT_FALSE(d.AuRepos()) << "an attempt is running";
    EXPECT_GT(battements, 10);
    d.BoutonAnnulation()->click();
    ASSERT_TRUE(AttendLongtemps([&] { return !d.isVisible(); }, 10));
    EXPECT_TRUE(d.AuRepos());
    EXPECT_TRUE(messages.affiches.empty());
    EXPECT_TRUE(Emplacement(sim.Memoires(), 0) == std::vector<std::uint8_t>(TailleEmplacement, 0));
}

} // namespace
