#pragma once

#include "model/FeuArtifice.h"
#include "model/ListeNumSerie.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Zent {


// The console's search list against the serial numbers of the show's satellites.
struct VerdictListe {
    // Satellites of the show whose number the console does not look for:
    // name and serial number.
    std::vector<std::pair<std::string, std::uint32_t>> Absents;
    // Satellites with no serial number: the console cannot look for them.
    std::vector<std::string> SansNumero;

    bool Complet() const { return Absents.empty() && SansNumero.empty(); }
    // One line per satellite found wanting.
    std::vector<std::string> Constats(Langue langue) const;
    // The verdict line.
    std::string Texte(Langue langue) const;
};

// `liste`: the numbers the console holds, in its order (the marker alone is
// an empty list).
VerdictListe CompareListe(const std::vector<std::uint32_t>& liste, const Spectacle& show);
// The same from the list a read of the console filled.
VerdictListe CompareListe(const TypeTableauNumSerie& liste, const Spectacle& show);

} // namespace Zent
