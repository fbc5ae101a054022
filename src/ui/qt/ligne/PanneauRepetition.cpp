/*
 * Shows and drives a rehearsal of a document's timeline. The constructor builds the labels,
 * switches and early/late table, and wires the switches and restart button to the rehearsal. It
 * also installs the pane as an event filter on the timeline view, so Enter and T are caught there
 * as well. A 40 ms timer calls Actualise, which lets the rehearsal read its clock and then updates
 * the next-press and countdown labels. The rehearsal's OnChange refills the table, and its status
 * texts go up as status-tip events.
 */
#include "ui/qt/ligne/PanneauRepetition.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/TextesRepetition.h"
#include "ui/qt/Qt1252.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Zent {

namespace {

// Often enough for a countdown in tenths; the time itself is the clock's.
constexpr int IntervalleRafraichissement = 40;

} // namespace

PanneauRepetition::PanneauRepetition(TFenetreEnfant& document, Ligne::TLigneTemps& ligne, QWidget* vueLigne, QWidget* parent)
    : QWidget(parent), Document(document), Repetition(document, ligne)
{
    setObjectName(QStringLiteral("panneauRepetition"));
    // The pane takes the focus on a click; its controls never do, so that
    // Enter and T always reach it (or the timeline) and nothing else.
    setFocusPolicy(Qt::StrongFocus);
    auto* colonne = new QVBoxLayout(this);
    Titre = new QLabel(this);
    QFont gras = Titre->font();
    gras.setBold(true);
    Titre->setFont(gras);
    Prochain = new QLabel(this);
    Prochain->setObjectName(QStringLiteral("prochainAppui"));
    Decompte = new QLabel(this);
    Decompte->setObjectName(QStringLiteral("decompte"));
    QFont grand = Decompte->font();
    // The countdown uses twice the default point size so it can be read from a distance.
    grand.setPointSizeF(grand.pointSizeF() * 2);
    grand.setBold(true);
    Decompte->setFont(grand);
    Operateur = new QCheckBox(this);
    Operateur->setObjectName(QStringLiteral("modeOperateur"));
    Insertion = new QCheckBox(this);
    Insertion->setObjectName(QStringLiteral("modeInsertion"));
    Recommencer = new QPushButton(this);
    Recommencer->setObjectName(QStringLiteral("recommencer"));
    // Five columns: the fifth is left-aligned when filled, the rest right-aligned.
    Tableau = new QTableWidget(0, 5, this);
    Tableau->setObjectName(QStringLiteral("tableauAppuis"));
    Tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tableau->verticalHeader()->hide();
    Tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (QWidget* w : std::initializer_list<QWidget*>{Operateur, Insertion, Recommencer, Tableau})
        w->setFocusPolicy(Qt::NoFocus);
    colonne->addWidget(Titre);
    colonne->addWidget(Prochain);
    colonne->addWidget(Decompte);
    colonne->addWidget(Operateur);
    colonne->addWidget(Insertion);
    colonne->addWidget(Recommencer);
    colonne->addWidget(Tableau, 1);

    connect(Operateur, &QCheckBox::toggled, this, [this](bool oui) { Repetition.SetModeOperateur(oui); });
    connect(Insertion, &QCheckBox::toggled, this, [this](bool oui) { Repetition.SetModeInsertion(oui); });
    connect(Recommencer, &QPushButton::clicked, this, [this] { Repetition.Recommence(); });
    // The callbacks capture this; Repetition is a member, so it cannot call them after the pane is
    // gone.
    Repetition.OnStatut = [this](const std::string& texte) { DitStatut(texte); };
    Repetition.OnChange = [this] {
        RemplitTableau();
        MontreProchain();
    };
    // Without a view, keys act only while the pane itself has the focus.
    if (vueLigne)
        vueLigne->installEventFilter(this);

    // The timer is parented to the pane and is freed with it.
    Rafraichissement = new QTimer(this);
    Rafraichissement->setInterval(IntervalleRafraichissement);
    connect(Rafraichissement, &QTimer::timeout, this, [this] { Actualise(); });
    Rafraichissement->start();
    // Runs last, once every widget exists, to set the texts, the headers and the first fill.
    AppliqueLangue();
}

void PanneauRepetition::AppliqueLangue()
{
    const Langue l = Document.GetLangue();
    Titre->setText(VersQt(Ligne::TitreRepetition.Selon(l)));
    Operateur->setText(VersQt(Ligne::TitreModeOperateur.Selon(l)));
    Insertion->setText(VersQt(Ligne::TitreModeInsertion.Selon(l)));
    Recommencer->setText(VersQt(Ligne::TitreRecommencer.Selon(l)));
    QStringList titres;
    for (const std::string& t : Repetition.TitresTableau())
        titres << VersQt(t);
    Tableau->setHorizontalHeaderLabels(titres);
    // -1 makes the next RemplitTableau count as a change, so a filled table scrolls to its last
    // row after a language switch.
    LignesMontrees = -1;
    RemplitTableau();
    Actualise();
}

void PanneauRepetition::Actualise()
{
    Repetition.Actualise();
    MontreProchain();
}

void PanneauRepetition::MontreProchain()
{
    Prochain->setText(VersQt(Repetition.TexteProchain()));
    Decompte->setText(VersQt(Repetition.TexteDecompte()));
}

void PanneauRepetition::RemplitTableau()
{
    const auto lignes = Repetition.LignesTableau();
    // Only a change in row count scrolls to the newest row, so refreshes with the same count keep
    // the user's scroll position.
    const bool change = static_cast<int>(lignes.size()) != LignesMontrees;
    Tableau->setRowCount(static_cast<int>(lignes.size()));
    for (std::size_t r = 0; r < lignes.size(); ++r)
        for (std::size_t c = 0; c < lignes[r].size(); ++c) {
            // Every cell is rebuilt on each call; setItem takes ownership and replaces the
            // previous item.
            auto* item = new QTableWidgetItem(VersQt(lignes[r][c]));
            item->setTextAlignment(c == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            Tableau->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    if (change && !lignes.empty())
        Tableau->scrollToBottom();
    LignesMontrees = static_cast<int>(lignes.size());
}

void PanneauRepetition::DitStatut(const std::string& texte)
{
    // The main window's status line takes it like a hint.
    QStatusTipEvent e(VersQt(texte));
    QCoreApplication::sendEvent(this, &e);
}

bool PanneauRepetition::Touche(QKeyEvent* evenement)
{
    // The keypad flag is ignored so keypad Enter counts like Return. Any other modifier, or an
    // auto-repeat, leaves the key to others, so holding a key does not fire repeatedly.
    const Qt::KeyboardModifiers m = evenement->modifiers() & ~Qt::KeypadModifier;
    if (m != Qt::NoModifier || evenement->isAutoRepeat())
        return false;
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The console's firing key: only in operator mode.
        if (!Repetition.ModeOperateur())
            return false;
        Repetition.Appuie();
        break;
    case Qt::Key_T:
        // Unlike Enter, T is taken in either mode.
        Repetition.Tape();
        break;
    default:
        return false;
    }
    // The labels update at once rather than on the next tick; true marks the key as consumed.
    Actualise();
    return true;
}

bool PanneauRepetition::eventFilter(QObject* objet, QEvent* evenement)
{
    // Key presses that Touche declines continue to their target, like every other event.
    if (evenement->type() == QEvent::KeyPress && Touche(static_cast<QKeyEvent*>(evenement)))
        return true;
    return QWidget::eventFilter(objet, evenement);
}

void PanneauRepetition::keyPressEvent(QKeyEvent* evenement)
{
    // Declined keys go to the default handler, which passes them to the parent.
    if (!Touche(evenement))
        QWidget::keyPressEvent(evenement);
}

} // namespace Zent
