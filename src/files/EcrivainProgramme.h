#pragma once

#include "files/EcritureSure.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <string>

namespace Zent::Fichier {

// The bytes of the program file: version 4 when there are satellites, else 3.
// Times are written with the given decimal separator.
std::string ContenuProgramme(const Spectacle& spectacle, char separateurDecimal);

// Saves to `chemin` through EcritFichierSur, the previous file kept under its
// backup name.
bool EcritFichierProgramme(const std::string& chemin, const Spectacle& spectacle, char separateurDecimal,
                           const AvantEtape& avant = {});

// The message of a failed save.
std::string TexteErreurEnregistrement(Langue langue);

} // namespace Zent::Fichier
