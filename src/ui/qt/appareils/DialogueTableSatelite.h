#pragma once

#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/qt/appareils/DialogueAppareil.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace Zent {

// The satellite channel-table dialog over TDlgProgrammeVoieSatelite: the
// satellite list on top, the log, three buttons; its steps on the worker.
class DialogueTableSatelite : public DialogueAppareil {
    Q_OBJECT
public:
    // `acces`: the ports and clock of a test, the real ones when absent.
    DialogueTableSatelite(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent = nullptr,
                          const AccesPorts* acces = nullptr);

    TDlgProgrammeVoieSatelite& Logique() { return *Table; }
    QComboBox* Liste() const { return Combo; }
    QPushButton* BoutonEcriture() const { return Ecriture; }
    QPushButton* BoutonConfigPort() const { return ConfigPort; }
    QPushButton* BoutonQuitter() const { return Quitter; }

protected:
    void Active() override;
    void Annule() override;

private:
    TDlgProgrammeVoieSatelite* Table;
    QLabel* Label;
    QComboBox* Combo;
    QPushButton* Ecriture;
    QPushButton* ConfigPort;
    QPushButton* Quitter;
};

} // namespace Zent
