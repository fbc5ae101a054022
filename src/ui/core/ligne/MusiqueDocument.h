#pragma once

#include "ui/core/ligne/LectureSpectacle.h"

#include <string>

namespace Zent {
class TFenetreEnfant;
}

namespace Zent::Ligne {

// The plan's music file as an absolute path: a relative one is taken from
// the show's folder (from the working folder for a show never saved).
std::string CheminAbsoluMusique(const std::string& cheminSpectacle, const std::string& cheminPlan);

// What the document's playback plays now.
MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document);

} // namespace Zent::Ligne
