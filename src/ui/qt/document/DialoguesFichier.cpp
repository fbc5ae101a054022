/*
 * Thin wrappers on QFileDialog. Ouvrir uses the static open dialog, and Enregistrer uses a save
 * dialog set up by Prepare; both return an empty string when nothing is chosen.
 */
#include "ui/qt/document/DialoguesFichier.h"

#include <QFileDialog>

namespace Zent {

QString DialoguesFichierQt::Ouvrir(QWidget* parent, const QString& filtres)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filtres);
}

void DialoguesFichierQt::Prepare(QFileDialog& dialogue, const ChoixEnregistrement& choix)
{
    dialogue.setNameFilter(choix.Filtres);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(choix.Suffixe);
    // When QuestionDuDemandeur is true, the caller asks about overwriting itself, so Qt's own
    // confirmation is turned off.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, choix.QuestionDuDemandeur);
    dialogue.selectFile(choix.Proposition);
}

QString DialoguesFichierQt::Enregistrer(QWidget* parent, const ChoixEnregistrement& choix)
{
    QFileDialog dialogue(parent);
    Prepare(dialogue, choix);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    return dialogue.selectedFiles().first();
}

} // namespace Zent
