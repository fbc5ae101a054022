#pragma once

#include "ui/core/ligne/DetectionBattements.h"

#include <QObject>
#include <QPointer>

class QProgressDialog;
class QTimer;
class QWidget;

namespace Zent {

// Runs the beat detection of one document window: a progress box that
// leaves the window in use and stops the work on demand, a timer that
// follows it, the outcome in the main window's status line.
class SuiviBattements : public QObject {
    Q_OBJECT
public:
    SuiviBattements(TFenetreEnfant& document, Messages& messages, QWidget* fenetre);

    void Lance();
    bool EnCours() const { return Detection.EnCours(); }

private:
    void Suit();
    void DitStatut(const std::string& texte);

    Ligne::DetectionBattements Detection;
    TFenetreEnfant& Document;
    QWidget* Fenetre;
    QTimer* Minuterie;
    QPointer<QProgressDialog> Progres;
};

} // namespace Zent
