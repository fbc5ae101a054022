#pragma once

#include "files/ChargementFeu.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <optional>
#include <string>
#include <vector>

namespace ZentCli {

// Numbers in the command line's files and output use a point.
inline constexpr char SeparateurCli = '.';

// A show read by a verb that takes SHOW.tir [--lang fr|en].
struct FeuLu {
    Zent::Langue Langue = Zent::Francais;
    Zent::Spectacle Spectacle;
    Zent::Fichier::CompteRenduChargement Charge;
};

// Reads the arguments and loads the show, its messages on stderr. Nothing
// when loaded; otherwise the exit code to end with (usage or file).
std::optional<int> LitFeu(const std::vector<std::string>& arguments, FeuLu& lu);
// Loads the show at `chemin` in lu.Langue, the same way, with its plan.
std::optional<int> ChargeFeu(const std::string& chemin, FeuLu& lu);

} // namespace ZentCli
