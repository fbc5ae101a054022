#pragma once

#include "model/texte/Textes.h"
#include "ui/core/ligne/HorlogeLecture.h"
#include "ui/core/ligne/SortieSon.h"

#include <functional>
#include <string>
#include <vector>

namespace Zent::Ligne {

// The music of a show as playback needs it, read at each start.
struct MusiqueLecture {
    std::string Chemin;              // absolute, or empty: no music
    double Decalage = 0.0;           // show time = music time - Decalage
    std::vector<double> Battements;  // show time
};

enum class EtatLecture { Arret, Lecture, Pause };

// Why the playhead runs on the silent clock.
enum class RaisonSilence { Aucune, SansMusique, SansSortie, Desactivee, MusiqueIllisible, Panne };

// Playback of a show without a toolkit: the playhead is the sound device's
// played position while it plays, a monotonic clock otherwise (no device,
// no music, sound turned off), which the status says. Half speed, a loop
// over a passage and beat clicks change what the device is asked to play;
// any change while playing starts the device again from the playhead.
class LectureSpectacle : public HorlogeLecture {
public:
    // `son`: null when sound is turned off.
    LectureSpectacle(SourceTemps& temps, SortieSon* son);
    ~LectureSpectacle() override;
    LectureSpectacle(const LectureSpectacle&) = delete;
    LectureSpectacle& operator=(const LectureSpectacle&) = delete;

    std::function<MusiqueLecture()> OnMusique;
    // The state or the status changed (the view updates its switches).
    std::function<void()> OnChange;

    double Position() const override;
    bool EnLecture() const override { return Etat_ == EtatLecture::Lecture; }
    void Joue() override;
    void Pause() override;
    void Place(double tempsSpectacle) override;
    // Space: plays or pauses.
    void Bascule();
    EtatLecture Etat() const { return Etat_; }

    bool DemiVitesse() const { return Vitesse < 1.0; }
    void SetDemiVitesse(bool demi);
    // A passage played again and again; false (and no loop) when it is
    // shorter than DureeBoucleMin.
    bool SetBoucle(double debut, double fin);
    void SansBoucle();
    bool Boucle() const { return BoucleFin > BoucleDebut; }
    double DebutBoucle() const { return BoucleDebut; }
    double FinBoucle() const { return BoucleFin; }
    bool Clics() const { return AvecClics; }
    void SetClics(bool clics);

    // Called at each repaint while playing: a device that stopped on its own
    // hands over to the silent clock at the playhead.
    void Surveille();
    bool Muette() const { return Silence != RaisonSilence::Aucune; }
    RaisonSilence Raison() const { return Silence; }
    // Empty while the device plays or nothing was played yet.
    std::string Statut(Langue langue) const;

    static constexpr double DureeBoucleMin = 0.1;

private:
    // Where a run started at `depart` is after `ecoule` seconds heard.
    double Avance(double ecoule) const;
    void Demarre();
    void Coupe();
    void Relance();
    void Signale();

    SourceTemps& Temps;
    SortieSon* Son;
    EtatLecture Etat_ = EtatLecture::Arret;
    double Tete = 0.0;       // the playhead while not playing; the start of the run while playing
    double Vitesse = 1.0;
    bool BoucleActive = false; // the run started inside the passage
    double BoucleDebut = 0.0, BoucleFin = 0.0;
    bool AvecClics = false;
    bool SurSon = false;     // this run is on the device
    bool DejaJoue = false;
    double Origine = 0.0;    // monotonic time at the start of a silent run
    RaisonSilence Silence = RaisonSilence::Aucune;
};

} // namespace Zent::Ligne
