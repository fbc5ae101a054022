#pragma once

#include <cstdint>
#include <vector>

namespace Zent {

class CQ52;
class PlanSpectacle;
class Spectacle;

// One sequence: a manual shot and the automatic shots that follow it.
struct SequenceTemps {
    std::int32_t Premier = 0;  // the manual shot
    std::int32_t Dernier = 0;  // its last automatic follower (or itself)
    double Appui = 0.0;        // key press on the show's clock, seconds
    bool Planifie = false;     // the press comes from the plan (else: default)
    double Fin = 0.0;          // show time of its last shot
    bool Chevauche = false;    // runs past the next press
};

// Each shot's time on the show's clock: the press of its sequence plus its
// absolute time. Computed once, in one pass over the shots; recompute after
// any change of the program or the plan.
class TempsSpectacle {
public:
    TempsSpectacle() = default;
    explicit TempsSpectacle(const Spectacle& spectacle);
    TempsSpectacle(const CQ52& programme, const PlanSpectacle& plan);

    void Calcule(const CQ52& programme, const PlanSpectacle& plan);

    const std::vector<SequenceTemps>& Sequences() const { return Seqs; }
    std::int32_t NbTirs() const { return static_cast<std::int32_t>(Temps.size()); }
    // Show time of shot `index`, seconds (0 outside the program).
    double TempsTir(std::int32_t index) const;
    // Number of the sequence holding shot `index` (-1 outside the program).
    std::int32_t SequenceDuTir(std::int32_t index) const;
    // End of the last shot to fire, seconds.
    double Duree() const { return DureeTotale; }
    bool Chevauchement() const;

private:
    std::vector<double> Temps;
    std::vector<std::int32_t> SequenceTir;
    std::vector<SequenceTemps> Seqs;
    double DureeTotale = 0.0;
};

} // namespace Zent
