/*
 * Adapts a GrilleTexte to Qt's model/view. The model maps grid coordinates to model indexes by
 * dropping grid column 0 (the vertical header) and the FixedRows title rows, answers data and
 * flags by reading the grid, and turns the grid's observer callbacks into Qt's structure, data and
 * header signals. SelectionGrille sends each move of the current cell through the grid's
 * DeplaceVers and then puts Qt's current cell where the grid went, with EnCours guarding against
 * re-entry. PoseTitreCoin labels the view's corner button. The model holds the grid by reference
 * and unregisters in its destructor, so the grid must outlive it.
 */
#include "ui/qt/grilles/ModeleGrille.h"

#include "ui/qt/Qt1252.h"

#include <QAbstractButton>
#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <algorithm>

namespace Zent {

ModeleGrille::ModeleGrille(GrilleTexte& grille, QObject* parent) : QAbstractTableModel(parent), LaGrille(grille)
{
    // Model row r is grid row r + FixedRows and model column c is grid column c + 1; a grid of 12
    // rows with 1 fixed gives 11 model rows.
    Lignes = LaGrille.GetRowCount() - LaGrille.FixedRows;
    Colonnes = LaGrille.GetColCount() - 1;
    // Paired with RetireObservateur in the destructor.
    LaGrille.AjouteObservateur(*this);
}

ModeleGrille::~ModeleGrille() { LaGrille.RetireObservateur(*this); }

// A flat table: no index has children.
int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Lignes; }
int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Colonnes; }

QVariant ModeleGrille::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // For example, with FixedRows 1, model index (0, 0) reads grid cell (1, 1).
    const int col = index.column() + 1;
    const int lig = index.row() + LaGrille.FixedRows;
    // Fixed columns after the first are shown as data, in the header colours.
    const bool fixe = col < LaGrille.FixedCols;
    // The grey of fixed columns wins over any cell style.
    if (fixe && role == Qt::BackgroundRole)
        return QBrush(QColor(0xe8, 0xe8, 0xe8));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return VersQt(LaGrille.Cellule(col, lig));
    case Qt::BackgroundRole: {
        const StyleCellule style = LaGrille.Style(col, lig);
        // An empty value leaves the delegate's palette default.
        if (style.ParDefaut)
            return {};
        return QBrush(QColor::fromRgb(style.Fond));
    }
    case Qt::ForegroundRole: {
        const StyleCellule style = LaGrille.Style(col, lig);
        // A cell that takes no focus is still read like the others, not greyed.
        if (style.ParDefaut && !LaGrille.CelluleAtteignable(col, lig))
            return QGuiApplication::palette().brush(QPalette::Active, QPalette::Text);
        if (style.ParDefaut)
            return {};
        return QBrush(QColor::fromRgb(style.Encre));
    }
    case Qt::TextAlignmentRole: {
        const StyleCellule style = LaGrille.Style(col, lig);
        // Only Gauche is left-aligned; every other Alignement value is centred horizontally.
        return static_cast<int>(Qt::AlignVCenter |
                                (style.Aligne == Alignement::Gauche ? Qt::AlignLeft : Qt::AlignHCenter));
    }
    default:
        return {};
    }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return VersQt(LaGrille.Cellule(section + 1, 0));
    // Row titles come from grid column 0 of the same data row.
    return VersQt(LaGrille.Cellule(0, section + LaGrille.FixedRows));
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The view's Tab and clicks skip cells that are not enabled.
    if (!LaGrille.CelluleAtteignable(index.column() + 1, index.row() + LaGrille.FixedRows))
        return Qt::NoItemFlags;
    // Whether an edit actually opens is left to the view's triggers and delegate.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void ModeleGrille::StructureChangee()
{
    const int lignes = LaGrille.GetRowCount() - LaGrille.FixedRows;
    const int colonnes = LaGrille.GetColCount() - 1;
    // Rows and columns come and go at the end, never a reset: a reset would
    // close the cell editor the user is typing in.
    if (lignes > Lignes) {
        // Counts are set between begin and end so rowCount reports the new size when endInsertRows
        // fires; growing from 10 to 12 rows inserts rows 10 and 11.
        beginInsertRows(QModelIndex(), Lignes, lignes - 1);
        Lignes = lignes;
        endInsertRows();
    } else if (lignes < Lignes) {
        // Shrinking from 12 to 10 removes rows 10 and 11.
        beginRemoveRows(QModelIndex(), lignes, Lignes - 1);
        Lignes = lignes;
        endRemoveRows();
    }
    if (colonnes > Colonnes) {
        beginInsertColumns(QModelIndex(), Colonnes, colonnes - 1);
        Colonnes = colonnes;
        endInsertColumns();
    } else if (colonnes < Colonnes) {
        beginRemoveColumns(QModelIndex(), colonnes, Colonnes - 1);
        Colonnes = colonnes;
        endRemoveColumns();
    }
    // Every remaining cell is refreshed, since its text may have changed along with the structure;
    // the guards avoid building invalid indexes on an empty grid.
    if (Lignes > 0 && Colonnes > 0)
        emit dataChanged(index(0, 0), index(Lignes - 1, Colonnes - 1));
    if (Colonnes > 0)
        emit headerDataChanged(Qt::Horizontal, 0, Colonnes - 1);
    if (Lignes > 0)
        emit headerDataChanged(Qt::Vertical, 0, Lignes - 1);
    // Sent last, so listeners see the final counts.
    emit ApresStructure();
}

void ModeleGrille::CellulesChangees(const ZoneCellules& zone)
{
    // Grid column 0 is the vertical header, rows above FixedRows the horizontal one.
    const int c0 = std::max(zone.Col0 - 1, 0), c1 = std::min(zone.Col1 - 1, Colonnes - 1);
    // Clamped to the model's range. A zone covering only grid row 0 with FixedRows 1 gives l0 = 0
    // and l1 = -1, so no dataChanged is sent.
    const int l0 = std::max(zone.Lig0 - LaGrille.FixedRows, 0), l1 = std::min(zone.Lig1 - LaGrille.FixedRows, Lignes - 1);
    // One cell alone is told as one: Qt then rewrites an editor open on it,
    // which the delegates decline.
    if (c0 <= c1 && l0 <= l1)
        emit dataChanged(index(l0, c0), index(l1, c1));
    // The zone touches a title row or the title column.
    const bool titres = zone.Lig0 < LaGrille.FixedRows || zone.Col0 == 0;
    // Column titles are refreshed only when the zone starts at row 0, the row headerData reads.
    if (zone.Lig0 == 0 && c0 <= c1)
        emit headerDataChanged(Qt::Horizontal, c0, c1);
    if (zone.Col0 == 0 && l0 <= l1)
        emit headerDataChanged(Qt::Vertical, l0, l1);
    if (titres)
        emit ApresTitres();
}

void ModeleGrille::CouranteChangee() { emit ApresCourante(); }

SelectionGrille::SelectionGrille(ModeleGrille* modele) : QItemSelectionModel(modele), Modele(modele) {}

void SelectionGrille::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    // Passes straight through during a move the grid is already making, so DeplaceVers is never
    // re-entered.
    if (EnCours || !index.isValid()) {
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    GrilleTexte& g = Modele->Grille();
    const int col = index.column() + 1;
    const int lig = index.row() + g.FixedRows;
    // Already the grid's current cell: there is nothing to ask.
    if (col == g.Col() && lig == g.Row()) {
        QItemSelectionModel::setCurrentIndex(index, command);
        return;
    }
    // Held across DeplaceVers so that any current-cell change the grid triggers meanwhile goes
    // straight through.
    EnCours = true;
    const bool accepte = g.DeplaceVers(col, lig);
    EnCours = false;
    // Synchronise places the cell the grid reports, not the requested index; a refused move leaves
    // Qt's current cell unchanged.
    if (accepte)
        Synchronise();
}

void SelectionGrille::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // One cell at a time, and only the one the logic made current.
    GrilleTexte& g = Modele->Grille();
    const QModelIndex courante = Modele->index(g.Row() - g.FixedRows, g.Col() - 1);
    // Any other index cancels the whole request; an empty selection still passes through.
    for (const QModelIndex& index : selection.indexes())
        if (index != courante)
            return;
    QItemSelectionModel::select(selection, command);
}

void SelectionGrille::Synchronise()
{
    GrilleTexte& g = Modele->Grille();
    const QModelIndex courante = Modele->index(g.Row() - g.FixedRows, g.Col() - 1);
    // Also reached from inside a move the logic is making.
    const bool avant = EnCours;
    // Restored afterwards rather than cleared, so an outer setCurrentIndex keeps its guard on.
    EnCours = true;
    // Calls the base class, so the grid is not asked again.
    QItemSelectionModel::setCurrentIndex(courante, QItemSelectionModel::ClearAndSelect);
    // A current cell that takes no input stands for its whole row.
    if (courante.isValid() && !g.CelluleAtteignable(g.Col(), g.Row()))
        QItemSelectionModel::select(courante, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EnCours = avant;
}

namespace {

// Keeps the corner label as large as the corner button.
class SuiviCoin : public QObject {
public:
    SuiviCoin(QLabel* label, QObject* parent) : QObject(parent), Label(label) {}
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        // The filter sits on the corner button; each resize of the button resizes the label to
        // match.
        if (evenement->type() == QEvent::Resize)
            Label->resize(static_cast<QWidget*>(objet)->size());
        // Returning false lets the button handle the resize too.
        return false;
    }

private:
    QLabel* Label;
};

} // namespace

void PoseTitreCoin(QTableView* vue, const QString& texte)
{
    // The corner button is taken as the view's direct QAbstractButton child; without one, nothing
    // is done.
    auto* coin = vue->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (!coin)
        return;
    // Looked up by name, so repeated calls reuse one label and install the filter only once.
    auto* label = coin->findChild<QLabel*>(QStringLiteral("TitreCoin"));
    if (!label) {
        label = new QLabel(coin);
        label->setObjectName(QStringLiteral("TitreCoin"));
        label->setAlignment(Qt::AlignCenter);
        // Lets clicks reach the button underneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        coin->installEventFilter(new SuiviCoin(label, coin));
    }
    label->setText(texte.trimmed());
    // The corner's width follows the vertical header's, so the header is made wide enough for the
    // title plus 16 px.
    vue->verticalHeader()->setMinimumWidth(vue->fontMetrics().horizontalAdvance(texte.trimmed()) + 16);
    // Sized now, because the filter only reacts to later resizes.
    label->resize(coin->size());
    label->show();
}

} // namespace Zent
