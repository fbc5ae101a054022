/*
 * Builds the satellite comparison dialog: satellite combo box, log, a large bold verdict, a list
 * of differences and three buttons, over a TDlgVerifieSatelite controller. The controller uses the
 * test's ports and clock when acces is given. Choices, Comparer and ConfigPort are posted to the
 * worker. Quitter goes through DemandeArret, and cancelling the dialog clicks Quitter. A list sent
 * by the controller for the differences widget replaces its items and selects the first one. A
 * list for any other control goes to the base class.
 */
#include "ui/qt/appareils/DialogueVerifSatelite.h"

#include "device/PortSysteme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zent {

DialogueVerifSatelite::DialogueVerifSatelite(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent,
                                             const AccesPorts* acces)
    : DialogueAppareil(messages, sons, parent), Label(new QLabel(this)), Combo(new QComboBox(this)),
      LeVerdict(new QLabel(this)), LesDifferences(new QListWidget(this)), Comparer(new QPushButton(this)),
      ConfigPort(new QPushButton(this)), Quitter(new QPushButton(this))
{
    using Id = TDlgVerifieSatelite::IdControle;
    Nomme(this, Id::Fenetre);
    Nomme(Label, Id::LabelChoixSatelite);
    Nomme(Combo, Id::ComboBoxListeSatelite);
    Nomme(Journal(), Id::MemoInformation);
    Nomme(LeVerdict, Id::LabelVerdict);
    Nomme(LesDifferences, Id::ListeDifferences);
    Nomme(Comparer, Id::ButtonComparer);
    Nomme(ConfigPort, Id::ButtonConfigPort);
    Nomme(Quitter, Id::ButtonQuitter);
    Label->setBuddy(Combo);
    Combo->setEditable(false);
    // A fixed 160 pixels, less than the table dialog, to leave room for the verdict and the
    // differences.
    Journal()->setFixedHeight(160);
    Journal()->setMinimumWidth(QFontMetrics(Journal()->font()).horizontalAdvance(QString(60, QLatin1Char('0'))));
    // The verdict is what the user came for: read from a step away.
    QFont grand = LeVerdict->font();
    // 1.6 times the label's current size. For example, 10 points becomes 16.
    grand.setPointSizeF(grand.pointSizeF() * 1.6);
    grand.setBold(true);
    LeVerdict->setFont(grand);
    LeVerdict->setWordWrap(true);
    LesDifferences->setMinimumHeight(120);
    auto* haut = new QHBoxLayout;
    haut->addWidget(Label);
    haut->addWidget(Combo, 1);
    auto* bas = new QHBoxLayout;
    for (QPushButton* b : {Comparer, ConfigPort, Quitter}) {
        b->setAutoDefault(false);
        bas->addWidget(b);
    }
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(haut);
    colonne->addWidget(Journal());
    colonne->addWidget(LeVerdict);
    // Stretch factor 1: the differences list takes the extra height, while the log stays fixed.
    colonne->addWidget(LesDifferences, 1);
    colonne->addLayout(bas);

    Verification = &Installe(std::make_unique<TDlgVerifieSatelite>(
        *this, acces ? *acces : AccesPorts{source, HorlogeReelle(), NouveauPortSysteme}));

    // Fires only for a user's choice, and the index is captured by value for the worker.
    connect(Combo, &QComboBox::activated, this,
            [this](int i) { Poste([this, i] { Verification->ComboBoxListeSateliteChange(i); }); });
    connect(Comparer, &QPushButton::clicked, this, [this] { Poste([this] { Verification->ButtonComparerClick(); }); });
    connect(ConfigPort, &QPushButton::clicked, this, [this] { Poste([this] { Verification->ButtonConfigPortClick(); }); });
    // Quitting goes through DemandeArret instead of Poste, like the other dialogs' stop buttons.
    connect(Quitter, &QPushButton::clicked, this, [this] { DemandeArret([this] { Verification->ButtonQuitterClick(); }); });
}

void DialogueVerifSatelite::RemplitElements(QWidget& controle, const QStringList& elements)
{
    // A list for any other control takes the base class path.
    if (&controle != LesDifferences) {
        DialogueAppareil::RemplitElements(controle, elements);
        return;
    }
    // Cleared first, so a new comparison never keeps the previous differences.
    LesDifferences->clear();
    LesDifferences->addItems(elements);
    // Selects the first difference, so the keyboard starts from it. An empty list leaves nothing
    // selected.
    if (!elements.isEmpty())
        LesDifferences->setCurrentRow(0);
}

void DialogueVerifSatelite::Active()
{
    Poste([this] { Verification->FormActivate(); });
}

// Cancelling the dialog takes the same path as the Quitter button.
void DialogueVerifSatelite::Annule() { Quitter->click(); }

} // namespace Zent
