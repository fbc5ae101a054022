#pragma once

#include "model/ListeNumSerie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zent::Fichier {

// Satellite search list files (.txt, .csv): written as ten digits and CR LF
// per number; read as runs between the separators ",;\t\r\n ".
inline constexpr std::string_view SeparateursListe = ",;\t\r\n ";

// Every run of the text, empty ones included, as the number it reads as:
// its leading digits after an optional "+" (0 without a digit, or after a
// "-"; a value beyond 32 bits saturates, which no accepted range holds).
std::vector<std::uint32_t> NombresListe(std::string_view texte);

// A list file as the console can hold it: numbers out of the accepted ranges
// and repeats are left out; reading stops at the hundredth number.
struct ListeChargee {
    TypeTableauNumSerie Liste;
    // The list filled up: what followed in the file was not read.
    bool Complete = false;
};
ListeChargee ChargeListe(std::string_view texte);
std::string TexteListe(const TypeTableauNumSerie& liste);
// A name without extension gets ".txt".
std::string NomFichierListe(const std::string& chemin);
// Writes the list, the previous file kept under its backup name; false when
// the file cannot be written (the previous one is left as it was).
bool EcritListe(const std::string& chemin, const TypeTableauNumSerie& liste);
// The whole file, none when it cannot be read.
std::optional<std::string> LitFichierListe(const std::string& chemin);

} // namespace Zent::Fichier
