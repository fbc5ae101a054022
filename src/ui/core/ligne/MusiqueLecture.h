#pragma once

#include "ui/core/ligne/LectureFeu.h"

#include <string>

namespace Zent {
class TFenetreEnfant;
}

namespace Zent::Ligne {

// The music file the show's plan names: a relative name is taken from the
// show's own folder. The one rule for the player and the beat detection.
std::string FichierMusique(TFenetreEnfant& document);

// What the document's playback plays now: the plan's music, its offset and
// its beat marks.
MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document);

} // namespace Zent::Ligne
