#pragma once

#include "ui/core/appareils/TGestionMotPasseTir.h"
#include "ui/qt/appareils/DialogueAppareil.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Zent {

// The firing password dialog over TGestionMotPasseTir: two entries, two
// buttons and a status line; its run goes on the worker.
class DialogueMotPasse : public DialogueAppareil {
    Q_OBJECT
public:
    // `acces`: the ports and clock of a test, the real ones when absent.
    DialogueMotPasse(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent = nullptr,
                     const AccesPorts* acces = nullptr);

    TGestionMotPasseTir& Logique() { return *MotPasse; }
    QLineEdit* Saisie1() const { return Edit1; }
    QLineEdit* Saisie2() const { return Edit2; }
    QPushButton* BoutonProgrammer() const { return Programmer; }
    QPushButton* BoutonAnnulerQuitter() const { return AnnulerQuitter; }
    QLabel* Statut() const { return LeStatut; }

protected:
    void Active() override {}
    void Annule() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    TGestionMotPasseTir* MotPasse;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* AnnulerQuitter;
    QPushButton* Programmer;
    QLabel* LeStatut;
};

} // namespace Zent
