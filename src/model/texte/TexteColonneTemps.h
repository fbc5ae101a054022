#pragma once

#include "model/CQ52.h"
#include "model/ColonneTemps.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>

namespace Zent {

// Shot `tir`'s text in a time table column, as the table shows it and the
// reports print it: times to the tenth with that decimal mark.
std::string TexteColonneTemps(const CQ52& programme, std::int32_t tir, ColonneTemps colonne, Langue langue,
                              char separateurDecimal);

} // namespace Zent
