#pragma once

#include "files/ChargementFeu.h"
#include "ui/core/Dialogue.h"

namespace Zent {

// Shows the remarks of a load, then its refusal, each in a box.
void AfficheCompteRendu(Messages& messages, const Fichier::CompteRenduChargement& compteRendu);

} // namespace Zent
