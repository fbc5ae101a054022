#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace Zent {

// What a caller asks of the save dialog: the name it proposes, its own
// filters and the suffix a name typed without one gets. The dialog asks
// before replacing an existing file, unless the caller asks its own
// question (the show's save, which also keeps a backup).
struct ChoixEnregistrement {
    QString Proposition;
    QString Filtres;
    QString Suffixe;
    bool QuestionDuDemandeur = false;
};

// The open and save dialogs, behind an interface so tests can answer them.
class DialoguesFichier {
public:
    virtual ~DialoguesFichier() = default;
    // Empty when cancelled.
    virtual QString Ouvrir(QWidget* parent, const QString& filtres) = 0;
    virtual QString Enregistrer(QWidget* parent, const ChoixEnregistrement& choix) = 0;
};

class DialoguesFichierQt : public DialoguesFichier {
public:
    QString Ouvrir(QWidget* parent, const QString& filtres) override;
    QString Enregistrer(QWidget* parent, const ChoixEnregistrement& choix) override;
    // The save dialog set up for a choice.
    static void Prepare(QFileDialog& dialogue, const ChoixEnregistrement& choix);
};

} // namespace Zent
