#pragma once

#include "model/CQ52.h"
#include "model/Remarque.h"
#include "model/texte/Textes.h"

#include <optional>

namespace Zent {

// Also shown by the time table for a refused channel.
inline constexpr TexteBilingue MsgTirInactif{"Vous ne pouvez pas modifier le tir N°%i, il n'est pas actif",
                                      "You can't modify the shot N°%i, it is not switched on"};
inline constexpr TexteBilingue MsgErreurInattendue{
    "L'erreur n°%i s'est produite, l'action est annulée.\n\r Veuillez nous excuser pour ce désagrement.",
    "The error N°%i occured, the action is aborted.\n\r We apologize for the inconvenience"};

// The message that goes with the result of a change of delay or time of
// shot `index` to `saisi` seconds (none for a plain success). Shown by the
// time table after an edit and by the loader for every shot it reads.
std::optional<Remarque> MessageResultatTemps(Langue langue, const CQ52& modele, CodeRetour code, std::int32_t index,
                                             double saisi, char separateurDecimal);

} // namespace Zent
