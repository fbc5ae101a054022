#pragma once

#include "device/ConsoleZent.h"
#include "model/CQ52.h"

#include <array>
#include <cstdint>
#include <string>

namespace Zent {

inline constexpr std::uint16_t OctetsMarqueEmplacement = 3;
inline constexpr std::uint16_t OctetsVoiesSecours = 2 * NbVoieSecours;
inline constexpr std::uint16_t OctetsEntreeTir = 4;
// Marker, name, backup channels, then the 600 shot entries.
inline constexpr std::size_t TailleEmplacementConsole =
    OctetsMarqueEmplacement + LgNomEmplacement + OctetsVoiesSecours + OctetsEntreeTir * NbTirMax;

// A console slot byte for byte as a read found it (or as an upload of a show
// would leave it), kept apart from any show so that a field check compares
// two images and never touches the document's program.
struct ContenuEmplacement {
    std::array<std::uint8_t, OctetsMarqueEmplacement> Marque{};
    std::array<char, LgNomEmplacement> Nom{};
    // Little-endian words, as the console stores them.
    std::array<std::uint8_t, OctetsVoiesSecours> VoiesSecours{};
    std::array<std::array<std::uint8_t, OctetsEntreeTir>, NbTirMax> Entrees{};

    bool operator==(const ContenuEmplacement&) const = default;
};

// What an upload of this program under this name leaves in the slot, marker
// set: the same encoding as the upload writes. `nom` is the show's title; it
// goes through NomProgrammeEnvoye as the upload's does.
ContenuEmplacement ImageDuProgramme(const CQ52& programme, const std::string& nom);

// The name an upload gives the slot for a show's title: up to the first
// zero, at most 24 characters, padded with blanks to 24.
std::string NomProgrammeEnvoye(const std::string& titre);
// The 25 name bytes a slot holds for a text: its characters up to the first
// zero (at most 24), then zero bytes.
std::array<char, LgNomEmplacement> OctetsNomEmplacement(const std::string& texte);

// The 4-byte entry of record `index` of a program, as an upload writes it;
// needs no port.
std::array<std::uint8_t, OctetsEntreeTir> CodeEntreeTir(const CQ52& programme, std::int32_t index);

// Bits of the last byte of a shot entry.
inline constexpr std::uint8_t BitsHautsVoie = 0x03;
inline constexpr std::uint8_t BitSecours = 0x10;
inline constexpr std::uint8_t BitDernierTir = 0x40;
inline constexpr std::uint8_t BitManuel = 0x80;
// Bits no upload ever sets (2, 3 and 5).
inline constexpr std::uint8_t BitsJamaisEcrits = 0x2C;

// One shot entry read field by field.
struct EntreeDecodee {
    std::int32_t Voie = 0;           // 0..1023 (or the record's index when inactive)
    std::uint16_t Dixiemes = 0;      // relative delay in tenths of a second
    bool Manuel = false;
    bool DrapeauSecours = false;
    bool DernierTir = false;
    std::uint8_t BitsInconnus = 0;   // any of BitsJamaisEcrits set
};
EntreeDecodee DecodeEntree(const std::array<std::uint8_t, OctetsEntreeTir>& entree);

// The slot's bytes in memory order, from its base, and back.
std::array<std::uint8_t, TailleEmplacementConsole> OctetsEmplacement(const ContenuEmplacement& contenu);
ContenuEmplacement ContenuDeOctets(const std::array<std::uint8_t, TailleEmplacementConsole>& octets);

// The four backup channels a slot holds (little-endian words).
std::array<std::int32_t, NbVoieSecours> VoiesSecoursLues(const ContenuEmplacement& contenu);
// The slot holds a program for the console: first marker byte 1, 2 or 3.
bool MarqueProgramme(const ContenuEmplacement& contenu);

} // namespace Zent
