/*
 * Builds the console transfer dialog: status label, log, memory slot group, progress label and
 * bar, and the Connexion, Annulation and Quitter buttons, all named with TDlgTransferProg control
 * ids. The controller is installed once the layout is built. Connexion and slot choices are posted
 * to the worker. Annulation and Quitter go through DemandeArret. When the controller sends a list
 * for the slot group, RemplitElements replaces the radio buttons, and each button's id is its
 * index in that list. Cancelling the dialog clicks Annulation only while it is enabled.
 */
#include "ui/qt/appareils/DialogueTransfert.h"

#include "device/PortSysteme.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zent {

DialogueTransfert::DialogueTransfert(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent,
                                     const AccesPorts* acces)
    : DialogueAppareil(messages, sons, parent), LabelStatus(new QLabel(this)), Groupe(new QGroupBox(this)),
      GrilleGroupe(new QGridLayout(Groupe)), Choix(new QButtonGroup(this)), LabelProgression(new QLabel(this)),
      LaBarre(new QProgressBar(this)), Connexion(new QPushButton(this)), Annulation(new QPushButton(this)),
      Quitter(new QPushButton(this))
{
    using Id = TDlgTransferProg::IdControle;
    Nomme(this, Id::Fenetre);
    Nomme(LabelStatus, Id::LabelStatus);
    Nomme(Journal(), Id::EditStatus);
    Nomme(Connexion, Id::ButtonConnection);
    Nomme(Annulation, Id::BoutonAnulation);
    Nomme(Quitter, Id::ButtonQuitter);
    Nomme(Groupe, Id::RadioGroupChoixMemProg);
    Nomme(LabelProgression, Id::LabelProgression);
    Nomme(LaBarre, Id::ProgressionBar);
    // Connexion is the only button Enter can trigger. The other two are kept from becoming default
    // when they get focus.
    Connexion->setDefault(true);
    Connexion->setAutoDefault(true);
    Annulation->setAutoDefault(false);
    Quitter->setAutoDefault(false);
    LaBarre->setTextVisible(true);

    // Twenty lines of log, sixty digits wide.
    const QFontMetrics m(Journal()->font());
    // Sixty digits plus 20 pixels wide, twenty lines of the log's font high.
    Journal()->setMinimumSize(m.horizontalAdvance(QString(60, QLatin1Char('0'))) + 20, m.lineSpacing() * 20);

    auto* boutons = new QHBoxLayout;
    for (QPushButton* b : {Connexion, Annulation, Quitter}) {
        // Each button is at least one line of text plus 12 pixels high.
        b->setMinimumHeight(m.lineSpacing() + 12);
        boutons->addWidget(b);
    }
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabelStatus);
    // Stretch factor 1: the log takes any extra height the window gets.
    colonne->addWidget(Journal(), 1);
    colonne->addWidget(Groupe);
    colonne->addWidget(LabelProgression);
    colonne->addWidget(LaBarre);
    colonne->addLayout(boutons);
    // The window can grow but never shrinks below what its widgets need.
    colonne->setSizeConstraint(QLayout::SetMinimumSize);

    // Built on this thread before the worker has anything to run; from now
    // on the worker alone calls it.
    Transfert = &Installe(std::make_unique<TDlgTransferProg>(
        *this, acces ? *acces : AccesPorts{source, HorlogeReelle(), NouveauPortSysteme}));

    connect(Connexion, &QPushButton::clicked, this, [this] { Poste([this] { Transfert->ButtonConnectionClick(); }); });
    connect(Annulation, &QPushButton::clicked, this, [this] { DemandeArret([this] { Transfert->BoutonAnulationClick(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { DemandeArret([this] { Transfert->ButtonQuitterClick(); }); });
    // The id is the slot's index in the list the controller last sent.
    connect(Choix, &QButtonGroup::idClicked, this, [this](int id) { Poste([this, id] { Transfert->ChoisitEmplacement(id); }); });
}

void DialogueTransfert::RemplitElements(QWidget& controle, const QStringList& elements)
{
    // Only the slot group is filled here. A list for any other control is ignored.
    if (&controle != Groupe)
        return;
    // The old buttons are deleted first, so the ids restart at 0 and match the new list.
    for (QAbstractButton* b : Choix->buttons()) {
        Choix->removeButton(b);
        delete b;
    }
    // Two columns, filled row by row.
    for (int i = 0; i < elements.size(); ++i) {
        auto* r = new QRadioButton(elements[i], Groupe);
        Choix->addButton(r, i);
        // Row i/2, column i%2. For example, the fifth item (i = 4) goes to row 2, column 0.
        GrilleGroupe->addWidget(r, i / 2, i % 2);
    }
}

void DialogueTransfert::Active()
{
    Poste([this] { Transfert->FormActivate(); });
}

void DialogueTransfert::Annule()
{
    // While Annulation is disabled, cancelling the dialog does nothing.
    if (Annulation->isEnabled())
        Annulation->click();
}

} // namespace Zent
