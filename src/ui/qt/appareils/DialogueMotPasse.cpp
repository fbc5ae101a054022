/*
 * Builds the firing password dialog: two fixed-width entries, a cancel/quit button, a program
 * button and a status panel, with a TGestionMotPasseTir controller installed over them. The
 * controller gets the test's ports and clock when given, and the real ones otherwise. A click on
 * Programmer reads both entries on the window's thread and posts the controller call with copies
 * of their text. Each key pressed in either entry is first offered to the controller, which can
 * refuse the character.
 */
#include "ui/qt/appareils/DialogueMotPasse.h"

#include "device/PortSysteme.h"
#include "ui/qt/Qt1252.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zent {

DialogueMotPasse::DialogueMotPasse(Messages& messages, Sons& sons, SourcePorts& source, QWidget* parent,
                                   const AccesPorts* acces)
    : DialogueAppareil(messages, sons, parent), Label1(new QLabel(this)), Label2(new QLabel(this)),
      Edit1(new QLineEdit(this)), Edit2(new QLineEdit(this)), AnnulerQuitter(new QPushButton(this)),
      Programmer(new QPushButton(this)), LeStatut(new QLabel(this))
{
    using Id = TGestionMotPasseTir::IdControle;
    Nomme(this, Id::Fenetre);
    Nomme(Edit1, Id::LabelEditMotPasse1);
    Nomme(Edit2, Id::LabelEditMotPasse2);
    Nomme(AnnulerQuitter, Id::ButtonAnnulerQuitter);
    Nomme(Programmer, Id::ButtonProgrammer);
    Nomme(LeStatut, Id::StaticTextStatus);
    Journal()->hide(); // this dialog has a status line, no log
    // Wide enough for six digits, plus 12 pixels for the frame and margins.
    const int largeur = QFontMetrics(Edit1->font()).horizontalAdvance(QStringLiteral("000000")) + 12;
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setMaxLength(LongueurMotPasse);
        e->setFixedWidth(largeur);
        // Sends each key press in the entry through eventFilter below before the entry sees it.
        e->installEventFilter(this);
    }
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    LeStatut->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LeStatut->setAlignment(Qt::AlignCenter);
    Programmer->setDefault(true);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(Label1, Edit1);
    formulaire->addRow(Label2, Edit2);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(AnnulerQuitter);
    boutons->addWidget(Programmer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(formulaire);
    colonne->addLayout(boutons);
    colonne->addWidget(LeStatut);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    // Created after every widget is named. The raw pointer is kept for the posted calls, while
    // Installe keeps ownership.
    MotPasse = &Installe(std::make_unique<TGestionMotPasseTir>(
        *this, acces ? *acces : AccesPorts{source, HorlogeReelle(), NouveauPortSysteme}));

    connect(Programmer, &QPushButton::clicked, this, [this] {
        // The texts are read and converted here, at click time, and captured by value, so the
        // posted call never reads the widgets.
        Poste([this, a = DepuisQt(Edit1->text()), b = DepuisQt(Edit2->text())] { MotPasse->ButtonProgrammerClick(a, b); });
    });
    connect(AnnulerQuitter, &QPushButton::clicked, this,
            [this] { DemandeArret([this] { MotPasse->ButtonAnnulerQuitterClick(); }); });
}

bool DialogueMotPasse::eventFilter(QObject* objet, QEvent* evenement)
{
    if ((objet == Edit1 || objet == Edit2) && evenement->type() == QEvent::KeyPress) {
        char caractere = 0;
        // A tab is never offered, so focus can still move between fields. When the controller
        // returns false, the event is consumed and the character is not typed.
        if (CaractereDeTouche(static_cast<QKeyEvent*>(evenement), caractere) && caractere != '\t' &&
            !MotPasse->LabelEditMotPasse1KeyPress(caractere))
            return true;
    }
    // Every other event, and every accepted key, takes the base class path.
    return DialogueAppareil::eventFilter(objet, evenement);
}

// Cancelling the dialog takes the same path as clicking the cancel/quit button.
void DialogueMotPasse::Annule() { AnnulerQuitter->click(); }

} // namespace Zent
