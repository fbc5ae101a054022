#pragma once

#include "device/SourcePorts.h"
#include "ui/core/appareils/TVerificationConsole.h"
#include "ui/qt/appareils/DialogueAppareil.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace Zent {

class DialoguesFichier;

// The console check and the read back of a slot: the transfer's log, slot
// list, progress and buttons, then the verdict (differences, verdict in
// large type, the search list's below) over TVerificationConsole, whose
// steps run on the worker.
class DialogueVerification : public DialogueAppareil {
    Q_OBJECT
public:
    DialogueVerification(Messages& messages, Sons& sons, SourcePorts& source, DialoguesFichier& fichiers,
                         QWidget* parent = nullptr, const AccesPorts* acces = nullptr);

    // Set-up, before the dialog is shown.
    TVerificationConsole& Logique() { return *Controleur; }

    QPushButton* BoutonConnexion() const { return Connexion; }
    QPushButton* BoutonTous() const { return Tous; }
    QPushButton* BoutonAnnulation() const { return Annulation; }
    QPushButton* BoutonQuitter() const { return Quitter; }
    QPushButton* BoutonEnregistrer() const { return Enregistrer; }
    QPushButton* BoutonImprimer() const { return Imprimer; }
    QGroupBox* GroupeEmplacements() const { return Groupe; }
    QButtonGroup* Emplacements() const { return Choix; }
    QProgressBar* Barre() const { return LaBarre; }
    QListWidget* Differences() const { return ListeDifferences; }
    QLabel* Verdict() const { return LabelVerdict; }
    QLabel* VerdictListe() const { return LabelListe; }

protected:
    void RemplitElements(QWidget& controle, const QStringList& elements) override;
    void Active() override;
    void Annule() override;

private:
    void Imprime(const std::shared_ptr<const Verification>& bilan, Langue langue);

    DialoguesFichier& Fichiers;
    TVerificationConsole* Controleur;
    QLabel* LabelStatus;
    QGroupBox* Groupe;
    QGridLayout* GrilleGroupe;
    QButtonGroup* Choix;
    QLabel* LabelProgression;
    QProgressBar* LaBarre;
    QLabel* LabelVerdict;
    QListWidget* ListeDifferences;
    QLabel* LabelListe;
    QPushButton* Connexion;
    QPushButton* Tous;
    QPushButton* Annulation;
    QPushButton* Quitter;
    QPushButton* Enregistrer;
    QPushButton* Imprimer;
};

} // namespace Zent
