#pragma once

#include "device/SourcePorts.h"
#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/qt/appareils/DialogueAppareil.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace Zent {

// The console transfer dialog: its log, the slot list, the progress bar
// and three buttons over TDlgTransferProg, whose steps run on the worker.
class DialogueTransfert : public DialogueAppareil {
    Q_OBJECT
public:
    // `source`: where ports are found (the machine's, or a test's);
    // `acces`: the ports and clock of a test, the real ones when absent.
    DialogueTransfert(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent = nullptr,
                      const AccesPorts* acces = nullptr);

    // Set-up, before the dialog is shown.
    TDlgTransferProg& Logique() { return *Transfert; }

    QPushButton* BoutonConnexion() const { return Connexion; }
    QPushButton* BoutonAnnulation() const { return Annulation; }
    QPushButton* BoutonQuitter() const { return Quitter; }
    QGroupBox* GroupeEmplacements() const { return Groupe; }
    QButtonGroup* Emplacements() const { return Choix; }
    QProgressBar* Barre() const { return LaBarre; }

protected:
    void RemplitElements(QWidget& controle, const QStringList& elements) override;
    void Active() override;
    void Annule() override;

private:
    TDlgTransferProg* Transfert;
    QLabel* LabelStatus;
    QGroupBox* Groupe;
    QGridLayout* GrilleGroupe;
    QButtonGroup* Choix;
    QLabel* LabelProgression;
    QProgressBar* LaBarre;
    QPushButton* Connexion;
    QPushButton* Annulation;
    QPushButton* Quitter;
};

} // namespace Zent
