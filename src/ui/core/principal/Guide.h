#pragma once

#include "model/texte/Textes.h"

#include <string>

namespace Zent {

// The user guide's page in a language, installed beside the programs
// (<bin>/../share/zentora-suite/guide/guide-fr.html; the build folder has the
// same shape). The other language's page when this one is missing; empty
// when there is no guide at all.
std::string CheminGuide(const std::string& dossierProgramme, Langue langue);

inline constexpr TexteBilingue MsgGuideAbsent{"Le guide de l'utilisateur n'est pas installé (%s).",
                                              "The user guide is not installed (%s)."};

} // namespace Zent
