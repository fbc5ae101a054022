/*
 * Builds a fixed-size dialog of radio buttons from the logic's texts. Each click writes its id
 * straight into the logic, and OK only closes the dialog.
 */
#include "ui/qt/dialogues/DialogueChoixImpression.h"

#include "ui/qt/Qt1252.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zent {

DialogueChoixImpression::DialogueChoixImpression(TDialogChoixTypeImpression& logique, QWidget* parent)
    : QDialog(parent), Logique(logique), Boutons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("TDialogChoixTypeImpression"));
    setWindowTitle(VersQt(Logique.Titre()));
    auto* groupe = new QGroupBox(VersQt(Logique.TitreGroupe()), this);
    auto* options = new QVBoxLayout(groupe);
    // Button ids are the item indexes 0 to NbChoix-1, so the id that idClicked reports is exactly
    // what SetTypeImpression receives.
    for (int i = 0; i < TDialogChoixTypeImpression::NbChoix; ++i) {
        auto* r = new QRadioButton(VersQt(Logique.Items()[static_cast<std::size_t>(i)]), groupe);
        Boutons->addButton(r, i);
        options->addWidget(r);
    }
    // GetTypeImpression must return one of those ids, since button() finds no button for any
    // other.
    Boutons->button(Logique.GetTypeImpression())->setChecked(true);
    connect(Boutons, &QButtonGroup::idClicked, this, [this](int id) { Logique.SetTypeImpression(id); });
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(groupe);
    colonne->addWidget(ok, 0, Qt::AlignHCenter);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace Zent
