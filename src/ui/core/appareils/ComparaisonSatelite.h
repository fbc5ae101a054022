#pragma once

#include "model/CQ31.h"
#include "model/texte/Textes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zent {

// A satellite's 60 output words as read from its memory, in output order.
using MotsSatelite = std::array<std::uint16_t, Sate::NbLigneSatelite>;

// One output whose word in the module is not what the show's satellite
// gives it.
struct DifferenceSortie {
    enum class Genre {
        Voie,           // a channel on both sides, not the same
        LibreSatelite,  // free in the module, a channel in the show
        LibreProgramme, // a channel in the module, free in the show
        Invalide,       // the module's word is neither a channel nor "free"
    };
    Genre Type = Genre::Voie;
    std::uint32_t Sortie = 0;
    std::uint16_t Mot = 0;           // the module's word as read
    std::optional<std::int32_t> Voie; // the show's channel, none when free

    // The module's channel, none when free or not a channel.
    std::optional<std::int32_t> VoieSatelite() const;
    bool operator==(const DifferenceSortie&) const = default;
};

// Scripts read the kinds by these names.
std::string_view NomGenre(DifferenceSortie::Genre genre);

// The module's table against the channels of the show's satellite.
struct ComparaisonSatelite {
    std::string NomSatelite; // Windows-1252, as in the show
    std::vector<DifferenceSortie> Differences;

    bool Identique() const { return Differences.empty(); }
    // One line per difference, and the verdict, in the user's language.
    std::string Ligne(const DifferenceSortie& difference, Langue langue) const;
    std::vector<std::string> Lignes(Langue langue) const;
    std::string Verdict(Langue langue) const;
};

// The word the show's satellite gives output `sortie`, as a write sends it.
std::uint16_t MotAttendu(const Sate::CQ31& satelite, std::uint32_t sortie);

ComparaisonSatelite CompareSatelite(const Sate::CQ31& satelite, const MotsSatelite& mots);

} // namespace Zent
