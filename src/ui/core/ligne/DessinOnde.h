#pragma once

#include "audio/Cretes.h"
#include "print/Canvas.h"
#include "ui/core/ligne/EchelleLigne.h"

#include <cstdint>

namespace Zent::Ligne {

inline constexpr std::uint32_t CouleurOnde = 0x9DB8DF;
// Rows of the waveform band at the bottom of the timeline.
inline constexpr int HautOnde = 48;

// The music's waveform in rows [haut, bas): one vertical line per pixel
// column of the trace, from the lowest to the highest sample the column
// covers, read from the coarsest peak level that still has a peak per
// pixel. Only the columns both visible and within the music are looked at.
// Show time = music time - decalage.
void DessineOnde(Impression::Canvas& canvas, const EchelleLigne& echelle, const Audio::CretesSon& cretes,
                 double decalage, int haut, int bas);

} // namespace Zent::Ligne
