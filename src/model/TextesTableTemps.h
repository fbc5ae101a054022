#pragma once

#include "model/Textes.h"

namespace Zent {

// The time table's column titles and type texts: shown by the table,
// printed, and written and recognised in spreadsheet files.
inline constexpr TexteBilingue TitresTableTemps[7] = {
    {" Tir n° ", " Shot n° "},         {" Voie N° ", " Way n° "},       {"  Type Voie  ", "  Way mode  "},
    {" Retard Voie ", " Way Delay  "}, {" Total en Sec ", "Total Time (s)"}, {" Total ", " Total "},
    {" Description ", " Description "},
};
inline constexpr TexteBilingue TexteManuel{"Manuel", "Manual"};
inline constexpr TexteBilingue TexteAutomatique{"Automatique", "Automatic"};

} // namespace Zent
