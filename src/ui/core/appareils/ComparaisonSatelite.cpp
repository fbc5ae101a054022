/*
 * Compares a satellite's output table, one word per output as read from it, with the channels the
 * show gives those outputs, and words each mismatch. CompareSatelite keeps only the outputs whose
 * word differs from MotAttendu and sorts each into a kind. Ligne turns one into a sentence, and
 * Verdict counts them.
 */
#include "ui/core/appareils/ComparaisonSatelite.h"

#include "device/SateliteHalvex.h"

namespace Zent {

namespace {

constexpr TexteBilingue Voie{"sortie %u : voie %u dans le satellite, %u dans le programme",
                             "output %u: channel %u in the satellite, %u in the show"};
constexpr TexteBilingue LibreSatelite{"sortie %u : libre dans le satellite, voie %u dans le programme",
                                      "output %u: free in the satellite, channel %u in the show"};
constexpr TexteBilingue LibreProgramme{"sortie %u : voie %u dans le satellite, libre dans le programme",
                                       "output %u: channel %u in the satellite, free in the show"};
constexpr TexteBilingue InvalideVoie{
    "sortie %u : valeur %u dans le satellite, qui n'est pas une voie ; voie %u dans le programme",
    "output %u: value %u in the satellite, which is no channel; channel %u in the show"};
constexpr TexteBilingue InvalideLibre{
    "sortie %u : valeur %u dans le satellite, qui n'est pas une voie ; libre dans le programme",
    "output %u: value %u in the satellite, which is no channel; free in the show"};
constexpr TexteBilingue Pareil{"Le satellite %s contient la table des voies du programme.",
                               "Satellite %s holds the show's channel table."};
constexpr TexteBilingue Different{"La table des voies du satellite %s diffère du programme : %u sortie(s) différente(s).",
                                  "The channel table of satellite %s differs from the show: %u output(s) differ."};

} // namespace

std::optional<std::int32_t> DifferenceSortie::VoieSatelite() const
{
    // A word above the highest channel number is not a channel, so there is none to give.
    if (Mot > static_cast<std::uint16_t>(Sate::NumVoieMax))
        return std::nullopt;
    return static_cast<std::int32_t>(Mot);
}

std::string_view NomGenre(DifferenceSortie::Genre genre)
{
    switch (genre) {
    case DifferenceSortie::Genre::Voie: return "channel";
    case DifferenceSortie::Genre::LibreSatelite: return "free_in_satellite";
    case DifferenceSortie::Genre::LibreProgramme: return "free_in_show";
    case DifferenceSortie::Genre::Invalide: return "invalid";
    }
    // A value outside the enumeration falls back to "channel".
    return "channel";
}

std::uint16_t MotAttendu(const Sate::CQ31& satelite, std::uint32_t sortie)
{
    const std::int32_t voie = satelite.GetVoieSortie(sortie);
    // A negative channel means a free output, which the satellite holds as VoieAucune.
    return static_cast<std::uint16_t>(voie < 0 ? VoieAucune : voie);
}

ComparaisonSatelite CompareSatelite(const Sate::CQ31& satelite, const MotsSatelite& mots)
{
    using G = DifferenceSortie::Genre;
    ComparaisonSatelite c;
    c.NomSatelite = satelite.GetNomSatelite();
    // Example: the show puts channel 3 on output 2 and the satellite holds 5 there. This gives a
    // Voie difference with Sortie 2, Mot 5 and Voie 3.
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        const std::uint16_t mot = mots[n];
        if (mot == MotAttendu(satelite, n))
            continue;
        const std::int32_t voie = satelite.GetVoieSortie(n);
        DifferenceSortie d;
        d.Sortie = n;
        d.Mot = mot;
        // Voie stays empty when the show leaves the output free.
        if (voie >= 0)
            d.Voie = voie;
        // The free word is tested before the range, so it never counts as invalid. Since a
        // matching word was skipped, a free satellite output here always has a channel in the
        // show.
        if (mot == VoieAucune)
            d.Type = G::LibreSatelite;
        else if (mot > static_cast<std::uint16_t>(Sate::NumVoieMax))
            d.Type = G::Invalide;
        else
            d.Type = voie < 0 ? G::LibreProgramme : G::Voie;
        c.Differences.push_back(d);
    }
    return c;
}

std::string ComparaisonSatelite::Ligne(const DifferenceSortie& d, Langue langue) const
{
    using G = DifferenceSortie::Genre;
    // voie is -1 when the show leaves the output free; the templates chosen below print it only
    // when the show has a channel.
    const std::int32_t voie = d.Voie.value_or(-1);
    switch (d.Type) {
    case G::Voie: return Formate(Voie.Selon(langue), {d.Sortie, unsigned{d.Mot}, voie});
    case G::LibreSatelite: return Formate(LibreSatelite.Selon(langue), {d.Sortie, voie});
    case G::LibreProgramme: return Formate(LibreProgramme.Selon(langue), {d.Sortie, unsigned{d.Mot}});
    case G::Invalide:
        // The template depends on whether the show has a channel for the output.
        return d.Voie ? Formate(InvalideVoie.Selon(langue), {d.Sortie, unsigned{d.Mot}, voie})
                      : Formate(InvalideLibre.Selon(langue), {d.Sortie, unsigned{d.Mot}});
    }
    return {};
}

std::vector<std::string> ComparaisonSatelite::Lignes(Langue langue) const
{
    std::vector<std::string> lignes;
    for (const DifferenceSortie& d : Differences)
        lignes.push_back(Ligne(d, langue));
    return lignes;
}

std::string ComparaisonSatelite::Verdict(Langue langue) const
{
    if (Identique())
        return Formate(Pareil.Selon(langue), {NomSatelite});
    // The count is the number of outputs that differ.
    return Formate(Different.Selon(langue), {NomSatelite, static_cast<unsigned>(Differences.size())});
}

} // namespace Zent
