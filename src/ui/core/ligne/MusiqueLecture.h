#pragma once

#include "ui/core/ligne/LectureFeu.h"

namespace Zent {
class TFenetreEnfant;
}

namespace Zent::Ligne {

// What the document's playback plays now: the plan's music, its offset and
// its beat marks.
MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document);

} // namespace Zent::Ligne
