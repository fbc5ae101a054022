#pragma once

#include "audio/Avancement.h"
#include "audio/ErreurSon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent {
class TempsSpectacle;
}

namespace Zent::Audio {

inline constexpr int FrequencePiste = 44100;
inline constexpr double TraineFin = 1.0; // silence after the last sound, seconds

// A tone of the track, on the show's clock.
struct Bip {
    double Debut = 0.0;    // seconds
    double Duree = 0.0;    // seconds
    double Frequence = 0.0; // Hz
};

inline constexpr double DureeClic = 0.01;
inline constexpr double DureeBipCourt = 0.1;
inline constexpr double DureeBipLong = 0.5;
inline constexpr double AvanceCompte = 3.0;  // the countdown's first beep, before the press
inline constexpr double EcartAppuiMin = AvanceCompte + DureeBipLong; // a full countdown after the previous press

// A click at every shot's time.
std::vector<Bip> ClicsDesTirs(const TempsSpectacle& temps);

struct CompteARebours {
    std::vector<Bip> Bips;
    // Manual shots pressed too soon after the previous press for a full
    // countdown: their countdown is cut short.
    std::vector<std::int32_t> TropProches;
};

// Before each press, short beeps 3, 2 and 1 s ahead and a long one at the
// press; a short beep that would sound before the previous press's long
// beep has ended is left out.
CompteARebours CompteDesAppuis(const TempsSpectacle& temps);

// What to write: tones over the music, on the show's clock.
struct DescriptionPiste {
    int Frequence = 44100;
    double Debut = 0.0;      // show time of the track's first frame
    double Fin = 0.0;        // show time of its end (stretched to the music's end)
    std::vector<Bip> Bips;
    std::string Musique;     // sound file, or empty
    double Decalage = 0.0;   // show time = music time - Decalage
    // Two channels, music on the left and tones on the right; else one,
    // both mixed.
    bool Separees = false;
};

// Music time of a show time, and back.
inline double TempsMusique(double tempsSpectacle, double decalage) { return tempsSpectacle + decalage; }
inline double TempsSpectacleDeMusique(double tempsMusique, double decalage) { return tempsMusique - decalage; }

// The music file of a plan: a relative path is taken from the show's folder.
std::string CheminMusique(const std::string& cheminSpectacle, const std::string& cheminPlan);

// For checking by ear: a click at every shot over the music, from the
// earlier of show time 0 and the music's start to the later of their ends.
DescriptionPiste PisteRendu(const TempsSpectacle& temps, const std::string& musique, double decalage);
// For the operator's earphones: the countdowns from AvanceCompte before
// show time 0; `separees`: the music (silence without one) on the other
// channel, else the tones alone.
DescriptionPiste PisteRepere(const CompteARebours& compte, const std::string& musique, double decalage,
                             bool separees);

// Writes the track as a 16-bit WAV, streaming the music (resampled when its
// rate differs). `erreurMusique` tells which file failed: the music or the
// output.
ErreurSon EcritPiste(const DescriptionPiste& piste, const std::string& sortie, bool& erreurMusique,
                     Avancement* avancement = nullptr);

} // namespace Zent::Audio
