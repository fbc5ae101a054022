// Printing from the editor: Export PDF of the shot table, the report choice
// of a satellite tab, the print preview.
#include "Application.h"

#include "ui/qt/DialogueChoixImpression.h"

#include <QButtonGroup>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QRadioButton>

namespace {

using namespace Zent;
using namespace ZentTest;

const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Application, ExportPdfProposesTheShowsNameAndWritesTheReport)
{
    ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
    EXPECT_TRUE(fenetre->Commande(Action::ExportPdf)->isEnabled());
    const QString pdf = Chemin("feu.pdf");
    dialogues.reponses = {pdf};
    fenetre->Commande(Action::ExportPdf)->trigger();
    ASSERT_EQ(dialogues.propositions.size(), 1);
    EXPECT_TRUE(dialogues.propositions[0].endsWith(QStringLiteral("examples/feu-du-port.pdf"))) << dialogues.propositions[0].toStdString();
    const QByteArray octets = Contenu(pdf);
    EXPECT_TRUE(octets.startsWith("%PDF"));
    EXPECT_TRUE(octets.contains("/Count 1")) << "one page";
    EXPECT_TRUE(messages.affiches.empty());
}

TEST_F(Application, ASatelliteTabAsksForTheReportAndThePreviewDraws)
{
    ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
    auto& doc = fenetre->DocumentActif()->Document();
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    doc.TabControlTableauChange(2);
    bool choix = false;
    QuandModal<DialogueChoixImpression>([&](DialogueChoixImpression& d) {
        choix = true;
        d.Choix()->button(2)->click();
        d.grab().save(Captures() + "/choix-impression.png");
        d.reject(); // closed without OK: the choice still counts
    });
    const QString pdf = Chemin("planche.pdf");
    dialogues.reponses = {pdf};
    fenetre->Commande(Action::ExportPdf)->trigger();
    EXPECT_TRUE(choix);
    EXPECT_TRUE(Contenu(pdf).startsWith("%PDF"));
    // The time tab never asks; the preview opens over the same report.
    doc.TabControlTableauChange(0);
    bool apercu = false;
    QuandModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) {
        apercu = true;
        d.reject();
    });
    fenetre->Commande(Action::Apercu)->trigger();
    EXPECT_TRUE(apercu);
    EXPECT_TRUE(messages.affiches.empty());
}

} // namespace
