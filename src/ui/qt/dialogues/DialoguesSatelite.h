/*
 * Declares two dialogs. The add dialog is a VueAjoutSatelite reused across Montre calls, with its
 * logic pointer bound at each call. The delete dialog is tied to one TDialogSupressionSat
 * reference for its whole life. Both hold their child widgets as raw pointers and expose some of
 * them through accessors.
 */
#pragma once

#include "ui/core/dialogues/TDialogAjoutSatelite.h"
#include "ui/core/dialogues/TDialogSupressionSat.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Zent {

// The add-satellite dialog over TDialogAjoutSatelite.
class DialogueAjoutSatelite : public QDialog, public VueAjoutSatelite {
    Q_OBJECT
public:
    explicit DialogueAjoutSatelite(QWidget* parent = nullptr);
    bool Montre(TDialogAjoutSatelite& logique) override;
    QLineEdit* ChampNom() const { return Nom; }
    QLineEdit* ChampNumSerie() const { return NumSerie; }
    QPushButton* BoutonOk() const { return Ok; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Null until the first Montre; the OK handler and the key filter do nothing while it is null.
    TDialogAjoutSatelite* Logique = nullptr;
    QLabel* LabelNom;
    QLabel* LabelNumSerie;
    QLineEdit* Nom;
    QLineEdit* NumSerie;
    // Filled from the logic but kept hidden and disabled.
    QComboBox* Soixantaine;
    QPushButton* Ok;
    QPushButton* Annuler;
};

// The delete-satellite dialog over TDialogSupressionSat.
class DialogueSuppressionSat : public QDialog {
    Q_OBJECT
public:
    DialogueSuppressionSat(TDialogSupressionSat& logique, QWidget* parent = nullptr);
    QComboBox* ListeNoms() const { return Noms; }
    QComboBox* ListeNumSerie() const { return Series; }
    QPushButton* BoutonSupprimer() const { return Supprimer; }

private:
    void Actualise();
    TDialogSupressionSat& Logique;
    QComboBox* Noms;
    QComboBox* Series;
    QPushButton* Supprimer;
};

} // namespace Zent
