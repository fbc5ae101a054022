/*
 * Builds a list dialog with an entry and its label, a one-column table and a column of named
 * buttons, then hands every click, accepted key and row choice to a TGestionListeSatelites built
 * on the dialog. That object calls back to fill the table, set control states, ask for file names,
 * show messages and run a transfer dialog modally. Widgets carry the names of its controls, so it
 * reaches them through WidgetControle; any it names that the dialog lacks are logged before it is
 * built.
 */
#include "ui/qt/appareils/DialogueListeRecherche.h"

#include "ui/qt/appareils/ControlesQt.h"
#include "ui/qt/appareils/DialogueTransfert.h"
#include "ui/qt/document/DialoguesFichier.h"
#include "ui/qt/Qt1252.h"

#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Zent {

DialogueListeRecherche::DialogueListeRecherche(Messages& messages, Sons& sons, DialoguesFichier& fichiers,
                                               SourcePorts& source, QWidget* parent)
    : QDialog(parent), Msg(messages), Sonore(sons), Fichiers(fichiers), Source(source), Label(new QLabel(this)),
      Edit(new QLineEdit(this)), Table(new QTableWidget(this))
{
    // The window answers to the Fenetre control name, so a state sent to that name sets the title.
    Nomme(this, IdControle::Fenetre);
    Nomme(Edit, IdControle::LabeledEditSaisieNumSerie);
    // The entry and the column are sized for seventeen '0' digits in the dialog's font, wider than
    // the ten characters the entry accepts.
    const int largeur = QFontMetrics(font()).horizontalAdvance(QString(17, QLatin1Char('0')));
    Edit->setMaxLength(10);
    Edit->setFixedWidth(largeur);
    // The filter lets the list object see and refuse each key before the entry takes it.
    Edit->installEventFilter(this);
    // Being the entry's buddy, the label gets its caption from any state sent to the entry.
    Label->setBuddy(Edit);
    Table->setColumnCount(1);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setColumnWidth(0, largeur);
    // The height is 18 line spacings plus 20 pixels: with a spacing of 15, 15*2=30, *18=540,
    // /2=270, +20=290.
    Table->setMinimumSize(largeur + 30, fontMetrics().lineSpacing() * 2 * 18 / 2 + 20);
    const IdControle ids[] = {IdControle::ButtonAjoutNumSerie,           IdControle::ButtonSuprNumSerie,
                              IdControle::ButtonVideTableau,             IdControle::ButtonOuvrFichierNumSerie,
                              IdControle::ButtonSauvegardeFichier,       IdControle::ButtonLectNumSerieVexaZentora,
                              IdControle::ButtonSauvNumSerieVexaZentora, IdControle::ButtonQuitterListeNumSerie};
    for (IdControle id : ids) {
        auto* b = new QPushButton(this);
        Nomme(b, id);
        // With autoDefault off, a focused button does not become the default; Add, set below,
        // stays the default.
        b->setAutoDefault(false);
        LesBoutons[id] = b;
    }
    LesBoutons[IdControle::ButtonAjoutNumSerie]->setDefault(true);
    // Edit and Add on top; the grid below; the other buttons in a column
    // right of it, in small groups, Quit level with the grid's bottom.
    auto* grille = new QGridLayout(this);
    grille->addWidget(Label, 0, 0);
    grille->addWidget(Edit, 1, 0);
    grille->addWidget(LesBoutons[IdControle::ButtonAjoutNumSerie], 1, 1);
    grille->addWidget(Table, 2, 0);
    auto* colonne = new QVBoxLayout;
    const std::vector<std::vector<IdControle>> groupes = {
        {IdControle::ButtonSuprNumSerie, IdControle::ButtonVideTableau},
        {IdControle::ButtonOuvrFichierNumSerie, IdControle::ButtonSauvegardeFichier},
        {IdControle::ButtonLectNumSerieVexaZentora, IdControle::ButtonSauvNumSerieVexaZentora}};
    for (const auto& groupe : groupes) {
        for (IdControle id : groupe)
            colonne->addWidget(LesBoutons[id]);
        // Each group, the last included, is followed by 12 pixels before the stretch that pushes
        // Quit to the bottom.
        colonne->addSpacing(12);
    }
    colonne->addStretch(1);
    colonne->addWidget(LesBoutons[IdControle::ButtonQuitterListeNumSerie]);
    grille->addLayout(colonne, 2, 1);

    // Missing controls are logged and building goes on; states later sent to those names find no
    // widget and are dropped by Controle.
    Absents = Zent::ControlesAbsents(*this, TGestionListeSatelites::NomsControles());
    if (!Absents.isEmpty())
        qCritical().noquote() << metaObject()->className() << "has no widget for" << Absents.join(QStringLiteral(", "));
    // Built only once every widget exists and is named, so any state it sends while being built
    // finds its widget.
    Liste = std::make_unique<TGestionListeSatelites>(*this);
    using L = TGestionListeSatelites;
    const std::pair<IdControle, void (L::*)()> actions[] = {
        {IdControle::ButtonSuprNumSerie, &L::ButtonSuprNumSerieClick},
        {IdControle::ButtonVideTableau, &L::ButtonVideTableauClick},
        {IdControle::ButtonOuvrFichierNumSerie, &L::ButtonOuvrFichierNumSerieClick},
        {IdControle::ButtonSauvegardeFichier, &L::ButtonSauvegardeFichierClick},
        {IdControle::ButtonLectNumSerieVexaZentora, &L::ButtonLectNumSerieVexaZentoraClick},
        {IdControle::ButtonSauvNumSerieVexaZentora, &L::ButtonSauvNumSerieVexaZentoraClick},
        {IdControle::ButtonQuitterListeNumSerie, &L::ButtonQuitterListeNumSerieClick}};
    for (const auto& [id, action] : actions)
        connect(LesBoutons[id], &QPushButton::clicked, this, [this, a = action] { ((*Liste).*a)(); });
    connect(LesBoutons[IdControle::ButtonAjoutNumSerie], &QPushButton::clicked, this,
            [this] { Liste->ButtonAjoutNumSerieClick(DepuisQt(Edit->text())); });
    // Table rows are 0-based and the list object's are 1-based, its row 0 being the header: table
    // row 2 is sent as 3, and a cleared current cell (-1) is ignored.
    connect(Table, &QTableWidget::currentCellChanged, this, [this](int ligne) {
        if (ligne >= 0)
            Liste->ListeNumeroSerieSelectCell(ligne + 1);
    });
}

DialogueListeRecherche::~DialogueListeRecherche() = default;

void DialogueListeRecherche::Controle(std::string_view nom, const EtatControle& etat)
{
    if (QWidget* w = WidgetControle(*this, nom))
        AppliqueEtat(*this, *w, etat);
}

void DialogueListeRecherche::Grille(const std::vector<std::string>& lignes)
{
    // Signals are blocked so that refilling the table does not report a current-cell change back
    // to the list object.
    const QSignalBlocker bloque(Table);
    Table->setHorizontalHeaderLabels({VersQt(lignes.empty() ? std::string() : lignes[0])});
    Table->setRowCount(static_cast<int>(lignes.size()) - 1);
    for (std::size_t r = 1; r < lignes.size(); ++r)
        Table->setItem(static_cast<int>(r) - 1, 0, new QTableWidgetItem(VersQt(lignes[r])));
}

Reponse DialogueListeRecherche::Message(GenreMessage genre, const std::string& texte, Zent::Boutons boutons)
{
    return Msg.Affiche(genre, texte, boutons);
}

std::string DialogueListeRecherche::FichierAOuvrir(const std::string& filtre)
{
    // The chosen name goes back to the core in the local file-name encoding, not converted to
    // CP1252.
    return QFile::encodeName(Fichiers.Ouvrir(this, VersQt(filtre))).toStdString();
}

std::string DialogueListeRecherche::FichierAEnregistrer(const std::string& proposition, const std::string& filtre)
{
    // The proposed name is decoded from that same local encoding, the reverse of the name
    // returned.
    return QFile::encodeName(
               Fichiers.Enregistrer(this, {QFile::decodeName(proposition.c_str()), VersQt(filtre), QStringLiteral("txt")}))
        .toStdString();
}

std::optional<FinAppareil> DialogueListeRecherche::Transfert(int mode, CQ52& console, Langue langue)
{
    // The transfer dialog runs modally and blocks here; its logic is set up before exec, and the
    // result is the last end it recorded, possibly none.
    DialogueTransfert dialogue(Msg, Sonore, Source, this);
    dialogue.Logique().SetLangue(langue);
    dialogue.Logique().SetModeTransfert(mode);
    dialogue.Logique().SetConsole(&console);
    dialogue.exec();
    return dialogue.Logique().DerniereFin();
}

bool DialogueListeRecherche::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == Edit && evenement->type() == QEvent::KeyPress) {
        // Only keys that map to one character reach the list object; when it answers false the key
        // is swallowed, otherwise it goes on to the entry.
        char caractere = 0;
        if (CaractereDeTouche(static_cast<QKeyEvent*>(evenement), caractere) &&
            !Liste->LabeledEditSaisieNumSerieKeyPress(caractere))
            return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace Zent
