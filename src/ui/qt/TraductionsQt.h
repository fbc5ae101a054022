#pragma once

#include "model/texte/Textes.h"

namespace Zent {

// Qt's own texts (standard buttons, file and print dialogs) in the chosen
// language: the system's Qt translations for French, none for English.
// False when French was asked and no translation could be loaded.
bool AppliqueTraductionsQt(Langue langue);

} // namespace Zent
