/*
 * Builds the console verification dialog over a TVerificationConsole controller. It has the
 * transfer dialog's status, log, slot group and progress widgets, plus a large verdict, a list of
 * differences, a note under the list and two report buttons. Connexion, Tous and slot choices are
 * posted to the worker. Annulation and Quitter go through DemandeArret. Enregistrer asks for a
 * file name on the window's thread, then posts it to the controller. Imprimer fetches the report
 * on the worker, then queues it back to the window, where Imprime asks for a printer and draws the
 * report with ImprimeVerification. RemplitElements fills either the differences list or the slot
 * radio buttons, depending on which widget the controller names.
 */
#include "ui/qt/appareils/DialogueVerification.h"

#include "device/PortSysteme.h"
#include "ui/core/appareils/RapportVerification.h"
#include "ui/qt/CanvasQt.h"
#include "ui/qt/Qt1252.h"
#include "ui/qt/document/DialoguesFichier.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace Zent {

DialogueVerification::DialogueVerification(Messages& messages, Sons& sons, SourcePorts& source,
                                           DialoguesFichier& fichiers, QWidget* parent, const AccesPorts* acces)
    : DialogueAppareil(messages, sons, parent), Fichiers(fichiers), LabelStatus(new QLabel(this)),
      Groupe(new QGroupBox(this)), GrilleGroupe(new QGridLayout(Groupe)), Choix(new QButtonGroup(this)),
      LabelProgression(new QLabel(this)), LaBarre(new QProgressBar(this)), LabelVerdict(new QLabel(this)),
      ListeDifferences(new QListWidget(this)), LabelListe(new QLabel(this)), Connexion(new QPushButton(this)),
      Tous(new QPushButton(this)), Annulation(new QPushButton(this)), Quitter(new QPushButton(this)),
      Enregistrer(new QPushButton(this)), Imprimer(new QPushButton(this))
{
    using Id = TVerificationConsole::IdControle;
    Nomme(this, Id::Fenetre);
    Nomme(LabelStatus, Id::LabelStatus);
    Nomme(Journal(), Id::EditStatus);
    Nomme(Connexion, Id::ButtonConnection);
    Nomme(Tous, Id::ButtonTous);
    Nomme(Annulation, Id::BoutonAnulation);
    Nomme(Quitter, Id::ButtonQuitter);
    Nomme(Groupe, Id::RadioGroupChoixMemProg);
    Nomme(LabelProgression, Id::LabelProgression);
    Nomme(LaBarre, Id::ProgressionBar);
    Nomme(LabelVerdict, Id::LabelVerdict);
    Nomme(ListeDifferences, Id::ListeDifferences);
    Nomme(LabelListe, Id::LabelListe);
    Nomme(Enregistrer, Id::ButtonEnregistrer);
    Nomme(Imprimer, Id::ButtonImprimer);
    Connexion->setDefault(true);
    // Connexion is the only button Enter triggers. The five others never become default when they
    // get focus.
    Connexion->setAutoDefault(true);
    for (QPushButton* b : {Tous, Annulation, Quitter, Enregistrer, Imprimer})
        b->setAutoDefault(false);
    LaBarre->setTextVisible(true);
    // The verdict is what the user came for: large and bold.
    QFont grande = LabelVerdict->font();
    // 1.6 times the label's font. For example, 10 points becomes 16.
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    grande.setBold(true);
    LabelVerdict->setFont(grande);
    LabelVerdict->setWordWrap(true);
    // A wrapped label does not ask for its height: room for five lines, so it never covers the log.
    LabelVerdict->setMinimumHeight(QFontMetrics(grande).lineSpacing() * 5);
    LabelVerdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelListe->setWordWrap(true);
    // The verdict text can be selected and copied with the mouse.
    LabelVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QFontMetrics m(Journal()->font());
    // Sixty digits plus 20 pixels wide, fourteen lines high. This is less than the transfer
    // dialog's twenty, to leave room for the verdict and the list.
    Journal()->setMinimumSize(m.horizontalAdvance(QString(60, QLatin1Char('0'))) + 20, m.lineSpacing() * 14);
    ListeDifferences->setMinimumHeight(m.lineSpacing() * 8);

    auto* boutons = new QHBoxLayout;
    // Only the four session buttons go on the bottom row. Enregistrer and Imprimer sit on their
    // own row above it.
    for (QPushButton* b : {Connexion, Tous, Annulation, Quitter}) {
        b->setMinimumHeight(m.lineSpacing() + 12);
        boutons->addWidget(b);
    }
    auto* compteRendu = new QHBoxLayout;
    // The stretch pushes the two report buttons to the right edge.
    compteRendu->addStretch(1);
    compteRendu->addWidget(Enregistrer);
    compteRendu->addWidget(Imprimer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabelStatus);
    // The log and the differences list both have stretch 1, so they share any extra height
    // equally.
    colonne->addWidget(Journal(), 1);
    colonne->addWidget(Groupe);
    colonne->addWidget(LabelProgression);
    colonne->addWidget(LaBarre);
    colonne->addWidget(LabelVerdict);
    colonne->addWidget(ListeDifferences, 1);
    colonne->addWidget(LabelListe);
    colonne->addLayout(compteRendu);
    colonne->addLayout(boutons);
    colonne->setSizeConstraint(QLayout::SetMinimumSize);

    Controleur = &Installe(std::make_unique<TVerificationConsole>(
        *this, acces ? *acces : AccesPorts{source, HorlogeReelle(), NouveauPortSysteme}));

    connect(Connexion, &QPushButton::clicked, this, [this] { Poste([this] { Controleur->ButtonConnectionClick(); }); });
    connect(Tous, &QPushButton::clicked, this, [this] { Poste([this] { Controleur->ButtonTousClick(); }); });
    connect(Annulation, &QPushButton::clicked, this,
            [this] { DemandeArret([this] { Controleur->BoutonAnulationClick(); }); });
    connect(Quitter, &QPushButton::clicked, this, [this] { DemandeArret([this] { Controleur->ButtonQuitterClick(); }); });
    connect(Choix, &QButtonGroup::idClicked, this,
            [this](int id) { Poste([this, id] { Controleur->ChoisitEmplacement(id); }); });
    connect(Enregistrer, &QPushButton::clicked, this, [this] {
        // Proposes verification.txt with a text filter and the txt extension. The dialog runs
        // here, on the window's thread.
        const QString choisi = Fichiers.Enregistrer(
            this, {QStringLiteral("verification.txt"), QStringLiteral("Texte (*.txt)"), QStringLiteral("txt")});
        // Converts the chosen name to the platform's local file name encoding before it crosses to
        // the worker.
        const std::string chemin = QFile::encodeName(choisi).toStdString();
        Poste([this, chemin] { Controleur->ButtonEnregistrerClick(chemin); });
    });
    connect(Imprimer, &QPushButton::clicked, this, [this] {
        // The record is taken on the worker, which owns the machine; the page is the window's.
        Poste([this] {
            // A shared pointer to a const report. Copying it into the queued call keeps the report
            // alive until Imprime has used it.
            auto bilan = Controleur->BilanPartage();
            const Langue langue = Controleur->GetLangue();
            // Queued, so Imprime and its print dialog run on the window's thread, not the worker.
            QMetaObject::invokeMethod(this, [this, bilan, langue] { Imprime(bilan, langue); }, Qt::QueuedConnection);
        });
    });
}

void DialogueVerification::Imprime(const std::shared_ptr<const Verification>& bilan, Langue langue)
{
    // With no report, nothing is printed and no printer dialog opens.
    if (!bilan)
        return;
    QPrinter imprimante;
    QPrintDialog choix(&imprimante, this);
    // Cancelling the printer choice prints nothing.
    if (choix.exec() != QDialog::Accepted)
        return;
    // The canvas draws onto the chosen printer, and the page is finished when it goes out of scope
    // at the end of this method.
    CanvasQt canvas(imprimante);
    ImprimeVerification(canvas, *bilan, langue);
}

void DialogueVerification::RemplitElements(QWidget& controle, const QStringList& elements)
{
    if (&controle == ListeDifferences) {
        ListeDifferences->clear();
        ListeDifferences->addItems(elements);
        // The first difference selected: the keyboard goes down the list from it.
        if (!elements.isEmpty())
            ListeDifferences->setCurrentRow(0);
        // The verdict's widgets appear with it: the window grows to hold them once they are shown.
        QTimer::singleShot(0, this, [this] { adjustSize(); });
        return;
    }
    // A list for any control other than the differences list and the slot group is dropped. No
    // base class call is made here.
    if (&controle != Groupe)
        return;
    // The old buttons are deleted first, so each id is again the index of its item in the new
    // list.
    for (QAbstractButton* b : Choix->buttons()) {
        Choix->removeButton(b);
        delete b;
    }
    for (int i = 0; i < elements.size(); ++i) {
        auto* r = new QRadioButton(elements[i], Groupe);
        Choix->addButton(r, i);
        // Two columns, filled row by row: item i goes to row i/2, column i%2. For example, i = 3
        // goes to row 1, column 1.
        GrilleGroupe->addWidget(r, i / 2, i % 2);
    }
}

void DialogueVerification::Active()
{
    Poste([this] { Controleur->FormActivate(); });
}

void DialogueVerification::Annule()
{
    // While Annulation is disabled, cancelling the dialog does nothing.
    if (Annulation->isEnabled())
        Annulation->click();
}

} // namespace Zent
