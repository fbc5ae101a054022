/*
 * Shows the shows that a ChoixRecuperation offers to recover, one row per line, with Recover,
 * Abandon and Later buttons. Each button acts on that ChoixRecuperation. Remplit then rebuilds the
 * rows from its Lignes and keeps the cursor near the same row. Once no lines remain, the dialog
 * closes as accepted. Selectionne enables the buttons to match the current row.
 */
#include "ui/qt/principal/BoiteRecuperation.h"

#include "ui/qt/Qt1252.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Zent {

BoiteRecuperation::BoiteRecuperation(ChoixRecuperation& choix, Langue langue, QWidget* parent)
    : QDialog(parent), Choix(choix), Liste(new QTreeWidget(this))
{
    const TextesChoixRecuperation t = ChoixRecuperation::Textes(langue);
    setObjectName(QStringLiteral("BoiteRecuperation"));
    setWindowTitle(VersQt(t.Titre));
    auto* explication = new QLabel(VersQt(t.Explication), this);
    explication->setWordWrap(true);
    QStringList colonnes;
    for (const std::string& c : t.Colonnes)
        colonnes << VersQt(c);
    Liste->setObjectName(QStringLiteral("ListeRecuperation"));
    Liste->setHeaderLabels(colonnes);
    Liste->setRootIsDecorated(false);
    Liste->setWordWrap(true);
    Liste->header()->setStretchLastSection(true);
    Recuperer = new QPushButton(VersQt(t.Recuperer), this);
    Recuperer->setObjectName(QStringLiteral("Recuperer"));
    Abandonner = new QPushButton(VersQt(t.Abandonner), this);
    Abandonner->setObjectName(QStringLiteral("Abandonner"));
    auto* plusTard = new QPushButton(VersQt(t.PlusTard), this);
    plusTard->setObjectName(QStringLiteral("PlusTard"));
    // As the default button, Recover is the one that Enter presses.
    Recuperer->setDefault(true);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Recuperer);
    boutons->addWidget(Abandonner);
    boutons->addWidget(plusTard);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(explication);
    colonne->addWidget(Liste);
    colonne->addLayout(boutons);
    resize(820, 320);

    connect(Liste, &QTreeWidget::currentItemChanged, this, [this] { Selectionne(); });
    connect(Recuperer, &QPushButton::clicked, this, [this] {
        // Ligne gives -1 when no row is current, so a click with nothing selected does nothing.
        const int i = Ligne();
        if (i < 0)
            return;
        // A show that loads leaves the list; one that does not stays, saying why.
        Choix.Recupere(static_cast<std::size_t>(i));
        // Refilling at the same index puts the cursor on the row that now takes the old one's
        // place.
        Remplit(i);
    });
    connect(Abandonner, &QPushButton::clicked, this, [this] {
        const int i = Ligne();
        if (i < 0)
            return;
        Choix.Abandonne(static_cast<std::size_t>(i));
        Remplit(i);
    });
    connect(plusTard, &QPushButton::clicked, this, [this] {
        // Later changes no line and closes the dialog as accepted.
        Choix.PlusTard();
        accept();
    });
    Remplit(0);
}

int BoiteRecuperation::Ligne() const
{
    QTreeWidgetItem* courant = Liste->currentItem();
    // The row number matches the index into Choix.Lignes, because Remplit adds exactly one item
    // per line, in order.
    return courant ? Liste->indexOfTopLevelItem(courant) : -1;
}

void BoiteRecuperation::Remplit(int selection)
{
    const auto& lignes = Choix.Lignes();
    // With nothing left to decide, the dialog closes instead of showing an empty list.
    if (lignes.empty()) {
        accept();
        return;
    }
    Liste->clear();
    for (const LigneRecuperation& l : lignes) {
        auto* item = new QTreeWidgetItem(Liste, {VersQt(l.Nom), VersQt(l.Fichier), VersQt(l.Heure), VersQt(l.Remarque)});
        item->setToolTip(1, VersQt(l.Fichier));
        item->setToolTip(3, VersQt(l.Remarque)); // a long path may not fit the column
    }
    // Only the first three columns fit their contents. The remark column stretches over whatever
    // width is left.
    for (int c = 0; c < 3; ++c)
        Liste->resizeColumnToContents(c);
    // The selection is clamped to the last row. For example, with 4 lines left and selection 4
    // (the row just removed), row 3 becomes current.
    Liste->setCurrentItem(Liste->topLevelItem(std::min(selection, static_cast<int>(lignes.size()) - 1)));
    Selectionne();
}

void BoiteRecuperation::Selectionne()
{
    const int i = Ligne();
    // Recover needs a row whose line is Recuperable, while Abandon accepts any selected row.
    Recuperer->setEnabled(i >= 0 && Choix.Lignes()[static_cast<std::size_t>(i)].Recuperable);
    Abandonner->setEnabled(i >= 0);
}

} // namespace Zent
