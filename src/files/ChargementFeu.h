#pragma once

#include "model/FeuArtifice.h"
#include "model/Remarque.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace Zent::Fichier {

// How a load went, for whoever shows the show afterwards.
struct CompteRenduChargement {
    bool Charge = false;
    // Why the file was refused (Windows-1252), empty when it was loaded.
    std::string Refus;
    // The time messages of the shots read, in shot order, as the time table
    // shows them; a refusal comes after them.
    std::vector<Remarque> Remarques;
    // The channel each shot line named, in shot order. A channel the program
    // refused (a backup channel) differs from the shot's channel: a time
    // table shows what the file said, and verification reports the difference.
    std::vector<std::int32_t> VoiesLues;
};

// Fills a fresh show from a program file through the program's operations,
// in the file's order. Shows nothing: the texts, in `langue`, come back in
// the report for the caller to present, its remarks first.
CompteRenduChargement ChargeSpectacle(const std::string& chemin, Spectacle& spectacle, Langue langue,
                                      char separateurDecimal);
CompteRenduChargement ChargeSpectacle(std::istream& flux, Spectacle& spectacle, Langue langue,
                                      char separateurDecimal);

} // namespace Zent::Fichier
