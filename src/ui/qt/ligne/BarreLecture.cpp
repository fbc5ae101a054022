/*
 * Builds the play bar that drives one document's playback. The constructor creates the playback
 * logic over the system time source and, unless sound was cut, over a Qt audio output, then
 * registers it with the document so the timeline can read the playhead from it. Button signals go
 * straight to the playback logic. Its OnChange callback starts or stops the repaint timer,
 * refreshes the texts and switch states, and repaints the timeline. While playing, each timer tick
 * lets the playback check itself and makes the view follow the head.
 */
#include "ui/qt/ligne/BarreLecture.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/MusiqueLecture.h"
#include "ui/core/ligne/TextesLecture.h"
#include "ui/qt/Qt1252.h"
#include "ui/qt/ligne/VueLigneTemps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace Zent {

namespace {

// About a repaint per screen frame.
constexpr int IntervalleRepeinte = 16;

// bascule makes the button a checkable switch; otherwise it is a plain click button.
QToolButton* Bouton(QWidget* parent, const char* nom, bool bascule)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setCheckable(bascule);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Space stays with the timeline.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

BarreLecture::BarreLecture(TFenetreEnfant& document, VueLigneTemps& vue, QWidget* parent)
    : QWidget(parent), Document(document), Vue(vue)
{
    setObjectName(QStringLiteral("barreLecture"));
    // The document window shrinks as before: the bar is cut, never in the way.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With sound cut, Sortie stays null and the playback is given a null output.
    if (!SonCoupe())
        Sortie = std::make_unique<SortieAudioQt>();
    // Logique keeps Sortie's raw pointer. It is declared after Sortie and reset first in the
    // destructor, so it never outlives that output.
    Logique = std::make_unique<Ligne::LectureSpectacle>(Temps, Sortie.get());
    Logique->OnMusique = [this] { return Ligne::MusiqueDuDocument(Document); };
    // Any playback change clears a pending loop refusal, so the label falls back to the playback's
    // own status.
    Logique->OnChange = [this] {
        Remarque.clear();
        if (Logique->EnLecture())
            Repeinte.start();
        else
            Repeinte.stop();
        Rafraichit();
        Vue.update();
    };
    // The timeline paints the head from the document's registered playback, so this must stay set
    // while the bar lives.
    Document.SetLecture(Logique.get());

    auto* ligne = new QHBoxLayout(this);
    ligne->setContentsMargins(2, 0, 2, 0);
    Jouer = Bouton(this, "lecture", false);
    Demi = Bouton(this, "demiVitesse", true);
    Boucle = Bouton(this, "boucle", true);
    Clics = Bouton(this, "clics", true);
    LabelEtat = new QLabel(this);
    LabelEtat->setObjectName(QStringLiteral("etatLecture"));
    LabelEtat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    for (QToolButton* b : {Jouer, Demi, Boucle, Clics})
        ligne->addWidget(b);
    ligne->addWidget(LabelEtat, 1);

    // Play is a click, not a switch: Bascule flips between play and pause, and OnChange then swaps
    // the button's text.
    connect(Jouer, &QToolButton::clicked, this, [this] { Logique->Bascule(); });
    connect(Demi, &QToolButton::toggled, this, [this](bool demi) { Logique->SetDemiVitesse(demi); });
    connect(Boucle, &QToolButton::toggled, this, [this](bool active) { BasculeBoucle(active); });
    connect(Clics, &QToolButton::toggled, this, [this](bool clics) { Logique->SetClics(clics); });
    Repeinte.setInterval(IntervalleRepeinte);
    connect(&Repeinte, &QTimer::timeout, this, [this] { Tic(); });
    Rafraichit();
}

BarreLecture::~BarreLecture()
{
    Repeinte.stop();
    // The document is unregistered only if it still points at this bar's playback, so another
    // registered playback is left alone.
    if (Document.Lecture() == Logique.get())
        Document.SetLecture(nullptr);
    Logique.reset();
}

void BarreLecture::BasculeBoucle(bool active)
{
    if (!active) {
        Logique->SansBoucle();
        return;
    }
    const auto passage = Vue.Logique().PassageSelectionne();
    // With no selected passage, or when SetBoucle refuses the range, the switch is unchecked under
    // a signal blocker so toggled does not call SansBoucle. The refusal text then shows until the
    // next change.
    if (!passage || !Logique->SetBoucle(passage->first, passage->second)) {
        const QSignalBlocker bloque(Boucle);
        Boucle->setChecked(false);
        Remarque = Ligne::BoucleSansSelection.Selon(Document.GetLangue());
        Rafraichit();
    }
}

void BarreLecture::Tic()
{
    // Surveille runs before Position is read; the view then scrolls to follow the head and
    // repaints.
    Logique->Surveille();
    Vue.Logique().SuitTete(Logique->Position());
    Vue.update();
}

void BarreLecture::Rafraichit()
{
    const Langue langue = Document.GetLangue();
    // While playing, the play button shows the pause text.
    Jouer->setText(VersQt((Logique->EnLecture() ? Ligne::BoutonPause : Ligne::BoutonLecture).Selon(langue)));
    Demi->setText(VersQt(Ligne::BoutonDemiVitesse.Selon(langue)));
    Boucle->setText(VersQt(Ligne::BoutonBoucle.Selon(langue)));
    Clics->setText(VersQt(Ligne::BoutonClics.Selon(langue)));
    // The blockers stop setChecked from emitting toggled, which would send these same values back
    // to the playback.
    const QSignalBlocker a(Demi), b(Boucle), c(Clics);
    Demi->setChecked(Logique->DemiVitesse());
    Boucle->setChecked(Logique->Boucle());
    Clics->setChecked(Logique->Clics());
    // A loop refusal, when present, replaces the playback's status in the label.
    LabelEtat->setText(VersQt(Remarque.empty() ? Logique->Statut(langue) : Remarque));
}

} // namespace Zent
