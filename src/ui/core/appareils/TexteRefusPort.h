#pragma once

#include "device/RefusPort.h"
#include "model/texte/Textes.h"

#include <string>

namespace Zent {

// Why a port would not open and what to do about it, in the user's words
// (Windows-1252).
std::string TexteRefus(const RefusPort& refus, Langue langue);

} // namespace Zent
