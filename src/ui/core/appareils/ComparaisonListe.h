#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent {

// The number a console's search list holds when it is empty.
inline constexpr std::uint32_t MarqueListeVide = 400000000;

// The console's search list against the serial numbers of the show's satellites.
struct VerdictListe {
    // Satellites of the show whose number the console does not look for.
    std::vector<std::string> Absents;
    // Satellites with no serial number: the console cannot look for them.
    std::vector<std::string> SansNumero;

    bool Complet() const { return Absents.empty() && SansNumero.empty(); }
    // One line per finding, then the verdict line.
    std::vector<std::string> Lignes(Langue langue) const;
};

// `liste`: the numbers the console holds (the marker alone is an empty list).
VerdictListe CompareListe(const std::vector<std::uint32_t>& liste, const Spectacle& show);

} // namespace Zent
