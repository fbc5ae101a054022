#pragma once

#include "support/Exemples.h"

#include "files/ChargementFeu.h"

#include <sstream>

namespace ZentTest {

// The worked example loaded as the editor loads it.
inline Zent::Spectacle SpectacleExemple()
{
    Zent::Spectacle s;
    std::istringstream flux(Texte(LignesExemple()));
    Zent::Fichier::ChargeSpectacle(flux, s, Zent::Francais, ',');
    return s;
}

} // namespace ZentTest
