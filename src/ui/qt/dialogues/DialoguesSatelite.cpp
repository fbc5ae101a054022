/*
 * Two satellite dialogs over their logic objects. The add dialog is built once, with no logic and
 * no text. Montre binds a logic, fills texts and values from it and runs the dialog modally; the
 * OK button and the serial-number key filter act only once a logic is bound. The delete dialog
 * gets its logic at construction, lists names and serial numbers from it, and redraws both lists
 * and its button after each selection.
 */
#include "ui/qt/dialogues/DialoguesSatelite.h"

#include "ui/qt/Qt1252.h"
#include "ui/qt/QtDialogue.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zent {

DialogueAjoutSatelite::DialogueAjoutSatelite(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    LabelNom = new QLabel(this);
    LabelNumSerie = new QLabel(this);
    Nom = new QLineEdit(this);
    Nom->setMinimumWidth(220);
    NumSerie = new QLineEdit(this);
    NumSerie->setMaxLength(10);
    NumSerie->installEventFilter(this);
    // Every new satellite starts without pre-bound outputs: the choice stays hidden.
    Soixantaine = new QComboBox(this);
    // The combo is not placed in any layout either, yet Montre still fills it and sets its index
    // from the logic.
    Soixantaine->setEnabled(false);
    Soixantaine->hide();
    Ok = new QPushButton(this);
    Ok->setDefault(true);
    Annuler = new QPushButton(this);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(LabelNom, Nom);
    formulaire->addRow(LabelNumSerie, NumSerie);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Annuler);
    boutons->addStretch();
    boutons->addWidget(Ok);
    boutons->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addLayout(boutons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(Ok, &QPushButton::clicked, this, [this] {
        if (!Logique)
            return;
        Logique->Nom = DepuisQt(Nom->text());
        Logique->NumSerie = DepuisQt(NumSerie->text());
        bool confirme = false;
        // The logic reads the values just copied in. A false result leaves the dialog open. A true
        // result closes it: accepted when confirme was set, rejected otherwise.
        if (Logique->BitBtnOkClick(confirme))
            confirme ? accept() : reject();
    });
}

bool DialogueAjoutSatelite::Montre(TDialogAjoutSatelite& logique)
{
    Logique = &logique;
    const auto t = logique.LesTextes();
    setWindowTitle(VersQt(t.Titre));
    // Widens the fixed-size layout to at least LargeurTitre's width.
    static_cast<QVBoxLayout*>(layout())->addStrut(LargeurTitre(*this));
    LabelNom->setText(VersQt(t.LabelNom));
    LabelNumSerie->setText(VersQt(t.LabelNumSerie));
    Ok->setText(VersQt(t.Ok));
    Annuler->setText(VersQt(t.Annuler));
    Soixantaine->clear();
    for (const auto& item : t.Items)
        Soixantaine->addItem(VersQt(item));
    Soixantaine->setCurrentIndex(logique.ItemSoixantaine);
    Soixantaine->setToolTip(VersQt(t.HintSoixantaine));
    // The values typed before stay when the dialog is shown again.
    Nom->setText(VersQt(logique.Nom));
    NumSerie->setText(VersQt(logique.NumSerie));
    // Returns true only when the OK path accepted; Cancel, Escape or a refusal from the logic give
    // false.
    return exec() == QDialog::Accepted;
}

bool DialogueAjoutSatelite::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only key presses in the serial-number edit are screened, and only while a logic is bound.
    if (objet != NumSerie || evenement->type() != QEvent::KeyPress || !Logique)
        return QDialog::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    char c = 0;
    // Keys that yield no character go to the edit untouched.
    if (!CaractereDeTouche(touche, c))
        return false;
    Logique->LabelEditNumSerieKeyPress(c);
    // When c comes back as 0 the key is swallowed; otherwise the edit takes the key as typed.
    return c == 0;
}

DialogueSuppressionSat::DialogueSuppressionSat(TDialogSupressionSat& logique, QWidget* parent)
    : QDialog(parent), Logique(logique)
{
    // Removes the help button and keeps the dialog above other windows.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    const auto t = logique.LesTextes();
    setWindowTitle(VersQt(t.Titre));
    Noms = new QComboBox(this);
    Series = new QComboBox(this);
    // Both lists are filled once, here; later selections only move the current row.
    for (const auto& n : logique.ItemsNoms())
        Noms->addItem(VersQt(n));
    for (const auto& n : logique.ItemsNumSerie())
        Series->addItem(VersQt(n));
    Supprimer = new QPushButton(VersQt(t.Supprimer), this);
    auto* annuler = new QPushButton(VersQt(t.Annuler), this);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(VersQt(t.LabelNom), Noms);
    formulaire->addRow(VersQt(t.LabelNumSerie), Series);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addStretch();
    boutons->addWidget(Supprimer);
    boutons->addStretch();
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addLayout(boutons);
    colonne->addStrut(LargeurTitre(*this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(Supprimer, &QPushButton::clicked, this, &QDialog::accept);
    // activated comes only from the user, so the setCurrentIndex calls in Actualise do not call
    // back into the logic.
    connect(Noms, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Logique.ComboBoxNomSateliteSelect(i);
        Actualise();
    });
    connect(Series, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        Logique.ComboBoxNumSerieSelect(i);
        Actualise();
    });
    Actualise();
}

void DialogueSuppressionSat::Actualise()
{
    // Both lists show the logic's single Index, so picking a name moves the serial-number list to
    // the same row, and the reverse.
    Noms->setCurrentIndex(Logique.Index());
    Series->setCurrentIndex(Logique.Index());
    // Supprimer, which accepts the dialog, is enabled only when the logic allows it.
    Supprimer->setEnabled(Logique.SupprimerActif());
}

} // namespace Zent
