/*
 * Runs a beat detection for a document window without blocking it. Lance starts the detection and
 * shows a non-modal progress dialog whose cancel button aborts the work. A 50 ms timer then calls
 * Suit, which moves the bar and, once the detection ends, stops the timer, closes the dialog and
 * posts the outcome to the status line.
 */
#include "ui/qt/ligne/SuiviBattements.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/TextesLigne.h"
#include "ui/qt/Qt1252.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

namespace Zent {

namespace {

constexpr int PasSuivi = 50; // ms
constexpr int Graduations = 1000;

} // namespace

SuiviBattements::SuiviBattements(TFenetreEnfant& document, Messages& messages, QWidget* fenetre)
    : QObject(fenetre), Detection(document, messages), Document(document), Fenetre(fenetre), Minuterie(new QTimer(this))
{
    Minuterie->setInterval(PasSuivi);
    connect(Minuterie, &QTimer::timeout, this, &SuiviBattements::Suit);
}

void SuiviBattements::Lance()
{
    // A second Lance during a run only brings the existing dialog to the front.
    if (Detection.EnCours()) {
        if (Progres)
            Progres->raise();
        return;
    }
    if (!Detection.Demarre())
        return;
    const Langue langue = Document.GetLangue();
    // Not modal: the show stays in use while the music is read.
    Progres = new QProgressDialog(VersQt(Ligne::DetectionEnCours.Selon(langue)), VersQt(Ligne::BoutonArreter.Selon(langue)),
                                  0, Graduations, Fenetre);
    Progres->setObjectName(QStringLiteral("progresBattements"));
    Progres->setWindowModality(Qt::NonModal);
    // Auto close and auto reset are off, so the dialog stays until Suit deletes it.
    Progres->setAutoClose(false);
    Progres->setAutoReset(false);
    Progres->setMinimumDuration(0);
    connect(Progres, &QProgressDialog::canceled, this, [this] { Detection.Annule(); });
    Progres->show();
    DitStatut(Detection.Statut());
    Minuterie->start();
}

void SuiviBattements::Suit()
{
    // The proportion is mapped onto 1000 steps, so 0.25 shows as 250.
    if (Progres)
        Progres->setValue(static_cast<int>(Detection.Proportion() * Graduations));
    // Detection.Suit returns true once the work is over; Progres is a QPointer and becomes null
    // after deleteLater runs.
    if (!Detection.Suit())
        return;
    Minuterie->stop();
    if (Progres)
        Progres->deleteLater();
    DitStatut(Detection.Statut());
}

void SuiviBattements::DitStatut(const std::string& texte)
{
    // A window inside a main window writes to its status bar directly; otherwise a status-tip
    // event is sent to the window.
    if (auto* principale = qobject_cast<QMainWindow*>(Fenetre->window())) {
        principale->statusBar()->showMessage(VersQt(texte));
        return;
    }
    QStatusTipEvent e(VersQt(texte));
    QCoreApplication::sendEvent(Fenetre, &e);
}

} // namespace Zent
