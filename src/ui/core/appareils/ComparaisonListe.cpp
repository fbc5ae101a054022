/*
 * Checks that the console's search list holds the serial number of every satellite of the show,
 * and words the result. Each satellite is either numbered and looked up in the list, or unnumbered
 * and set aside. The verdict is complete only when neither group has a member.
 */
#include "ui/core/appareils/ComparaisonListe.h"

#include <algorithm>

namespace Zent {

namespace {

constexpr TexteBilingue MsgAbsent{"le satellite \"%s\" (n° %u) n'est pas dans la liste de recherche de la console : "
                                  "elle ne le trouverait pas pendant le spectacle",
                                  "satellite \"%s\" (n° %u) is not in the console's search list: the console would "
                                  "not find it during the show"};
constexpr TexteBilingue MsgSansNumero{
    "le satellite \"%s\" n'a pas de numéro de série : la console ne peut pas le rechercher",
    "satellite \"%s\" has no serial number: the console cannot look for it"};
constexpr TexteBilingue VerdictComplet{"La liste de recherche de la console contient tous les satellites du spectacle.",
                                       "The console's search list holds every satellite of the show."};
constexpr TexteBilingue VerdictIncomplet{
    "La liste de recherche de la console ne contient pas tous les satellites du spectacle.",
    "The console's search list does not hold every satellite of the show."};

} // namespace

std::vector<std::string> VerdictListe::Constats(Langue langue) const
{
    std::vector<std::string> lignes;
    // Missing satellites come first, then those without a number.
    for (const auto& [nom, numero] : Absents)
        lignes.push_back(Formate(MsgAbsent.Selon(langue), {nom, numero}));
    for (const auto& nom : SansNumero)
        lignes.push_back(Formate(MsgSansNumero.Selon(langue), {nom}));
    return lignes;
}

std::string VerdictListe::Texte(Langue langue) const
{
    return (Complet() ? VerdictComplet : VerdictIncomplet).Selon(langue);
}

VerdictListe CompareListe(const std::vector<std::uint32_t>& liste, const Spectacle& show)
{
    // The marker alone stands for an empty list. Every numbered satellite is then absent, even one
    // whose number equals the marker.
    const bool vide = liste.size() == 1 && liste.front() == MarqueListeVide;
    VerdictListe v;
    // Each satellite of the show is checked on its own, so one appearing twice is reported twice.
    for (std::size_t n = 0; n < show.Satelites.Nombre(); ++n) {
        const Sate::CQ31& sat = show.Satelites[n];
        const std::uint32_t numero = sat.GetNumSerie();
        // A zero number is never looked up in the list.
        if (numero == 0)
            v.SansNumero.push_back(sat.GetNomSatelite());
        else if (vide || std::find(liste.begin(), liste.end(), numero) == liste.end())
            v.Absents.emplace_back(sat.GetNomSatelite(), numero);
    }
    return v;
}

VerdictListe CompareListe(const TypeTableauNumSerie& liste, const Spectacle& show)
{
    // Copies the numbers in the list's order and uses the comparison above.
    std::vector<std::uint32_t> numeros;
    for (std::size_t k = 0; k < liste.Nombre(); ++k)
        numeros.push_back(liste.GetNumSerie(k));
    return CompareListe(numeros, show);
}

} // namespace Zent
