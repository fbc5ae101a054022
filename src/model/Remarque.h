#pragma once

#include <string>

namespace Zent {

// How grave a message is: an error, a warning, a piece of information or a
// question. Operations below the windows report in these terms; the boxes
// that show them are the windows' business.
enum class GenreMessage { Erreur, Avertissement, Information, Confirmation };

// A message an operation leaves for whoever runs it to show, in a box with
// an Ok button or wherever else it reports.
struct Remarque {
    GenreMessage Genre = GenreMessage::Erreur;
    std::string Texte; // Windows-1252
};

} // namespace Zent
