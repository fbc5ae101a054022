#pragma once

#include "model/Dialogue.h"
#include "ui/core/MachineAppareil.h"
#include "ui/qt/ExecuteurAppareil.h"

#include <QDialog>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>

class QPlainTextEdit;

namespace Zent {

// What the device dialogs share: the view of a step machine whose ticks and
// handlers run on a worker, one at a time; every view call reaches the
// widgets on the window's thread in order; a question waits for its answer
// there; closing waits for the running step.
class DialogueAppareil : public QDialog, public VueAppareil {
    Q_OBJECT
public:
    DialogueAppareil(Messages& messages, Sons& sons, QWidget* parent);
    ~DialogueAppareil() override;

    void AjouteLigne(const std::string& ligne) override;
    void RemplaceDerniereLigne(const std::string& ligne) override;
    void VideJournal() override;
    void Controle(IdControle id, const EtatControle& etat) override;
    void Elements(IdControle id, const std::vector<std::string>& elements) override;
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

protected:
    // The machine the worker drives; set once by the dialog that owns it.
    void Pilote(MachineAppareil& machine) { Machine = &machine; }
    // A handler of the machine, run on the worker after the running step.
    void Poste(std::function<void()> travail);
    void Enregistre(IdControle id, QWidget* widget) { Widgets[id] = widget; }
    // The items of a list control, on the window's thread.
    virtual void RemplitElements(IdControle, const QStringList&) {}
    // After a control took its new state, on the window's thread.
    virtual void ApresControle(IdControle, const EtatControle&) {}
    // What the dialog runs when it is shown, and when it closes.
    virtual void Active() = 0;
    virtual void FermetureLogique() = 0;
    // Escape: the dialog's cancel button.
    virtual void Annule() = 0;

    // Waits for the running step and stops the worker; every dialog's
    // destructor calls it before its machine goes.
    void ArreteTravaux();

    void showEvent(QShowEvent* evenement) override;
    void reject() override { Annule(); }

private:
    template <typename F>
    void SurFenetre(F&& f);
    void Termine();

    Messages& Msg;
    Sons& Sonore;
    MachineAppareil* Machine = nullptr;
    QPlainTextEdit* LeJournal;
    QTimer LeMinuteur;
    std::map<IdControle, QWidget*> Widgets;
    std::unique_ptr<ExecuteurAppareil> Executeur;
    std::atomic<bool> TickEnFile{false};
    std::atomic<bool> Fermeture{false};
    std::atomic<bool> Detruit{false};
    bool Montre = false;
};

} // namespace Zent
