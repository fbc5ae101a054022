#pragma once

#include "audio/Reechantillonneur.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent::Audio {

// What playback streams, times on the music's clock (seconds).
struct ReglageLecture {
    std::string Musique;          // empty: silence (and the clicks)
    double Debut = 0.0;           // music time of the first frame
    double Vitesse = 1.0;         // 0.5: half speed (and an octave down)
    double BoucleDebut = 0.0;     // a passage played again, when BoucleFin > BoucleDebut
    double BoucleFin = 0.0;
    std::vector<double> Clics;    // a short click at each of these music times
};

inline constexpr double DureeClicLecture = 0.012;  // seconds heard
inline constexpr double FrequenceClicLecture = 1500.0;

// The mono stream a sound device plays, block by block at the device's
// rate: the music from a time, resampled for the speed, a loop that starts
// again at the passage's first frame, beat clicks mixed in. Never reads the
// whole file.
class FluxLecture {
public:
    ErreurSon Ouvre(const ReglageLecture& reglage, int frequence);
    // Exactly `trames` frames; after a read error the rest is silence and
    // Erreur() tells.
    void Lit(float* sortie, std::int64_t trames);
    ErreurSon Erreur() const { return Panne; }
    // Music time of the next frame given.
    double TempsCourant() const;

private:
    ErreurSon Repart(double debut);
    void AjouteClics(float* sortie, std::int64_t trames) const;

    ReglageLecture R;
    int Frequence = 44100;
    FluxMusique Musique;
    std::vector<float> Bloc;
    double DebutTour = 0.0;       // music time of frame 0 of this turn
    std::int64_t Donnees = 0;     // frames given in this turn
    std::int64_t FinTour = -1;    // frames of this turn before the loop starts again; -1: no loop
    ErreurSon Panne = ErreurSon::Aucune;
};

} // namespace Zent::Audio
