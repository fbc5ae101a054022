// Printing from the editor: Export PDF of the shot table, the report choice
// of a satellite tab, the print preview.
#include "Application.h"

#include "ui/qt/CanvasQt.h"
#include "ui/qt/dialogues/DialogueChoixImpression.h"

#include <QButtonGroup>
#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QProcess>
#include <QPrintPreviewDialog>
#include <QRadioButton>
#include <QTest>

#include <functional>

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
    // Escape, or the title bar's close (reject), gives the export up: no
    // file name is asked, nothing is written.
    const std::function<void(DialogueChoixImpression&)> abandons[] = {
        [](DialogueChoixImpression& d) {
            d.Choix()->button(2)->click();
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        [](DialogueChoixImpression& d) {
            d.Choix()->button(1)->click();
            d.close();
        },
    };
    for (const auto& abandon : abandons) {
        bool choix = false;
        QuandModal<DialogueChoixImpression>([&](DialogueChoixImpression& d) {
            choix = true;
            abandon(d);
        });
        fenetre->Commande(Action::ExportPdf)->trigger();
        EXPECT_TRUE(choix);
        EXPECT_TRUE(dialogues.propositions.isEmpty());
        // Neither print nor preview goes on after it.
        for (const Action a : {Action::Imprimer, Action::Apercu}) {
            bool suite = false;
            QuandModal<DialogueChoixImpression>([&](DialogueChoixImpression& d) {
                abandon(d);
                // The print dialog or the preview would come next.
                QuandModal<QDialog>([&](QDialog& x) {
                    suite = true;
                    x.reject();
                }, 15);
            });
            fenetre->Commande(a)->trigger();
            QTest::qWait(400);
            EXPECT_FALSE(suite) << static_cast<int>(a);
        }
    }
    // OK exports the chosen report: the board, one page.
    QuandModal<DialogueChoixImpression>([&](DialogueChoixImpression& d) {
        d.Choix()->button(2)->click();
        d.grab().save(Captures() + "/choix-impression.png");
        QTest::keyClick(&d, Qt::Key_Return);
    });
    const QString pdf = Chemin("planche.pdf");
    dialogues.reponses = {pdf};
    fenetre->Commande(Action::ExportPdf)->trigger();
    EXPECT_EQ(dialogues.propositions.size(), 1);
    const QByteArray planche = Contenu(pdf);
    EXPECT_TRUE(planche.startsWith("%PDF"));
    EXPECT_TRUE(planche.contains("/Count 1")) << "the board is one page";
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

// The text of a PDF, as a reader would copy it.
QString TexteDuPdf(const QString& chemin)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), chemin, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// From a satellite's tab too, the press sheet's own command writes the press
// sheet, under a name of its own, without asking which report; Export PDF
// still writes the cue sheet.
TEST_F(Application, ThePressSheetsPdfIsWrittenByItsOwnCommand)
{
    ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
    auto& doc = fenetre->DocumentActif()->Document();
    ASSERT_EQ(doc.AjoutSatelite("Nord", 400000001, 0), 0u);
    doc.TabControlTableauChange(2);
    bool choix = false;
    QuandModal<DialogueChoixImpression>([&](DialogueChoixImpression& d) {
        choix = true;
        d.reject();
    }, 15);
    const QString appuis = Chemin("appuis.pdf");
    dialogues.reponses = {appuis};
    ASSERT_TRUE(fenetre->Commande(Action::ExportAppuis)->isEnabled());
    fenetre->Commande(Action::ExportAppuis)->trigger();
    QTest::qWait(200);
    EXPECT_FALSE(choix);
    ASSERT_EQ(dialogues.propositions.size(), 1);
    EXPECT_TRUE(dialogues.propositions[0].endsWith(QStringLiteral("examples/feu-du-port.appuis.pdf")))
        << dialogues.propositions[0].toStdString();
    const QString feuille = TexteDuPdf(appuis);
    EXPECT_TRUE(feuille.contains(QStringLiteral("Feuille des appuis"))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral("Durée totale du spectacle"))) << feuille.toStdString();
    EXPECT_TRUE(feuille.contains(QStringLiteral("Nombre d'appuis"))) << feuille.toStdString();

    doc.TabControlTableauChange(0);
    const QString tableau = Chemin("tableau.pdf");
    dialogues.reponses = {tableau};
    fenetre->Commande(Action::ExportPdf)->trigger();
    const QString temps = TexteDuPdf(tableau);
    EXPECT_FALSE(temps.isEmpty());
    EXPECT_FALSE(temps.contains(QStringLiteral("Feuille des appuis"))) << temps.toStdString();
    EXPECT_TRUE(messages.affiches.empty());
}

// Reports are drawn without ligatures but otherwise shaped as before:
// kerning stays, so every width the columns are measured with is unchanged.
TEST(CanvasQt, NoLigaturesAndTheSameWidths)
{
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    CanvasQt canvas(pdf);
    for (const int taille : {8, 10, 14}) {
        canvas.Police(taille, false, false);
        QFont police;
        police.setPointSize(taille);
        const QFontMetrics reference(police, &pdf);
        for (const char* t : {" Type Voie ", " Total en Sec ", "AVAWAY To", "Type de l'appareil :", "Date of Printing :  "})
            EXPECT_EQ(canvas.Mesure(t).Cx, reference.horizontalAdvance(QString::fromLatin1(t))) << t << " " << taille;
    }
}

} // namespace
