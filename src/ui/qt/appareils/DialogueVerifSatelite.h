#pragma once

#include "ui/core/appareils/TDlgVerifieSatelite.h"
#include "ui/qt/appareils/DialogueAppareil.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace Zent {

// The satellite comparison over TDlgVerifieSatelite: the satellite list on
// top, the log, the verdict in large type, the differences in a list, three
// buttons; its steps on the worker.
class DialogueVerifSatelite : public DialogueAppareil {
    Q_OBJECT
public:
    // `acces`: the ports and clock of a test, the real ones when absent.
    DialogueVerifSatelite(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent = nullptr,
                          const AccesPorts* acces = nullptr);

    TDlgVerifieSatelite& Logique() { return *Verification; }
    QComboBox* Liste() const { return Combo; }
    QLabel* Verdict() const { return LeVerdict; }
    QListWidget* Differences() const { return LesDifferences; }
    QPushButton* BoutonComparer() const { return Comparer; }
    QPushButton* BoutonQuitter() const { return Quitter; }

protected:
    void Active() override;
    void Annule() override;
    void RemplitElements(QWidget& controle, const QStringList& elements) override;

private:
    TDlgVerifieSatelite* Verification;
    QLabel* Label;
    QComboBox* Combo;
    QLabel* LeVerdict;
    QListWidget* LesDifferences;
    QPushButton* Comparer;
    QPushButton* ConfigPort;
    QPushButton* Quitter;
};

} // namespace Zent
