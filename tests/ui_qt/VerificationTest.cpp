// Connection > Compare with the console and Connection > Read a program
// from the console, through the real port against zentora-sim: the steps
// on the worker, the verdict in the dialog, nothing written.
#include "Application.h"
#include "support/ImageEmplacement.h"
#include "support/Simulateur.h"

#include "ui/qt/appareils/DialogueVerification.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include <fstream>

namespace {

using namespace Zent;
using namespace ZentTest;

// The sample show in the source tree, used both as the open document and as the image loaded into
// the simulated console.
const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

// A console's program memory holding the sample, as uploaded, in slot `k`,
// with one shot's channel changed when `ecart`.
std::string Memoire(const DossierTemporaire& dossier, int k, bool ecart)
{
    // A zeroed 0x3000-byte memory with the sample's expected image copied at slot k's base.
    std::vector<std::uint8_t> m(0x3000, 0);
    const auto image = ImageAttendue(Exemple.toStdString());
    std::copy(image.begin(), image.end(), m.begin() + static_cast<long>(ZentTest::BaseEmplacement(k)));
    if (ecart)
        m[ZentTest::BaseEmplacement(k) + 36 + 4 * 4 + 2] += 1;
    const std::string chemin = dossier.Chemin("memoire.bin");
    // The temporary stream closes at the end of the statement, so the simulator gets the whole
    // file.
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(m.data()), static_cast<long>(m.size()));
    return chemin;
}

// The slot chosen, then the verdict: the differences with the first one
// selected, the verdict, the search list's; saved as text.
TEST_F(Application, CompareTheOpenShowWithTheConsole)
{
    // Runs twice, matching and differing, each pass with its own temporary folder and simulator.
    for (const bool ecart : {false, true}) {
        SCOPED_TRACE(ecart ? "one channel differs" : "the same");
        const DossierTemporaire memoires("verification-qt");
        Simulateur sim({"console", "--serial", "1234", "--load", Memoire(memoires, 2, ecart)});
        ports.Branche(sim.CheminEsclave());
        // Only the first pass opens the sample; the second compares against the document still
        // open.
        if (fenetre->Documents().empty()) {
            ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
        }
        const QString rapport = Chemin(QStringLiteral("verdict.txt"));
        // Removing any old report makes the wait on QFile::exists below prove that this pass wrote
        // it.
        QFile::remove(rapport);
        // The path the save dialog will answer when the verdict is saved.
        dialogues.reponses = {rapport};
        bool vu = false;
        QuandModal<DialogueVerification>([&](DialogueVerification& d) {
            vu = true;
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Vérification de l'appareil Zentora"));
            // The verdict stays hidden until a slot has been read.
            EXPECT_FALSE(d.Verdict()->isVisible());
            ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonConnexion()->isEnabled() && d.AuRepos(); }, 10));
            d.BoutonConnexion()->click();
            ASSERT_TRUE(AttendLongtemps([&] { return d.GroupeEmplacements()->isVisible(); }, 30));
            EXPECT_EQ(d.BoutonConnexion()->text(), "&Lire");
            // The all-slots button shows when comparing; reading a program hides it.
            EXPECT_TRUE(d.BoutonTous()->isVisible());
            ASSERT_EQ(d.Emplacements()->buttons().size(), 4);
            // Slot 2 is where Memoire put the image.
            d.Emplacements()->button(2)->click();
            d.BoutonConnexion()->click();
            ASSERT_TRUE(AttendLongtemps([&] { return d.Verdict()->isVisible(); }, 60));
            // The verdict names the slot read, 2.
            EXPECT_TRUE(d.Verdict()->text().contains(QLatin1Char('2'))) << d.Verdict()->text().toStdString();
            EXPECT_GT(d.Verdict()->font().pointSizeF(), d.Differences()->font().pointSizeF());
            EXPECT_TRUE(d.VerdictListe()->isVisible());
            if (ecart) {
                ASSERT_EQ(d.Differences()->count(), 1);
                EXPECT_EQ(d.Differences()->currentRow(), 0);
                EXPECT_EQ(d.Differences()->item(0)->text(),
                          QString::fromUtf8("tir 4 : voie 5 dans la console, 4 dans le spectacle"));
            } else {
                EXPECT_EQ(d.Differences()->count(), 0);
            }
            d.grab().save(Captures() + (ecart ? "/verification-differente.png" : "/verification-identique.png"));
            d.BoutonEnregistrer()->click();
            // Waits for both the report file and an idle worker before quitting.
            ASSERT_TRUE(AttendLongtemps([&] { return QFile::exists(rapport) && d.AuRepos(); }, 10));
            d.BoutonQuitter()->click();
        });
        fenetre->Commande(Action::ComparerConsole)->trigger();
        EXPECT_TRUE(vu);
        QFile f(rapport);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll());
        // The report names the show's file, and carries the shot 4 line only in the differing
        // pass.
        EXPECT_TRUE(texte.contains(QStringLiteral("feu-du-port.tir"))) << texte.toStdString();
        EXPECT_EQ(texte.contains(QString::fromUtf8("tir 4 : voie 5")), ecart) << texte.toStdString();
        // Comparing never sent a write command to the console.
        EXPECT_EQ(sim.CommandesEcriture(), 0);
    }
}

// With no document open, a slot read back opens as a new unsaved document.
TEST_F(Application, ReadAProgramFromTheConsoleWithNoDocumentOpen)
{
    // The sample sits in slot 1 this time.
    const DossierTemporaire memoires("relecture-qt");
    Simulateur sim({"console", "--serial", "1234", "--load", Memoire(memoires, 1, false)});
    ports.Branche(sim.CheminEsclave());
    ASSERT_TRUE(fenetre->Documents().empty());
    // Reading needs no document, while comparing does.
    ASSERT_TRUE(fenetre->Commande(Action::LireConsole)->isEnabled());
    EXPECT_FALSE(fenetre->Commande(Action::ComparerConsole)->isEnabled());
    bool vu = false;
    QuandModal<DialogueVerification>([&](DialogueVerification& d) {
        vu = true;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Lecture d'un programme de l'appareil Zentora"));
        ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonConnexion()->isEnabled() && d.AuRepos(); }, 10));
        d.BoutonConnexion()->click();
        ASSERT_TRUE(AttendLongtemps([&] { return d.GroupeEmplacements()->isVisible(); }, 30));
        EXPECT_FALSE(d.BoutonTous()->isVisible()) << "one slot makes one show";
        d.Emplacements()->button(1)->click();
        // Reads with slot 1 checked; the handler ends without clicking Quit.
        d.BoutonConnexion()->click();
    });
    fenetre->Commande(Action::LireConsole)->trigger();
    EXPECT_TRUE(vu);
    // The new document may appear after the dialog returns, hence the wait.
    ASSERT_TRUE(AttendQue([&] { return fenetre->Documents().size() == 1; }));
    TFenetreEnfant& document = fenetre->Documents()[0]->Document();
    // Modified with no file name: a new, unsaved show.
    EXPECT_TRUE(document.FichierModifie());
    EXPECT_TRUE(document.NomFichier().empty());
    Spectacle attendu;
    // The sample loaded straight from its file is the reference.
    ASSERT_TRUE(Fichier::ChargeSpectacle(Exemple.toStdString(), attendu, Francais, '.').Charge);
    EXPECT_EQ(document.GetSpectacle().Programme.GetNbTirs(), attendu.Programme.GetNbTirs());
    // Every shot up to NbTirMax, not only the used ones, must carry the same channel.
    for (std::int32_t i = 0; i < NbTirMax; ++i)
        ASSERT_EQ(document.GetSpectacle().Programme.Tir(i).Voie, attendu.Programme.Tir(i).Voie) << i;
    // The serial number comes from the console, as given to the simulator.
    EXPECT_EQ(document.GetSpectacle().NumeroSerie, "1234");
    EXPECT_EQ(sim.CommandesEcriture(), 0);
}

} // namespace
