#pragma once

#include "model/texte/Textes.h"

namespace Zent {

// The time table's type texts: shown by the table, printed, and written and
// recognised in spreadsheet files.
inline constexpr TexteBilingue TexteManuel{"Manuel", "Manual"};
inline constexpr TexteBilingue TexteAutomatique{"Automatique", "Automatic"};

} // namespace Zent
