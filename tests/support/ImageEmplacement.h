#pragma once

#include "support/PortScripte.h"

#include "device/ConsoleZent.h"
#include "files/ChargementFeu.h"

#include <string>
#include <vector>

namespace ZentTest {

// Where slot k starts in a console's dumped memories, and its size.
inline std::size_t BaseEmplacement(int k) { return 0x80 + 0xA00 * static_cast<std::size_t>(k); }
inline constexpr std::size_t TailleEmplacement = 36 + 4 * Zent::NbTirMax;

inline std::vector<std::uint8_t> Emplacement(const std::vector<std::uint8_t>& memoires, int k)
{
    if (memoires.size() < BaseEmplacement(k) + TailleEmplacement)
        return {};
    const auto debut = memoires.begin() + static_cast<long>(BaseEmplacement(k));
    return {debut, debut + static_cast<long>(TailleEmplacement)};
}

// The slot as a console must hold the show of that file once uploaded:
// marker, name, backup channels, the 600 entries.
inline std::vector<std::uint8_t> ImageAttendue(const std::string& chemin)
{
    Zent::Spectacle s;
    if (!Zent::Fichier::ChargeSpectacle(chemin, s, Zent::Francais, '.').Charge)
        return {};
    HorlogeFactice h;
    Zent::ConsoleZent console(s.Programme, std::make_unique<PortScripte>(h), h);
    std::vector<std::uint8_t> image;
    image.reserve(TailleEmplacement);
    image.assign(3, 1);
    std::string nom = s.Titre.substr(0, 24);
    nom.resize(24, ' ');
    image.insert(image.end(), nom.begin(), nom.end());
    image.push_back(0);
    for (const std::int32_t voie : s.Programme.VoiesDeSecours()) {
        image.push_back(static_cast<std::uint8_t>(voie & 0xFF));
        image.push_back(static_cast<std::uint8_t>(voie >> 8));
    }
    for (std::int32_t i = 0; i < Zent::NbTirMax; ++i) {
        const auto e = console.CodeEntreeTir(i);
        image.insert(image.end(), e.begin(), e.end());
    }
    return image;
}

} // namespace ZentTest
