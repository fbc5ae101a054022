#pragma once

#include "print/Canvas.h"
#include "ui/core/ligne/EchelleLigne.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace Zent::Ligne {

// Beat marks on the show's clock (seconds, kept sorted in the plan): what
// the timeline finds, draws and edits of them.

// A dragged shot or press within this of a mark lands on it.
inline constexpr double PriseBattement = 0.25;

// Index range [debut, fin) of the marks within [t0, t1].
std::pair<std::size_t, std::size_t> BattementsEntre(const std::vector<double>& marques, double t0, double t1);
// The index of the mark nearest `t` within `prise`, if any.
std::optional<std::size_t> BattementProche(const std::vector<double>& marques, double t, double prise);
// Where a drag asking for `t` puts a time: the nearest mark within
// PriseBattement, else `t` itself (the caller keeps its 0.1 s grid).
double Aimante(const std::vector<double>& marques, double t);

// Edits that keep the marks sorted. A mark never goes before the show's
// start; the new index of the mark is returned.
std::size_t AjouteBattement(std::vector<double>& marques, double t);
std::size_t DeplaceBattement(std::vector<double>& marques, std::size_t i, double t);

// Music time to show time for every beat found (show = music - decalage);
// beats before the show's start are left out.
std::vector<double> BattementsSurSpectacle(const std::vector<double>& tempsMusique, double decalage);

// Thin lines across the lanes with a handle on the ruler, for the marks in
// the visible range only; `choisi` is drawn as selected.
void DessineBattements(Impression::Canvas& canvas, const EchelleLigne& echelle, const std::vector<double>& marques,
                       std::optional<std::size_t> choisi);

} // namespace Zent::Ligne
