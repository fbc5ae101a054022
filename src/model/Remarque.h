#pragma once

#include "ui/core/Dialogue.h"

#include <string>

namespace Zent {

// A message an operation leaves for whoever runs it to show, in a box with
// an Ok button or wherever else it reports.
struct Remarque {
    GenreMessage Genre = GenreMessage::Erreur;
    std::string Texte; // Windows-1252
};

inline void Affiche(Messages& messages, const Remarque& remarque)
{
    messages.Affiche(remarque.Genre, remarque.Texte, Boutons::Ok);
}

} // namespace Zent
