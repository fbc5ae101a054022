/*
 * Builds the satellite channel-table dialog: a read-only satellite combo box, a log 200 pixels
 * high and at least sixty digits wide, and three buttons, over a TDlgProgrammeVoieSatelite
 * controller. Each user action posts the matching controller call. Quitter goes through
 * DemandeArret instead. The window's activation posts FormActivate, and cancelling the dialog
 * clicks Quitter.
 */
#include "ui/qt/appareils/DialogueTableSatelite.h"

#include "device/PortSysteme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zent {

DialogueTableSatelite::DialogueTableSatelite(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent,
                                             const AccesPorts* acces)
    : DialogueAppareil(messages, sons, parent), Label(new QLabel(this)), Combo(new QComboBox(this)),
      Ecriture(new QPushButton(this)), ConfigPort(new QPushButton(this)), Quitter(new QPushButton(this))
{
    using Id = TDlgProgrammeVoieSatelite::IdControle;
    Nomme(this, Id::Fenetre);
    Nomme(Label, Id::LabelChoixSateliteProg);
    Nomme(Combo, Id::ComboBoxListeSatelite);
    Nomme(Journal(), Id::MemoInformation);
    Nomme(Ecriture, Id::ButtonProgrammerSatelite);
    Nomme(ConfigPort, Id::ButtonConfigPort);
    Nomme(Quitter, Id::ButtonQuitter);
    Label->setBuddy(Combo);
    Combo->setEditable(false);
    Journal()->setFixedHeight(200);
    // At least sixty digits of the log's font wide.
    Journal()->setMinimumWidth(QFontMetrics(Journal()->font()).horizontalAdvance(QString(60, QLatin1Char('0'))));
    auto* haut = new QHBoxLayout;
    haut->addWidget(Label);
    haut->addWidget(Combo, 1);
    auto* bas = new QHBoxLayout;
    for (QPushButton* b : {Ecriture, ConfigPort, Quitter}) {
        // No button becomes the default, so pressing Enter triggers none of them.
        b->setAutoDefault(false);
        bas->addWidget(b);
    }
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(Journal());
    colonne->addLayout(bas);

    // The controller gets the test's ports and clock when acces is given, and the real source,
    // clock and system port factory otherwise.
    Table = &Installe(std::make_unique<TDlgProgrammeVoieSatelite>(
        *this, acces ? *acces : AccesPorts{source, HorlogeReelle(), NouveauPortSysteme}));

    // activated fires only for a choice made by the user, and also when the same item is picked
    // again.
    connect(Combo, &QComboBox::activated, this, [this](int i) { Poste([this, i] { Table->ComboBoxListeSateliteChange(i); }); });
    connect(Ecriture, &QPushButton::clicked, this, [this] { Poste([this] { Table->ButtonProgrammerSateliteClick(); }); });
    connect(ConfigPort, &QPushButton::clicked, this, [this] { Poste([this] { Table->ButtonConfigPortClick(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { DemandeArret([this] { Table->ButtonQuitterClick(); }); });
}

void DialogueTableSatelite::Active()
{
    // The activation step runs on the worker, like every other controller call.
    Poste([this] { Table->FormActivate(); });
}

// Cancelling takes the Quitter path, so the controller always sees its quit handler.
void DialogueTableSatelite::Annule() { Quitter->click(); }

} // namespace Zent
