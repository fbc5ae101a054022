#pragma once

#include "ui/core/grilles/TTabGestTempsTirZent.h"
#include "ui/qt/grilles/ModeleGrille.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace Zent {

class VueTableTemps;

// In-place editors of the time table: a line edit whose keys go through the
// logic's key rules, and the type drop-down over the type column.
class DelegueTableTemps : public QStyledItemDelegate {
    Q_OBJECT
public:
    DelegueTableTemps(TTabGestTempsTirZent& table, VueTableTemps* vue);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override;
    void setModelData(QWidget* editeur, QAbstractItemModel* modele, const QModelIndex& index) const override;
    // The editor open now, if any.
    QWidget* EditeurOuvert() const { return Ouvert; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    TTabGestTempsTirZent& Table;
    VueTableTemps* Vue;
    mutable QPointer<QWidget> Ouvert;
};

// The time table as a QTableView over its logic.
class VueTableTemps : public QTableView {
    Q_OBJECT
public:
    VueTableTemps(TTabGestTempsTirZent& table, QWidget* parent = nullptr);
    TTabGestTempsTirZent& Table() { return LaTable; }
    ModeleGrille* Modele() { return LeModele; }
    // The current editor, when a cell is being edited (tests type into it).
    QWidget* Editeur() const;

protected:
    void closeEditor(QWidget* editeur, QAbstractItemDelegate::EndEditHint suite) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    // What the grid pushes beyond its cells: the current cell and the
    // editor the logic closed; the column widths and the corner title.
    void SuitCourante();
    void MiseEnForme();

    TTabGestTempsTirZent& LaTable;
    DelegueTableTemps* Delegue;
    ModeleGrille* LeModele;
    SelectionGrille* Selection;
};

} // namespace Zent
