#pragma once

#include "device/Horloge.h"
#include "ui/core/Dialogue.h"
#include "ui/core/appareils/MachineAppareil.h"
#include "ui/qt/appareils/ControlesQt.h"
#include "ui/qt/appareils/ExecuteurAppareil.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

class QPlainTextEdit;

namespace Zent {

// What the device dialogs share: the step machine, owned here, whose ticks
// and handlers run on a worker, one at a time; every view call reaches the
// widgets on the window's thread in order. The worker never waits on the
// window for an answer: a step's question is pending in the machine, shown
// here and answered by a job posted before the next tick; a box that only
// tells is shown while the worker goes on. The worker is joined before the
// machine goes. The widgets are found by the names the machine gives its
// controls (their object names), the window by its own.
class DialogueAppareil : public QDialog, public VueAppareil {
    Q_OBJECT
public:
    DialogueAppareil(Messages& messages, Sons& sons, QWidget* parent);
    ~DialogueAppareil() override;

    void AjouteLigne(const std::string& ligne) override;
    void RemplaceDerniereLigne(const std::string& ligne) override;
    void VideJournal() override;
    void Controle(std::string_view nom, const EtatControle& etat) override;
    void Elements(std::string_view nom, const std::vector<std::string>& elements) override;
    void Progression(int minimum, int maximum, int position) override;
    void Minuterie(bool active, int intervalleMs) override;
    Reponse Message(GenreMessage genre, const std::string& texte, Boutons boutons) override;
    void Joue(Son son) override;
    void Ferme() override;
    void ConfigurePort(TConfPort& selecteur) override;

    QPlainTextEdit* Journal() const { return LeJournal; }
    QTimer* Minuteur() { return &LeMinuteur; }
    // No step running or waiting.
    bool AuRepos() const { return Executeur && Executeur->Inactif(); }
    // The controls the machine names that the dialog has no widget for,
    // found when the machine was installed: none in a sound dialog.
    const QStringList& ControlesAbsents() const { return Absents; }
    // Rehearsals over simulated devices on a fake clock: the timer runs
    // `facteur` times faster than the steps ask.
    void AccelereMinuterie(int facteur) { Acceleration = facteur > 1 ? facteur : 1; }

protected:
    // The machine the worker drives, built by the dialog that shows it and
    // owned here from then on; installed once the dialog's widgets carry
    // their names, it is started: every control it names is looked for
    // (those missing are said), then what it has shown since it was built
    // reaches the widgets.
    template <typename M>
    M& Installe(std::unique_ptr<M> machine)
    {
        M& m = *machine;
        Machine = std::move(machine);
        MetEnRoute();
        return m;
    }
    // The clock of the dialog's device links; it lives as long as the machine.
    Horloge& HorlogeReelle() { return LHorloge; }
    // A handler of the machine, run on the worker after the running step.
    void Poste(std::function<void()> travail);
    // Cancel, Quit, Escape and the window's close: the machine's question
    // before a stop first (the steps keep running while it is open), then
    // `arret` on the worker, unless the user said no.
    void DemandeArret(std::function<void()> arret);
    // The items of a list control, on the window's thread: a drop-down
    // list is filled, none chosen; other widgets are the dialog's.
    virtual void RemplitElements(QWidget& controle, const QStringList& elements);
    // What the dialog runs when it is shown.
    virtual void Active() = 0;
    // Escape and the window's close: the dialog's cancel button.
    virtual void Annule() = 0;

    void showEvent(QShowEvent* evenement) override;
    void reject() override { Annule(); }

private:
    template <typename F>
    void SurFenetre(F&& f);
    // After each job on the worker: a question the machine left pending is
    // shown once on the window's thread.
    void MontreQuestion();
    void MetEnRoute();
    void Termine();
    // Quitting the application, or the dialog destroyed while it runs: the
    // stop that asks nothing, then the worker joined.
    void ArreteTravaux();

    Messages& Msg;
    Sons& Sonore;
    HorlogeSysteme LHorloge;
    std::unique_ptr<MachineAppareil> Machine;
    QPlainTextEdit* LeJournal;
    QTimer LeMinuteur;
    QStringList Absents;
    std::unique_ptr<ExecuteurAppareil> Executeur;
    std::atomic<bool> TickEnFile{false};
    std::atomic<bool> Fermeture{false};
    std::atomic<bool> Detruit{false};
    // The one wait of the worker on the window (the port settings dialog),
    // which the window's end cuts short.
    std::mutex VerrouAttente;
    std::condition_variable SignalAttente;
    bool QuestionMontree = false; // worker side: the pending question was handed over
    bool ArretEnQuestion = false; // window side: the stop question is open
    bool Montre = false;
    int Acceleration = 1;
};

} // namespace Zent
