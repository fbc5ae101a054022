/*
 * Qt views over the satellite grids. VueAffectation shows a TTabGestTirVoieSat through
 * ModeleGrille and SelectionGrille without any Qt editing. Character keys, clicks and double
 * clicks go to the grid's own handlers, and a CadreSelecteur over the viewport serves as the
 * picker; it is refreshed together with the selection whenever the grid reports a current-cell
 * change. The view also gives the grid a cell-rectangle callback and copies the viewport size into
 * it before key presses and before opening the picker. VueTableSatelite uses Qt editing with
 * DelegueDescription, whose line edit forwards each edit to the logic and maps Enter, Up and Down
 * to the logic's moves.
 */
#include "ui/qt/grilles/VuesSatelites.h"

#include "ui/qt/grilles/CadreSelecteur.h"
#include "ui/qt/Qt1252.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

namespace Zent {

namespace {

// Settings shared by both views.
void RegleVue(QTableView* vue)
{
    vue->setSelectionMode(QAbstractItemView::SingleSelection);
    vue->setSelectionBehavior(QAbstractItemView::SelectItems);
    vue->setTabKeyNavigation(true); // Tab moves between cells, as the grids' logic says
    vue->setWordWrap(false);
    vue->horizontalHeader()->setSectionsMovable(false);
    vue->horizontalHeader()->setStretchLastSection(true);
    vue->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font height plus 8 px and cannot be resized by the user.
    vue->verticalHeader()->setDefaultSectionSize(vue->fontMetrics().height() + 8);
    vue->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

// The description editor of the output table.
class DelegueDescription : public QStyledItemDelegate {
public:
    DelegueDescription(VueTableSatelite* vue) : QStyledItemDelegate(vue), Vue(vue) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        TTableauLigneSatelite& t = Vue->Table();
        // Same mapping as ModeleGrille: grid column = model column + 1, grid row = model row +
        // FixedRows.
        const int col = index.column() + 1;
        const int lig = index.row() + t.FixedRows;
        // Called before the editor exists and its result is not used; the editor's text is set in
        // setEditorData.
        t.GetEditText(col, lig);
        auto* edition = new QLineEdit(parent);
        edition->setFrame(false);
        edition->installEventFilter(const_cast<DelegueDescription*>(this));
        // The editor is the connection's context, so the lambda goes away with it; each edit sends
        // the whole text to the logic.
        connect(edition, &QLineEdit::textEdited, edition,
                [&t, col, lig](const QString& texte) { t.SetEditText(col, lig, DepuisQt(texte)); });
        return edition;
    }
    void setEditorData(QWidget* editeur, const QModelIndex& index) const override
    {
        // Filled once: afterwards its text is the user's, whatever the logic pushes.
        if (editeur->property("Rempli").toBool())
            return;
        editeur->setProperty("Rempli", true);
        TTableauLigneSatelite& t = Vue->Table();
        // The cast holds because createEditor only ever makes a QLineEdit.
        static_cast<QLineEdit*>(editeur)->setText(VersQt(t.Cellule(index.column() + 1, index.row() + t.FixedRows)));
    }
    // Empty: the logic already holds the text from textEdited.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* edition = qobject_cast<QLineEdit*>(objet);
        TTableauLigneSatelite& t = Vue->Table();
        // Only the line edits this delegate filters are handled.
        if (!edition)
            return false;
        if (evenement->type() == QEvent::FocusOut) {
            const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
            if (raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason)
                QTimer::singleShot(0, Vue, [vue = Vue] { vue->Table().ValidationDonnee(); });
            return false;
        }
        if (evenement->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Escape) {
            t.AnnuleSaisie();
            emit closeEditor(edition, QAbstractItemDelegate::RevertModelCache);
            return true;
        }
        const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
        // Other keys return false and reach the line edit itself.
        if (!entree && touche != Qt::Key_Up && touche != Qt::Key_Down)
            return false;
        t.KeyDown(entree ? ToucheBas::Entree : touche == Qt::Key_Up ? ToucheBas::Haut : ToucheBas::Bas);
        // The target is computed before closing: Up goes one row up, Enter and Down one row down,
        // so from row 3 Up gives 2 and Enter gives 4.
        const int ligne = t.Row() + (touche == Qt::Key_Up ? -1 : 1);
        // Cleared before closeEditor, as the time table's delegate does.
        t.EditorMode = false;
        emit closeEditor(edition, QAbstractItemDelegate::NoHint);
        // The move is made only within the data rows; from the first data row Up, or from the last
        // row Down, only closes the editor.
        if (ligne >= t.FixedRows && ligne < t.GetRowCount())
            t.DeplaceVers(t.Col(), ligne);
        // The key is consumed in all three cases.
        return true;
    }

private:
    VueTableSatelite* Vue;
};

} // namespace

VueAffectation::VueAffectation(TTabGestTirVoieSat& grille, QWidget* parent)
    : QTableView(parent), LaGrille(grille), LeModele(new ModeleGrille(grille, this)), Selection(new SelectionGrille(LeModele))
{
    setModel(LeModele);
    setSelectionModel(Selection);
    RegleVue(this);
    // Qt opens nothing here; the picker takes the place of an editor.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Overrides RegleVue so the widths set in MiseEnForme hold.
    horizontalHeader()->setStretchLastSection(false);
    // A child of the viewport, so it shares the coordinates visualRect returns.
    LeCadre = new CadreSelecteur(grille.Selecteur(), viewport());
    connect(LeCadre, &CadreSelecteur::FocusPerdu, this, [this] { LaGrille.TabVisuLigSatOnExit(); });
    // Gives the logic a cell's viewport rectangle with exclusive right and bottom edges: a cell at
    // left 0 and 90 px wide has right() 89, which is passed as 90.
    grille.RectangleCellule = [this](int col, int lig) {
        const QRect r = visualRect(LeModele->index(lig - LaGrille.FixedRows, col - 1));
        return Rectangle{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    };
    connect(LeModele, &ModeleGrille::ApresStructure, this, &VueAffectation::MiseEnForme);
    connect(LeModele, &ModeleGrille::ApresTitres, this, &VueAffectation::MiseEnForme);
    connect(LeModele, &ModeleGrille::ApresCourante, this, &VueAffectation::SuitCourante);
    MiseEnForme();
    // Places the selection and the picker from the start.
    SuitCourante();
}

void VueAffectation::Geometrie()
{
    // The logic reads these sizes, so they are refreshed before each key press and before the
    // picker opens.
    LaGrille.LargeurClient = viewport()->width();
    LaGrille.HauteurClient = viewport()->height();
}

void VueAffectation::MiseEnForme()
{
    for (int c = 1; c < LaGrille.GetColCount(); ++c)
        setColumnWidth(c - 1, std::max(90, fontMetrics().horizontalAdvance(VersQt(LaGrille.Cellule(c, 0))) + 24));
    PoseTitreCoin(this, VersQt(LaGrille.Cellule(0, 0)));
}

void VueAffectation::SuitCourante()
{
    // The selection first, then the picker frame.
    Selection->Synchronise();
    LeCadre->Actualise();
}

void VueAffectation::OuvreSelecteur()
{
    Geometrie();
    // EditorMode is set before GetEditText, as the delegates do when an editor opens.
    LaGrille.EditorMode = true;
    LaGrille.GetEditText(LaGrille.Col(), LaGrille.Row());
}

void VueAffectation::keyPressEvent(QKeyEvent* evenement)
{
    char c = 0;
    // Non-character keys go to Qt's handler, and their moves pass through SelectionGrille.
    if (!CaractereDeTouche(evenement, c)) {
        QTableView::keyPressEvent(evenement); // arrows move through the selection hook
        return;
    }
    // Geometrie runs first so the logic works with the current size.
    Geometrie();
    LaGrille.KeyPress(c);
}

void VueAffectation::mousePressEvent(QMouseEvent* evenement)
{
    // Qt's handler runs first, so the selection hook has already asked the logic to move when
    // Click runs.
    QTableView::mousePressEvent(evenement);
    LaGrille.Click();
}

void VueAffectation::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    QTableView::mouseDoubleClickEvent(evenement);
    // Only the cell under the mouse, and only when the logic made it current:
    // a refused cell (a channel) must not open the picker of the previous one.
    const QModelIndex sous = indexAt(evenement->position().toPoint());
    if (sous.isValid() && sous.column() + 1 == LaGrille.Col() && sous.row() + LaGrille.FixedRows == LaGrille.Row())
        OuvreSelecteur();
}

VueTableSatelite::VueTableSatelite(TTableauLigneSatelite& table, QWidget* parent)
    : QTableView(parent), LaTable(table), LeModele(new ModeleGrille(table, this)), Selection(new SelectionGrille(LeModele))
{
    setModel(LeModele);
    setSelectionModel(Selection);
    RegleVue(this);
    // The delegate is parented to the view.
    setItemDelegate(new DelegueDescription(this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(LeModele, &ModeleGrille::ApresStructure, this, &VueTableSatelite::MiseEnForme);
    connect(LeModele, &ModeleGrille::ApresTitres, this, &VueTableSatelite::MiseEnForme);
    // Here only the selection follows the current cell; there is no picker.
    connect(LeModele, &ModeleGrille::ApresCourante, Selection, &SelectionGrille::Synchronise);
    MiseEnForme();
    Selection->Synchronise();
}

void VueTableSatelite::MiseEnForme()
{
    // Only the first column's width is set, at least 80 px or its title plus 24; the last column
    // stretches.
    setColumnWidth(0, std::max(80, fontMetrics().horizontalAdvance(VersQt(LaTable.Cellule(1, 0))) + 24));
    PoseTitreCoin(this, VersQt(LaTable.Cellule(0, 0)));
}

} // namespace Zent
