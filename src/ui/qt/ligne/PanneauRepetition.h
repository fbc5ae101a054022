#pragma once

#include "ui/core/ligne/Repetition.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace Zent {

class TFenetreEnfant;

// The rehearsal pane beside the timeline: the next press and its
// countdown, the operator and insert switches, the early/late table. Enter
// and T act while the timeline or this pane has the focus, never elsewhere
// (a space or an Enter typed in a cell stays the cell's).
class PanneauRepetition : public QWidget {
    Q_OBJECT
public:
    PanneauRepetition(TFenetreEnfant& document, Ligne::TLigneTemps& ligne, QWidget* vueLigne, QWidget* parent = nullptr);

    Ligne::TRepetition& Logique() { return Repetition; }
    void AppliqueLangue();
    // Reads the clock and shows what it says (the refresh timer calls it).
    void Actualise();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    bool Touche(QKeyEvent* evenement);
    void RemplitTableau();
    void MontreProchain();
    void DitStatut(const std::string& texte);

    TFenetreEnfant& Document;
    Ligne::TRepetition Repetition;
    QLabel* Titre;
    QLabel* Prochain;
    QLabel* Decompte;
    QCheckBox* Operateur;
    QCheckBox* Insertion;
    QPushButton* Recommencer;
    QTableWidget* Tableau;
    QTimer* Rafraichissement;
    int LignesMontrees = -1;
};

} // namespace Zent
