#pragma once

#include "ui/core/Dialogue.h"
#include "ui/core/dialogues/TGestionRafale.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace Zent {

// The salvo dialog over TGestionRafale: an edit per field with its up and
// down buttons (spinners that wrap for the whole numbers, steps of 0.1 s for
// the times), the type of the first shot, the insert check box. The logic
// tells it what changed.
class DialogueRafale : public QDialog, private TGestionRafale::Vue {
    Q_OBJECT
public:
    DialogueRafale(TGestionRafale& logique, Messages& messages, Sons& sons, char separateur, QWidget* parent = nullptr);
    ~DialogueRafale() override;

    QLineEdit* Edit(TGestionRafale::Champ champ) const { return Champs.at(champ).Edit; }
    QToolButton* Haut(TGestionRafale::Champ champ) const { return Champs.at(champ).Haut; }
    QToolButton* Bas(TGestionRafale::Champ champ) const { return Champs.at(champ).Bas; }
    // The range shown beside a field after a refused value.
    QLabel* Plage(TGestionRafale::Champ champ) const { return Champs.at(champ).Plage; }
    QRadioButton* Automatique() const { return RadioAuto; }
    QRadioButton* Manuel() const { return RadioManuel; }
    QCheckBox* Insertion() const { return CheckInsertion; }
    // Applies every changed field, then the salvo; the dialog closes with OK.
    void accept() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct Widgets {
        QLabel* Label;
        QLineEdit* Edit;
        QToolButton* Haut;
        QToolButton* Bas;
        QLabel* Plage;
    };
    void Applique(TGestionRafale::Champ champ);
    void ChampChange(TGestionRafale::Champ champ) override;
    void ChoixChanges() override;

    TGestionRafale& Logique;
    Messages& Msg;
    Sons& Sonore;
    char Separateur;
    std::map<TGestionRafale::Champ, Widgets> Champs;
    QGroupBox* GroupeType;
    QRadioButton* RadioManuel;
    QRadioButton* RadioAuto;
    QCheckBox* CheckInsertion;
};

} // namespace Zent
