#pragma once

#include "audio/LecteurSon.h"

#include <vector>

namespace Zent::Audio {

struct Battements {
    double Tempo = 0.0;           // beats per minute, 0 when unknown
    std::vector<double> Temps;    // seconds in the music
};

// The beats of the music from where `lecteur` stands (at its start), by
// the tempo tracker, and the tempo taken from them.
ErreurSon DetecteBattements(LecteurSon& lecteur, Battements& battements, Avancement* avancement = nullptr);

// Tempo from beat times: the mean of the intervals close to their median,
// so that a missed or extra beat does not pull it. 0 with fewer than two.
double TempoDesBattements(const std::vector<double>& temps);

} // namespace Zent::Audio
