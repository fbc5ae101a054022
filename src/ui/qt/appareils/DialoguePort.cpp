/*
 * Runs the serial port choice over TConfPort as a modal, always-on-top dialog. Montre asks the
 * selector to search first, fills a radio group from ListePorts, checks the port the selector
 * already has chosen, then runs exec. Checking a radio button asks the selector why that port
 * would be refused and shows the reason only when there is one. Valider passes the checked id to
 * the selector and accepts. Recherche searches again and refills the list, or shows the no-port
 * message and rejects when the search fails.
 */
#include "ui/qt/appareils/DialoguePort.h"

#include "ui/qt/Qt1252.h"
#include "ui/qt/QtDialogue.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zent {

DialoguePort::DialoguePort(TConfPort& selecteur, Messages& messages, QWidget* parent)
    : QDialog(parent), Selecteur(selecteur), Msg(messages), Groupe(new QGroupBox(this)), Boutons(new QButtonGroup(this))
{
    // Removes the context help button from the title bar and keeps the dialog above other windows.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    const auto t = selecteur.LesTextes();
    setWindowTitle(VersQt(t.Titre));
    Groupe->setTitle(VersQt(t.Groupe));
    // The group's grid is created here and found again in Remplit through Groupe->layout().
    new QGridLayout(Groupe);
    Valider = new QPushButton(VersQt(t.Valider), this);
    Recherche = new QPushButton(VersQt(t.Recherche), this);
    Valider->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(Valider);
    boutons->addWidget(Recherche);
    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(10, 10, 10, 10);
    colonne->addWidget(Groupe);
    Refus = new QLabel(this);
    Refus->setObjectName(QStringLiteral("LabelRefus"));
    Refus->setWordWrap(true);
    Refus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Refus->setMaximumWidth(420);
    Refus->hide();
    colonne->addWidget(Refus);
    colonne->addSpacing(10);
    colonne->addLayout(boutons);
    // Keeps the layout at least LargeurTitre wide.
    colonne->addStrut(LargeurTitre(*this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(Boutons, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        // idToggled also fires for the button being unchecked. Only the newly checked one updates
        // the label.
        if (!coche)
            return;
        const std::string refus = Selecteur.Refus(id);
        Refus->setText(VersQt(refus));
        // An empty reason hides the label, so no blank space is left.
        Refus->setVisible(!refus.empty());
    });
    connect(Valider, &QPushButton::clicked, this, [this] {
        // checkedId() is -1 when no button is checked, and that value goes to the selector as it
        // is.
        Selecteur.ValidationClick(Boutons->checkedId());
        accept();
    });
    connect(Recherche, &QPushButton::clicked, this, [this] {
        if (!Selecteur.RecherchePorts()) {
            Msg.Affiche(GenreMessage::Erreur, Selecteur.LesTextes().PasDePort, Zent::Boutons::Ok);
            reject();
            return;
        }
        Remplit();
    });
}

void DialoguePort::Remplit()
{
    // The old buttons are removed and deleted first, so the ids 0 to n-1 always match the indexes
    // in the new list.
    for (QAbstractButton* b : Boutons->buttons()) {
        Boutons->removeButton(b);
        delete b;
    }
    auto* grille = static_cast<QGridLayout*>(Groupe->layout());
    const auto& labels = Selecteur.ListePorts();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* bouton = new QRadioButton(VersQt(labels[i]), Groupe);
        bouton->setMinimumWidth(150);
        Boutons->addButton(bouton, static_cast<int>(i));
        // Columns of ten, as many as needed.
        grille->addWidget(bouton, static_cast<int>(i % 10), static_cast<int>(i / 10));
    }
    // button() returns null for an id not in the group, such as -1, and then nothing is checked.
    if (QAbstractButton* choisi = Boutons->button(Selecteur.IndexPortChoisi()))
        choisi->setChecked(true);
}

bool DialoguePort::Montre()
{
    if (!Selecteur.RecherchePorts()) {
        Msg.Affiche(GenreMessage::Erreur, Selecteur.LesTextes().PasDePort, Zent::Boutons::Ok);
        return false;
    }
    Remplit();
    // The result of exec is not used. A true return only means the port list was read and the
    // dialog was shown.
    exec();
    return true;
}

} // namespace Zent
