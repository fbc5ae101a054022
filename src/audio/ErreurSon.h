#pragma once

#include "model/texte/Textes.h"

#include <string>

namespace Zent::Audio {

// Why a sound file gives no sound.
enum class ErreurSon {
    Aucune,
    Introuvable,     // cannot be opened
    Vide,            // no byte, or no sample
    FormatNonPrisEnCharge, // a container this program does not decode (AAC/M4A)
    Illisible,       // not a sound file this program reads
    Tronque,         // ends before what its header announces
    HorsLimites,     // rate, channels or length past what is accepted
    Lecture,         // a read failed midway
    Annule,          // stopped by the user
    Ecriture,        // an output file cannot be written
};

// The message to show about `chemin` (Windows-1252); empty for Aucune.
std::string TexteErreurSon(ErreurSon erreur, const std::string& chemin, Langue langue);

} // namespace Zent::Audio
