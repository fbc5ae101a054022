// The one save dialog every caller shares: each gives its own filters and
// suffix, and the dialog asks before replacing a file unless the caller
// asks itself (the show's save).
#include "Application.h"

#include "device/SourcePorts.h"
#include "ui/qt/appareils/DialogueListeRecherche.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

using namespace Zent;
using namespace ZentTest;
using IdControle = TGestionListeSatelites::IdControle;

// The sample show from the source tree gives the exports and the save a document to work on.
const QString Exemple = QStringLiteral(ZENTORA_SOURCE_DIR "/examples/feu-du-port.tir");

TEST_F(Application, EachSaveGivesItsOwnSuffixAndFilters)
{
    ASSERT_NE(fenetre->OuvreFichier(Exemple), nullptr);
    fenetre->Commande(Action::ExportCsv)->trigger();
    fenetre->Commande(Action::ExportPdf)->trigger();
    fenetre->Commande(Action::EnregistrerSous)->trigger();
    // The list dialog is built on a single-port bridge at /dev/null; only its file save button is
    // pressed.
    SourcePortUnique pont("/dev/null");
    DialogueListeRecherche liste(messages, sons, dialogues, pont);
    liste.Bouton(IdControle::ButtonSauvegardeFichier)->click();
    struct Attendu {
        const char* suffixe;
        const char* filtre; // in the filters
        bool questionDuDemandeur;
    };
    // The order follows the triggers above: CSV, PDF, Save as, then the list's save. Only the
    // show's save asks before replacing by itself.
    const Attendu attendus[] = {{"csv", "*.csv", false}, {"pdf", "*.pdf", false}, {"tir", "*.tir", true}, {"txt", "*.txt", false}};
    // One recorded choice per save, four in all.
    ASSERT_EQ(dialogues.choix.size(), std::size(attendus));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        SCOPED_TRACE(attendus[i].suffixe);
        EXPECT_EQ(dialogues.choix[i].Suffixe, attendus[i].suffixe);
        EXPECT_TRUE(dialogues.choix[i].Filtres.contains(attendus[i].filtre)) << dialogues.choix[i].Filtres.toStdString();
        EXPECT_EQ(dialogues.choix[i].QuestionDuDemandeur, attendus[i].questionDuDemandeur);
    }
}

TEST(DialoguesFichier, TheDialogTakesTheCallersSuffixAndAsksBeforeReplacing)
{
    const ChoixEnregistrement cas[] = {
        {QStringLiteral("liste"), QStringLiteral("Text files (*.txt *.TXT);;csv files (*.csv *.CSV)"), QStringLiteral("txt"), false},
        {QStringLiteral("Bal"), QStringLiteral("Zentora (*.tir)"), QStringLiteral("tir"), true},
    };
    for (const ChoixEnregistrement& c : cas) {
        SCOPED_TRACE(c.Suffixe.toStdString());
        QFileDialog d;
        // Qt's own dialog is used instead of the platform's, so its options and filters can be
        // read back.
        d.setOption(QFileDialog::DontUseNativeDialog);
        DialoguesFichierQt::Prepare(d, c);
        EXPECT_EQ(d.defaultSuffix(), c.Suffixe);
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        // DontConfirmOverwrite is set exactly when the caller asks itself: true for the tir case
        // and false for the list.
        EXPECT_EQ(d.testOption(QFileDialog::DontConfirmOverwrite), c.QuestionDuDemandeur);
        // The filters joined with ";;" come back exactly as the caller gave them.
        EXPECT_EQ(d.nameFilters().join(";;"), c.Filtres);
    }
}

} // namespace
