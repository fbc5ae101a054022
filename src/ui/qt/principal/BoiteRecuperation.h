#pragma once

#include "ui/core/principal/ChoixRecuperation.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace Zent {

// The start-up list of the shows to recover: a thin view over
// ChoixRecuperation, which decides everything.
class BoiteRecuperation : public QDialog {
    Q_OBJECT
public:
    BoiteRecuperation(ChoixRecuperation& choix, Langue langue, QWidget* parent = nullptr);

private:
    void Remplit(int selection);
    void Selectionne();
    int Ligne() const;

    ChoixRecuperation& Choix;
    QTreeWidget* Liste;
    QPushButton* Recuperer;
    QPushButton* Abandonner;
};

} // namespace Zent
