#pragma once

#include "model/ColonneTemps.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Zent::Fichier {

// Text shown for shot `tir` in a time table column. Verification compares
// those of the channel, the delay and the absolute time with the program.
using TexteAffiche = std::function<std::string(ColonneTemps, std::int32_t tir)>;

// Fills the two lists (emptied first) with one text per problem, in shot
// order; the show-name error comes last. When `affiche` is given, what it
// shows is compared with the program too. Only the program's last error
// changes.
void VerificationProgramme(Spectacle& spectacle, Langue langue, std::vector<std::string>& erreurs,
                           std::vector<std::string>& avertissements, const TexteAffiche& affiche = {});

// Errors and warnings in one list, in shot order: merged in byte order,
// an error first when both are equal.
std::vector<std::string> FusionneListes(const std::vector<std::string>& erreurs,
                                        const std::vector<std::string>& avertissements);

// What a time table shows right after a load: the channels as the file
// named them, the times of the program.
TexteAffiche AffichageApresChargement(const Spectacle& spectacle, const std::vector<std::int32_t>& voiesLues,
                                      char separateurDecimal);

} // namespace Zent::Fichier
