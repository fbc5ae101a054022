/*
 * Builds and takes apart the byte image of a console program slot, with no port involved. A show's
 * title becomes the 24-character name and its 25 stored bytes, and each record becomes a 4-byte
 * entry. ImageDuProgramme gathers the marker, name, backup channels and entries into a
 * ContenuEmplacement. OctetsEmplacement and ContenuDeOctets flatten that image to memory order and
 * back in the same field order, so a slot read from the console can be compared with the image an
 * upload would leave.
 */
#include "device/ContenuEmplacement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace Zent {

std::string NomProgrammeEnvoye(const std::string& titre)
{
    // find returns npos when there is no zero, so min keeps at most 24 characters; e.g. "Finale"
    // becomes "Finale" followed by 18 blanks.
    std::string nom = titre.substr(0, std::min(titre.find('\0'), LgNomEmplacement - 1));
    nom.resize(LgNomEmplacement - 1, ' ');
    return nom;
}

std::array<char, LgNomEmplacement> OctetsNomEmplacement(const std::string& texte)
{
    // Zero-filled, so byte 24 and every byte past the text stay zero: a 24-character sent name
    // fills bytes 0 to 23 only.
    std::array<char, LgNomEmplacement> nom{};
    const std::size_t longueur = std::min({texte.find('\0'), texte.size(), LgNomEmplacement - 1});
    std::memcpy(nom.data(), texte.data(), longueur);
    return nom;
}

std::array<std::uint8_t, OctetsEntreeTir> CodeEntreeTir(const CQ52& programme, std::int32_t index)
{
    const UnTir& tir = programme.Tir(index);
    // An inactive record keeps a zero delay and stores its own index in the channel fields,
    // flagged manual.
    if (tir.Inactif) {
        auto haut = static_cast<std::uint8_t>(((index >> 8) & BitsHautsVoie) | BitManuel);
        if (programme.EstVoieSecours(index))
            haut |= BitSecours;
        return {0, 0, static_cast<std::uint8_t>(index & 0xFF), haut};
    }
    // Rounded to tenths and stored low byte first; e.g. Retard 3.7 gives 37, which becomes the
    // bytes 0x25 and 0x00.
    const auto dixiemes = static_cast<std::uint16_t>(std::nearbyint(tir.Retard * 10));
    // Only the two highest channel bits share the last byte with the flags; e.g. channel 513
    // (0x201) gives a third byte of 0x01 and starts this byte at 0x02.
    auto haut = static_cast<std::uint8_t>((tir.Voie >> 8) & BitsHautsVoie);
    if (programme.EstVoieSecours(tir.Voie))
        haut |= BitSecours;
    if (tir.DernierTir)
        haut |= BitDernierTir;
    if (tir.Manuel)
        haut |= BitManuel;
    return {static_cast<std::uint8_t>(dixiemes & 0xFF), static_cast<std::uint8_t>(dixiemes >> 8),
            static_cast<std::uint8_t>(tir.Voie & 0xFF), haut};
}

EntreeDecodee DecodeEntree(const std::array<std::uint8_t, OctetsEntreeTir>& e)
{
    EntreeDecodee d;
    // Reverses CodeEntreeTir; e.g. {0x25, 0x00, 0x01, 0x52} gives 37 tenths, channel 513, backup
    // and last-shot set, not manual, no unknown bits.
    d.Dixiemes = static_cast<std::uint16_t>(e[0] | (e[1] << 8));
    d.Voie = e[2] | ((e[3] & BitsHautsVoie) << 8);
    d.Manuel = (e[3] & BitManuel) != 0;
    d.DrapeauSecours = (e[3] & BitSecours) != 0;
    d.DernierTir = (e[3] & BitDernierTir) != 0;
    d.BitsInconnus = static_cast<std::uint8_t>(e[3] & BitsJamaisEcrits);
    return d;
}

std::array<std::int32_t, NbVoieSecours> VoiesSecoursLues(const ContenuEmplacement& contenu)
{
    std::array<std::int32_t, NbVoieSecours> voies{};
    for (std::size_t k = 0; k < voies.size(); ++k)
        voies[k] = contenu.VoiesSecours[2 * k] | (contenu.VoiesSecours[2 * k + 1] << 8);
    return voies;
}

std::array<std::uint8_t, TailleEmplacementConsole> OctetsEmplacement(const ContenuEmplacement& contenu)
{
    std::array<std::uint8_t, TailleEmplacementConsole> octets{};
    // Each copy returns where the next field starts, so with TailleEmplacementConsole equal to the
    // sum of the field sizes, the last entry ends exactly at the array's end.
    auto it = std::copy(contenu.Marque.begin(), contenu.Marque.end(), octets.begin());
    it = std::transform(contenu.Nom.begin(), contenu.Nom.end(), it, [](char c) { return static_cast<std::uint8_t>(c); });
    it = std::copy(contenu.VoiesSecours.begin(), contenu.VoiesSecours.end(), it);
    for (const auto& e : contenu.Entrees)
        it = std::copy(e.begin(), e.end(), it);
    return octets;
}

ContenuEmplacement ContenuDeOctets(const std::array<std::uint8_t, TailleEmplacementConsole>& octets)
{
    ContenuEmplacement c;
    auto it = octets.begin();
    // Consumes bytes in the same order OctetsEmplacement writes them, casting each to the
    // destination's element type (char for the name).
    const auto prend = [&it](auto& destination) {
        for (auto& o : destination)
            o = static_cast<std::remove_reference_t<decltype(o)>>(*it++);
    };
    prend(c.Marque);
    prend(c.Nom);
    prend(c.VoiesSecours);
    for (auto& e : c.Entrees)
        prend(e);
    return c;
}

bool MarqueProgramme(const ContenuEmplacement& contenu) { return contenu.Marque[0] >= 1 && contenu.Marque[0] <= 3; }

ContenuEmplacement ImageDuProgramme(const CQ52& programme, const std::string& nom)
{
    ContenuEmplacement c;
    // All three bytes are set to 1, which MarqueProgramme accepts.
    c.Marque.fill(1);
    c.Nom = OctetsNomEmplacement(NomProgrammeEnvoye(nom));
    for (std::size_t k = 0; k < NbVoieSecours; ++k) {
        const auto voie = static_cast<std::uint16_t>(programme.VoiesDeSecours()[k]);
        c.VoiesSecours[2 * k] = static_cast<std::uint8_t>(voie & 0xFF);
        c.VoiesSecours[2 * k + 1] = static_cast<std::uint8_t>(voie >> 8);
    }
    for (std::int32_t i = 0; i < NbTirMax; ++i)
        c.Entrees[static_cast<std::size_t>(i)] = CodeEntreeTir(programme, i);
    return c;
}

} // namespace Zent
