/*
 * Wraps the list logic in a dialog. The constructor builds widgets with no text, and Actualise
 * fills in the texts, check states, enabled states and list from the logic, so it must run before
 * the dialog is first shown. Each check-box click goes to the logic first and then redraws
 * everything.
 */
#include "ui/qt/dialogues/DialogueListe.h"

#include "ui/qt/Qt1252.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zent {

DialogueListe::DialogueListe(TDilogueAfficheListe& logique, QWidget* parent) : QDialog(parent), Logique(logique)
{
    CheckErreur = new QCheckBox(this);
    CheckWarning = new QCheckBox(this);
    ButtonFermer = new QPushButton(this);
    ListeBox = new QListWidget(this);
    ListeBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* ligne = new QHBoxLayout;
    ligne->addStretch();
    ligne->addWidget(CheckErreur);
    ligne->addStretch();
    ligne->addWidget(CheckWarning);
    ligne->addStretch();
    ligne->addWidget(ButtonFermer);
    ligne->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(ligne);
    colonne->addWidget(ListeBox, 1);
    // Close rejects, so this dialog never ends as Accepted.
    connect(ButtonFermer, &QPushButton::clicked, this, &QDialog::reject);
    // clicked fires only on a user's click, not on setChecked, so Actualise re-checking the boxes
    // does not call back into the logic.
    connect(CheckErreur, &QCheckBox::clicked, this, [this](bool coche) {
        Logique.CheckErreurClick(coche);
        Actualise();
    });
    connect(CheckWarning, &QCheckBox::clicked, this, [this](bool coche) {
        Logique.CheckWarningClick(coche);
        Actualise();
    });
    resize(720, 360);
    setMinimumSize(480, 240);
}

void DialogueListe::Actualise()
{
    const auto textes = TDilogueAfficheListe::Textes(Logique.GetLangue());
    setWindowTitle(VersQt(textes.Titre));
    CheckErreur->setText(VersQt(textes.CheckErreur));
    CheckWarning->setText(VersQt(textes.CheckWarning));
    ButtonFermer->setText(VersQt(textes.Fermer));
    CheckErreur->setEnabled(Logique.ErreursActives());
    CheckErreur->setChecked(Logique.ErreursCochees());
    CheckWarning->setEnabled(Logique.AvertissementsActifs());
    CheckWarning->setChecked(Logique.AvertissementsCoches());
    // The list is rebuilt from scratch each time, so it always matches what Contenu gives after
    // the last click.
    ListeBox->clear();
    for (const std::string& texte : Logique.Contenu())
        ListeBox->addItem(VersQt(texte));
}

} // namespace Zent
