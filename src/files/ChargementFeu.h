#pragma once

#include "model/Dialogue.h"
#include "model/FeuArtifice.h"
#include "model/Textes.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Zent::Fichier {

// How a load went, for whoever shows the show afterwards.
struct CompteRenduChargement {
    bool Charge = false;
    // The channel each shot line named, in shot order. A channel the program
    // refused (a backup channel) differs from the shot's channel: a time
    // table shows what the file said, and verification reports the difference.
    std::vector<std::int32_t> VoiesLues;
};

// Fills a fresh show from a program file through the program's operations,
// in the file's order. A refused file shows exactly one message; the time
// messages of the shots read are shown as the time table shows them.
CompteRenduChargement ChargeSpectacle(const std::string& chemin, Spectacle& spectacle, Messages& messages,
                                      Langue langue, char separateurDecimal);
CompteRenduChargement ChargeSpectacle(std::istream& flux, Spectacle& spectacle, Messages& messages, Langue langue,
                                      char separateurDecimal);

} // namespace Zent::Fichier
