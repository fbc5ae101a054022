#pragma once

#include "model/texte/Textes.h"

#include <array>

namespace Zent {

// Texts a window shows and a report prints alike.

// The labels of the show's version and serial number fields.
inline constexpr TexteBilingue EtiquetteVersion{"Version :", "Version :"};
inline constexpr TexteBilingue EtiquetteNumSerie{"Numéro de série :", " Serial Number :"};

// The names of the show's two fixed views (a satellite's view takes the
// satellite's name).
inline constexpr TexteBilingue NomVueTemps{"Temps ", "Time"};
inline constexpr TexteBilingue NomVueSorties{"Sorties", "Output"};

// The first two titles of the outputs view; a column a satellite follows.
inline constexpr TexteBilingue TitreTirSorties{"N° Tir", "Shot N°"};
inline constexpr TexteBilingue TitreVoieSorties{"N° Voie", "Way N°"};

// The titles of a satellite's outputs: output, channel, description.
inline constexpr std::array<TexteBilingue, 3> TitresSortiesSatelite{
    {{"Sortie n°", "Output n°"}, {"Voie n°", "Way n°"}, {"Description", "Description"}}};

} // namespace Zent
