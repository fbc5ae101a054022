#pragma once

#include "files/EcritureSure.h"
#include "model/FeuArtifice.h"
#include "model/Textes.h"

#include <string>

namespace Zent::Fichier {

// The bytes of the program file: version 4 when there are satellites, else 3.
// Times are written with the given decimal separator.
std::string ContenuProgramme(const Spectacle& spectacle, char separateurDecimal);

// Name of the backup kept when a file is saved over: the extension becomes
// "Bak" (a name without extension gets ".Bak" appended).
std::string NomSauvegarde(const std::string& chemin);

// Saves to `chemin` through EcritFichierSur, the previous file kept under its
// backup name.
bool EcritFichierProgramme(const std::string& chemin, const Spectacle& spectacle, char separateurDecimal,
                           const AvantEtape& avant = {});

// The message of a failed save.
std::string TexteErreurEnregistrement(Langue langue);

} // namespace Zent::Fichier
