#include "ui/qt/grilles/VueTableTemps.h"

#include "ui/qt/Qt1252.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPersistentModelIndex>
#include <QTimer>

namespace Zent {

DelegueTableTemps::DelegueTableTemps(TTabGestTempsTirZent& table, VueTableTemps* vue)
    : QStyledItemDelegate(vue), Table(table), Vue(vue)
{
}

QWidget* DelegueTableTemps::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int col = index.column() + Table.FixedCols;
    const int lig = index.row() + Table.FixedRows;
    // Open before the logic is asked: what it pushes meanwhile must not close it.
    Table.EditorMode = true;
    Table.GetEditText(col, lig);
    if (col == Rang(ColonneTemps::Type)) {
        auto* liste = new QComboBox(parent);
        Ouvert = liste;
        for (const std::string& item : Table.ListeDeroulante().Items)
            liste->addItem(VersQt(item));
        liste->setCurrentIndex(Table.ListeDeroulante().Index);
        connect(liste, qOverload<int>(&QComboBox::activated), this,
                [this, liste, cellule = QPersistentModelIndex(index)](int item) {
                    Table.ChoixListeDeroulante(item);
                    // The choice pushes the row, which may have closed the list already.
                    if (Vue->indexWidget(cellule) == liste)
                        emit const_cast<DelegueTableTemps*>(this)->closeEditor(liste, QAbstractItemDelegate::NoHint);
                });
        QTimer::singleShot(0, liste, [liste] { liste->showPopup(); });
        return liste;
    }
    auto* edition = new QLineEdit(parent);
    Ouvert = edition;
    edition->setFrame(false);
    edition->installEventFilter(const_cast<DelegueTableTemps*>(this));
    connect(edition, &QLineEdit::textEdited, this, [this, col, lig](const QString& texte) {
        Table.SetEditText(col, lig, DepuisQt(texte));
    });
    return edition;
}

void DelegueTableTemps::setEditorData(QWidget* editeur, const QModelIndex& index) const
{
    // Filled once, when it opens: afterwards its text is what the user typed,
    // and a change the logic pushes must not move the caret nor undo a key.
    auto* edition = qobject_cast<QLineEdit*>(editeur);
    if (!edition || edition->property("Rempli").toBool())
        return;
    edition->setProperty("Rempli", true);
    edition->setText(VersQt(Table.Cellule(index.column() + Table.FixedCols, index.row() + Table.FixedRows)));
}

// The logic holds the text already (textEdited) and applies it itself.
void DelegueTableTemps::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

bool DelegueTableTemps::eventFilter(QObject* objet, QEvent* evenement)
{
    auto* edition = qobject_cast<QLineEdit*>(objet);
    if (!edition)
        return QStyledItemDelegate::eventFilter(objet, evenement);

    if (evenement->type() == QEvent::FocusOut) {
        const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
        // A message box or a menu taking the focus is not the user leaving.
        if (raison != Qt::PopupFocusReason && raison != Qt::ActiveWindowFocusReason) {
            QTimer::singleShot(0, Vue, [vue = Vue] { vue->Table().Exit(); });
        }
        return false;
    }
    if (evenement->type() != QEvent::KeyPress)
        return false;

    auto* touche = static_cast<QKeyEvent*>(evenement);
    const bool pave = (touche->modifiers() & Qt::KeypadModifier) &&
                      (touche->key() == Qt::Key_Period || touche->key() == Qt::Key_Comma);
    Table.KeyDown(pave ? ToucheBas::PaveDecimal : ToucheBas::Autre);

    if (touche->key() == Qt::Key_Escape) {
        Table.AnnuleSaisie();
        emit closeEditor(edition, QAbstractItemDelegate::RevertModelCache);
        return true;
    }
    char c = 0;
    if (!CaractereDeTouche(touche, c))
        return false; // arrows, Home, Delete: the editor's own business
    const char avant = c;
    Table.KeyPress(c);
    if (c == 0)
        return true;
    if (avant == ToucheTab || avant == ToucheEntree) {
        const auto suite = touche->key() == Qt::Key_Backtab ? QAbstractItemDelegate::EditPreviousItem
                           : avant == ToucheTab               ? QAbstractItemDelegate::EditNextItem
                                                              : QAbstractItemDelegate::NoHint;
        Table.EditorMode = false;
        emit closeEditor(edition, suite);
        return true;
    }
    if (c != avant) { // the keypad's decimal key became the user's separator
        edition->insert(VersQt(std::string(1, c)));
        Table.SetEditText(Table.Col(), Table.Row(), DepuisQt(edition->text()));
        return true;
    }
    return false;
}

VueTableTemps::VueTableTemps(TTabGestTempsTirZent& table, QWidget* parent)
    : QTableView(parent), LaTable(table), Delegue(new DelegueTableTemps(table, this)),
      LeModele(new ModeleGrille(table, this)), Selection(new SelectionGrille(LeModele))
{
    setModel(LeModele);
    setSelectionModel(Selection);
    setItemDelegate(Delegue);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsMovable(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    const QFontMetrics mesure = fontMetrics();
    LaTable.LargeurTexte = [mesure](const std::string& t) { return mesure.horizontalAdvance(VersQt(t)) + 12; };
    connect(LeModele, &ModeleGrille::ApresStructure, this, &VueTableTemps::MiseEnForme);
    connect(LeModele, &ModeleGrille::ApresTitres, this, &VueTableTemps::MiseEnForme);
    connect(LeModele, &ModeleGrille::ApresCourante, this, &VueTableTemps::SuitCourante);
    LaTable.ActulaiserAffichage();
    MiseEnForme();
    Selection->Synchronise();
}

QWidget* VueTableTemps::Editeur() const { return indexWidget(currentIndex()); }

void VueTableTemps::closeEditor(QWidget* editeur, QAbstractItemDelegate::EndEditHint suite)
{
    LaTable.EditorMode = false;
    QTableView::closeEditor(editeur, suite);
}

void VueTableTemps::mousePressEvent(QMouseEvent* evenement)
{
    // Qt leaves the current cell where it was on a click on a cell that
    // takes no input, and the keys typed next would edit that other cell.
    const QModelIndex index = indexAt(evenement->position().toPoint());
    if (index.isValid() && !(LeModele->flags(index) & Qt::ItemIsEnabled)) {
        setFocus(Qt::MouseFocusReason);
        LaTable.ClicLigne(index.column() + LaTable.FixedCols, index.row() + LaTable.FixedRows);
        return;
    }
    QTableView::mousePressEvent(evenement);
}

void VueTableTemps::SuitCourante()
{
    // The logic closed the editor (a command took its text, the rows moved);
    // while it keeps it open, what it pushes leaves the editor alone.
    if (QWidget* editeur = Delegue->EditeurOuvert();
        editeur && !LaTable.EditorMode && state() == QAbstractItemView::EditingState) {
        // A menu bar walked with the keyboard holds the focus while its
        // command runs and gives it back to the editor, gone by then: the
        // table takes it, so the next keys land in its current cell.
        QWidget* focus = QApplication::focusWidget();
        const bool avaitFocus =
            !focus || focus == editeur || editeur->isAncestorOf(focus) || qobject_cast<QMenuBar*>(focus);
        QTableView::closeEditor(editeur, QAbstractItemDelegate::NoHint);
        if (avaitFocus)
            setFocus(Qt::OtherFocusReason);
    }
    Selection->Synchronise();
}

void VueTableTemps::MiseEnForme()
{
    for (int c = LaTable.FixedCols; c < LaTable.GetColCount() - 1; ++c)
        setColumnWidth(c - LaTable.FixedCols, LaTable.LargeurColonne(c));
    PoseTitreCoin(this, VersQt(LaTable.Cellule(0, 0)));
}

} // namespace Zent
