#pragma once

#include "ui/core/dialogues/TDialogChoixTypeImpression.h"

#include <QDialog>

class QButtonGroup;

namespace Zent {

// The report choice of a satellite tab: three options and OK; Escape or
// the title bar's close gives the print up.
class DialogueChoixImpression : public QDialog {
    Q_OBJECT
public:
    DialogueChoixImpression(TDialogChoixTypeImpression& logique, QWidget* parent = nullptr);
    QButtonGroup* Choix() const { return Boutons; }

private:
    TDialogChoixTypeImpression& Logique;
    QButtonGroup* Boutons;
};

} // namespace Zent
