/*
 * Builds one row per entry of Definitions, keeps each row's widgets in Champs by field, and hands
 * every text, step and choice to TGestionRafale. The logic answers through the Vue callbacks
 * ChampChange and ChoixChanges, which redraw from its state. The view is registered last in the
 * constructor and cleared in the destructor. Typed text reaches the logic only when a field is
 * left, an arrow is clicked or OK is pressed. Key presses in the edits are screened by the logic
 * first.
 */
#include "ui/qt/dialogues/DialogueRafale.h"

#include "ui/qt/Qt1252.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace Zent {

namespace {

using Champ = TGestionRafale::Champ;

struct Definition {
    Champ champ;
    int caracteres;
};
// Gives the row order and each edit's maximum length; the Decalage field, for instance, takes up
// to 9 characters.
constexpr Definition Definitions[] = {{Champ::PremierTir, 3},   {Champ::NbTirs, 3},          {Champ::PremiereVoie, 3},
                                      {Champ::Decalage, 9},     {Champ::TempsEntre2Tirs, 7}, {Champ::Acceleration, 7}};

} // namespace

DialogueRafale::DialogueRafale(TGestionRafale& logique, Messages& messages, Sons& sons, char separateur, QWidget* parent)
    : QDialog(parent), Logique(logique), Msg(messages), Sonore(sons), Separateur(separateur), GroupeType(new QGroupBox(this)),
      RadioManuel(new QRadioButton(GroupeType)), RadioAuto(new QRadioButton(GroupeType)),
      CheckInsertion(new QCheckBox(this))
{
    setObjectName(QStringLiteral("TGestionRafale"));
    Logique.SetSeparateur(separateur);
    const TGestionRafale::Textes t = Logique.LesTextes();
    setWindowTitle(VersQt(t.Titre));
    const std::map<Champ, std::string> labels = {
        {Champ::PremierTir, t.PremierTir}, {Champ::NbTirs, t.NbTirs},           {Champ::PremiereVoie, t.PremiereVoie},
        {Champ::Decalage, t.Decalage},     {Champ::TempsEntre2Tirs, t.TempsEntre2Tirs}, {Champ::Acceleration, t.Acceleration}};
    auto* grille = new QGridLayout;
    int ligne = 0;
    const QFontMetrics m(font());
    for (const Definition& d : Definitions) {
        Widgets w{new QLabel(VersQt(labels.at(d.champ)), this), new QLineEdit(this), new QToolButton(this),
                  new QToolButton(this), new QLabel(this)};
        w.Edit->setMaxLength(d.caracteres);
        // The width is that of caracteres + 2 zeros in the dialog's font: a 3-character field is
        // as wide as "00000", and a 7-character one as "000000000".
        w.Edit->setFixedWidth(m.horizontalAdvance(QString(d.caracteres + 2, QLatin1Char('0'))));
        // Lets eventFilter screen each key before the edit sees it.
        w.Edit->installEventFilter(this);
        w.Label->setBuddy(w.Edit);
        w.Haut->setArrowType(Qt::UpArrow);
        w.Bas->setArrowType(Qt::DownArrow);
        for (QToolButton* b : {w.Haut, w.Bas}) {
            b->setAutoRepeat(true);
            // Auto-repeat makes a held arrow step again and again. NoFocus leaves focus in the
            // edit, so the click handler itself applies any pending text first.
            b->setFocusPolicy(Qt::NoFocus);
        }
        const Champ c = d.champ;
        connect(w.Edit, &QLineEdit::editingFinished, this, [this, c] { Applique(c); });
        // A click first applies a changed text, then steps.
        connect(w.Haut, &QToolButton::clicked, this, [this, c] {
            Applique(c);
            Logique.Pas(c, +1);
        });
        connect(w.Bas, &QToolButton::clicked, this, [this, c] {
            Applique(c);
            Logique.Pas(c, -1);
        });
        auto* fleches = new QVBoxLayout;
        fleches->setSpacing(0);
        fleches->addWidget(w.Haut);
        fleches->addWidget(w.Bas);
        grille->addWidget(w.Label, ligne, 0);
        grille->addWidget(w.Edit, ligne, 1);
        grille->addLayout(fleches, ligne, 2);
        grille->addWidget(w.Plage, ligne, 3);
        ++ligne;
        // The row is stored only once it is fully wired, and ChampChange finds a field only after
        // this point.
        Champs[c] = w;
    }
    GroupeType->setTitle(VersQt(t.Type));
    RadioManuel->setText(VersQt(t.Manuel));
    RadioAuto->setText(VersQt(t.Automatique));
    auto* types = new QHBoxLayout(GroupeType);
    types->addWidget(RadioManuel);
    types->addWidget(RadioAuto);
    connect(RadioManuel, &QRadioButton::clicked, this, [this] { Logique.RadioGroupType1erTirClick(0); });
    connect(RadioAuto, &QRadioButton::clicked, this, [this] { Logique.RadioGroupType1erTirClick(1); });
    CheckInsertion->setText(VersQt(t.Insertion));
    CheckInsertion->setToolTip(VersQt(t.AideInsertion));
    // This box uses toggled, which setChecked does emit, so ChoixChanges blocks its signals while
    // setting it. The radios use clicked and need no such guard.
    connect(CheckInsertion, &QCheckBox::toggled, this, [this](bool coche) { Logique.SetInsertion(coche); });

    auto* boutons = new QDialogButtonBox(this);
    QPushButton* ok = boutons->addButton(VersQt(t.Ok), QDialogButtonBox::AcceptRole);
    boutons->addButton(VersQt(t.Annuler), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(boutons, &QDialogButtonBox::accepted, this, &DialogueRafale::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &DialogueRafale::reject);

    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(grille);
    colonne->addWidget(GroupeType);
    colonne->addWidget(CheckInsertion);
    colonne->addWidget(boutons);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    // Draws every field and the choices once from the logic's state, before the logic is able to
    // call in.
    for (const Definition& d : Definitions)
        ChampChange(d.champ);
    ChoixChanges();
    // Only from here on can the logic call ChampChange and ChoixChanges. The destructor clears the
    // view so that no call reaches a destroyed dialog.
    Logique.SetVue(this);
}

DialogueRafale::~DialogueRafale() { Logique.SetVue(nullptr); }

void DialogueRafale::Applique(Champ champ)
{
    QLineEdit* e = Champs.at(champ).Edit;
    // Unchanged text is never re-sent, so leaving a field without typing does not make the logic
    // check it again.
    if (!e->isModified())
        return;
    // The flag is cleared before Saisie so that, if the logic redraws this field during that call,
    // ChampChange replaces the text with the logic's value.
    e->setModified(false);
    Logique.Saisie(champ, DepuisQt(e->text()), Sonore);
}

void DialogueRafale::ChampChange(Champ champ)
{
    const auto trouve = Champs.find(champ);
    if (trouve == Champs.end())
        return;
    const Widgets& w = trouve->second;
    const TGestionRafale::EtatChamp& e = Logique.Etat(champ);
    // A text being typed stays, to be applied when its field is left.
    if (!w.Edit->isModified() || !w.Edit->hasFocus())
        w.Edit->setText(VersQt(e.Texte));
    w.Edit->setToolTip(VersQt(e.Plage));
    w.Plage->setText(VersQt(e.Plage));
    // The range label shows only for a visible field whose last value was refused, while the
    // tooltip always carries the range.
    w.Plage->setVisible(e.Refuse && e.Visible);
    for (QWidget* x : {static_cast<QWidget*>(w.Edit), static_cast<QWidget*>(w.Haut), static_cast<QWidget*>(w.Bas),
                       static_cast<QWidget*>(w.Label)}) {
        x->setVisible(e.Visible);
        x->setEnabled(e.Actif);
    }
}

void DialogueRafale::ChoixChanges()
{
    GroupeType->setEnabled(Logique.TypeActif());
    (Logique.PremierManuel() ? RadioManuel : RadioAuto)->setChecked(true);
    const QSignalBlocker bloque(CheckInsertion);
    CheckInsertion->setChecked(Logique.Insertion_());
}

void DialogueRafale::accept()
{
    // Every changed text is read before any is applied: applying one shows
    // the others again, which would drop a text not yet applied.
    std::vector<std::pair<Champ, std::string>> saisies;
    for (const auto& [champ, w] : Champs)
        if (w.Edit->isModified()) {
            saisies.emplace_back(champ, DepuisQt(w.Edit->text()));
            w.Edit->setModified(false);
        }
    for (const auto& [champ, texte] : saisies)
        Logique.Saisie(champ, texte, Sonore);
    // With no target the dialog closes as cancelled. Otherwise it closes with OK only when Valide
    // returns true.
    if (!Logique.ACible())
        QDialog::reject();
    else if (Logique.Valide(Msg))
        QDialog::accept();
    // else an insertion given up: the fields stay for another try
}

bool DialogueRafale::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress)
        for (const auto& [champ, w] : Champs) {
            if (objet != w.Edit)
                continue;
            char caractere = 0;
            // Keys with no character, plus Tab and Return, pass through unscreened, so moving
            // between fields and the default button keep working.
            if (!CaractereDeTouche(static_cast<QKeyEvent*>(evenement), caractere) || caractere == '\t' ||
                caractere == '\r' || caractere == '\n')
                return QDialog::eventFilter(objet, evenement);
            const char admis = TGestionRafale::Touche(champ, caractere, Separateur, Sonore);
            // A result of 0 means the logic refused the key, so the key is swallowed.
            if (admis == 0)
                return true;
            // A different character is inserted in place of the one typed, which is dropped. When
            // the character comes back unchanged, the edit receives the key as usual.
            if (admis != caractere) {
                w.Edit->insert(QString(QLatin1Char(admis)));
                return true;
            }
        }
    return QDialog::eventFilter(objet, evenement);
}

} // namespace Zent
