#pragma once

#include "ui/core/ligne/LectureFeu.h"
#include "ui/qt/ligne/SortieAudioQt.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QToolButton;

namespace Zent {

class TFenetreEnfant;
class VueLigneTemps;

// The play bar under the timeline: it owns the document's playback (the
// default audio output, or none with --no-audio), its switches, and the
// repaint of the playhead while playing. The playhead's time is read from
// the playback at each repaint; the timer only asks for the repaints.
class BarreLecture : public QWidget {
    Q_OBJECT
public:
    BarreLecture(TFenetreEnfant& document, VueLigneTemps& vue, QWidget* parent = nullptr);
    ~BarreLecture() override;

    Ligne::LectureSpectacle& Lecture() { return *Logique; }
    QToolButton* BoutonLecture() const { return Jouer; }
    QToolButton* BoutonDemiVitesse() const { return Demi; }
    QToolButton* BoutonBoucle() const { return Boucle; }
    QToolButton* BoutonClics() const { return Clics; }
    QLabel* Etat() const { return LabelEtat; }

    // Texts in the document's language.
    void Rafraichit();

private:
    void Tic();
    void BasculeBoucle(bool active);

    TFenetreEnfant& Document;
    VueLigneTemps& Vue;
    Ligne::SourceTempsSysteme Temps;
    std::unique_ptr<SortieAudioQt> Sortie;
    std::unique_ptr<Ligne::LectureSpectacle> Logique;
    QToolButton* Jouer;
    QToolButton* Demi;
    QToolButton* Boucle;
    QToolButton* Clics;
    QLabel* LabelEtat;
    QTimer Repeinte;
    std::string Remarque; // a refusal of the loop, until the next change
};

} // namespace Zent
