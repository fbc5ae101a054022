#pragma once

#include "model/CodesErreur.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

class CQ52;

// Planned key press of one manual shot on the show's clock, in seconds
// (0.1 s grid). A manual shot without one follows the previous sequence by
// the gap; shot 0 is always pressed at 0 and never listed.
struct AppuiPlan {
    std::int32_t Tir = 0;
    double Temps = 0.0;
    bool operator==(const AppuiPlan&) const = default;
};

// The music the show is designed on (read by the next features; kept
// through load and save now).
struct MusiquePlan {
    std::string Chemin;               // file name as the user chose it, UTF-8
    double Decalage = 0.0;            // music time at show time 0, seconds (show = music - Decalage)
    std::vector<double> Battements;   // beat marks on the show's clock, seconds
    bool operator==(const MusiquePlan&) const = default;
};

enum class ModeCouloirs : int { Satelites = 0, Soixantaines = 1 };

// How the timeline was last seen. Saved, but never marks the show modified.
struct VuePlan {
    double Zoom = 0.0;        // seconds per pixel; 0 shows the whole show
    double Defilement = 0.0;  // show time at the left edge, seconds
    ModeCouloirs Couloirs = ModeCouloirs::Satelites;
    bool operator==(const VuePlan&) const = default;
};

// The show plan: what the firing program cannot hold about time. It lives
// beside the program file; the program file never depends on it.
class PlanSpectacle {
public:
    static constexpr int VersionFormat = 1;
    static constexpr double EcartDefaut = 2.0;
    static constexpr double EcartMax = 3600.0;
    static constexpr double TempsAppuiMax = 24 * 3600.0;

    // The planned presses, in shot order.
    std::vector<AppuiPlan> Appuis;
    // Pause after a sequence before an unplanned press, seconds.
    double Ecart = EcartDefaut;
    MusiquePlan Musique;
    VuePlan Vue;
    // The file on disk holds press times this plan dropped because they no
    // longer fit the show: it is not written over until the user changes the
    // plan (any setter below but the view clears it).
    bool FichierAGarder = false;

    bool operator==(const PlanSpectacle&) const = default;

    // Planned press of manual shot `tir`, if the plan has one (shot 0: 0).
    std::optional<double> TempsAppui(std::int32_t tir) const;
    // Plans the press of manual shot `tir` of `programme` at `temps` (rounded
    // to a tenth): Succes, ErrIndexHorsTable (not a manual shot, or shot 0 at
    // any time but 0) or ErrRetardHorsLimites (negative, NaN, past the limit).
    CodeRetour SetTempsAppui(const CQ52& programme, std::int32_t tir, double temps);
    // Back to the default press (end of the previous sequence plus the gap).
    void EffaceTempsAppui(std::int32_t tir);
    // ErrRetardHorsLimites for a negative, NaN or excessive gap.
    CodeRetour SetEcart(double ecart);
    void SetMusique(const MusiquePlan& musique);
    // Drops every planned press; music, gap and view stay.
    void AbandonneAppuis();
    // Nothing but defaults: such a plan is not written.
    bool ParDefaut() const;
};

// Manual shots of the program, in order (the plan file records them).
std::vector<std::int32_t> TirsManuels(const CQ52& programme);

// Old shot index -> new shot index, or -1 for a shot that is gone.
using CorrespondanceTirs = std::function<std::int32_t(std::int32_t)>;

// After a change of the program's structure: every planned press moves with
// its manual shot as `correspondance` says; a press whose shot is gone or no
// longer manual is dropped; a new manual shot gets the default press. With
// the identity, after a type change, it only drops what no longer applies.
void RecalePlan(PlanSpectacle& plan, const CQ52& programmeApres, const CorrespondanceTirs& correspondance);

// The usual correspondences: `nombre` shots inserted after shot `index`;
// shot `index` deleted; the same indices (a type change).
CorrespondanceTirs CorrespondanceInsertion(std::int32_t index, std::int32_t nombre);
CorrespondanceTirs CorrespondanceSuppression(std::int32_t index);
CorrespondanceTirs CorrespondanceIdentique();

} // namespace Zent
