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

// What an upload of this program under this slot name leaves in the slot,
// marker set: the same encoding as the upload writes.
ContenuEmplacement ImageDuProgramme(const CQ52& programme, const std::string& nom);

} // namespace Zent
