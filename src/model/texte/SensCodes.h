#pragma once

#include "model/CodesErreur.h"
#include "model/texte/Textes.h"

#include <string>

namespace Zent {

// What a device result code means, in a few words a user can act on, in
// Windows-1252. Operating-system error numbers are named with the system's
// own description.
std::string SensCodeAppareil(CodeRetour code, Langue langue);

} // namespace Zent
