/*
 * Keeps beat marks as a sorted vector of seconds and finds them by binary search. BattementsEntre
 * gives the index range for a time window, and BattementProche and Aimante snap a time to the
 * nearest mark. The edits round to the millisecond, clamp at zero and insert at the sorted place.
 * BattementsSurSpectacle turns detected music times into such a vector, and DessineBattements
 * draws only the range in view.
 */
#include "ui/core/ligne/BattementsLigne.h"

#include "ui/core/ligne/DessinLigne.h"
#include "ui/core/ligne/GeometrieLigne.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace Zent::Ligne {

namespace {

// A mark's time is kept to the millisecond: finer than any beat is heard.
constexpr std::uint32_t CouleurBattement = 0x9050C0;
// Length of the handle above the ruler, in pixels.
constexpr int HauteurPoignee = 9;
// Closer marks (a whole show zoomed out) would only fill the lanes: one of them is drawn.
constexpr int EcartMinPixels = 3;

// Rounds to the millisecond and clamps negatives to 0: -0.0004 gives 0, and 1.23456 gives 1.235.
double Milliseconde(double t) { return std::max(0.0, std::round(t * 1000.0) / 1000.0); }

} // namespace

std::pair<std::size_t, std::size_t> BattementsEntre(const std::vector<double>& marques, double t0, double t1)
{
    // A mark equal to t0 or to t1 is included: marks {1, 2, 3} with [2, 3] give the range [1, 3).
    const auto debut = std::lower_bound(marques.begin(), marques.end(), t0);
    const auto fin = std::upper_bound(debut, marques.end(), t1);
    return {static_cast<std::size_t>(debut - marques.begin()), static_cast<std::size_t>(fin - marques.begin())};
}

std::optional<std::size_t> BattementProche(const std::vector<double>& marques, double t, double prise)
{
    // A NaN or infinite time matches no mark.
    if (!std::isfinite(t))
        return std::nullopt;
    // In a sorted vector, only the mark just before t and the one at or after it can be nearest.
    const auto apres = std::lower_bound(marques.begin(), marques.end(), t);
    std::optional<std::size_t> meilleur;
    double ecart = prise;
    auto essaie = [&](std::vector<double>::const_iterator it) {
        const double d = std::abs(*it - t);
        // A mark exactly prise away still counts; the strict comparison keeps the first one tried
        // on a tie.
        if (d <= prise && (!meilleur || d < ecart)) {
            ecart = d;
            meilleur = static_cast<std::size_t>(it - marques.begin());
        }
    };
    // The one before first: of two at the same distance the earlier wins.
    if (apres != marques.begin())
        essaie(std::prev(apres));
    if (apres != marques.end())
        essaie(apres);
    return meilleur;
}

double Aimante(const std::vector<double>& marques, double t)
{
    const auto i = BattementProche(marques, t, PriseBattement);
    // Out of reach, t is returned as it is, without rounding.
    return i ? marques[*i] : t;
}

std::size_t AjouteBattement(std::vector<double>& marques, double t)
{
    const double m = Milliseconde(t);
    // upper_bound places the new mark after any equal ones, so duplicates are kept and the
    // returned index is the one just added.
    const auto it = marques.insert(std::upper_bound(marques.begin(), marques.end(), m), m);
    return static_cast<std::size_t>(it - marques.begin());
}

std::size_t DeplaceBattement(std::vector<double>& marques, std::size_t i, double t)
{
    // Erase, then reinsert, so the index can shift: moving index 0 of {1, 2, 3} to 2.5 returns 1.
    marques.erase(marques.begin() + static_cast<std::ptrdiff_t>(i));
    return AjouteBattement(marques, t);
}

std::vector<double> BattementsSurSpectacle(const std::vector<double>& tempsMusique, double decalage)
{
    std::vector<double> marques;
    for (const double t : tempsMusique) {
        const double s = t - decalage;
        if (std::isfinite(s) && s >= 0)
            marques.push_back(Milliseconde(s));
    }
    // Sorting after rounding gives the order the lookups need, whatever the order of the input.
    std::sort(marques.begin(), marques.end());
    return marques;
}

void DessineBattements(Impression::Canvas& canvas, const EchelleLigne& echelle, const std::vector<double>& marques,
                       std::optional<std::size_t> choisi)
{
    const int gauche = echelle.GaucheTrace();
    const int droite = echelle.Largeur() - 1;
    const auto [i0, i1] = BattementsEntre(marques, echelle.Debut(), echelle.Fin());
    // Starting EcartMinPixels left of the trace lets a mark right at the left edge be drawn.
    int dernier = gauche - EcartMinPixels;
    for (std::size_t i = i0; i < i1; ++i) {
        const int x = static_cast<int>(std::lround(echelle.X(marques[i])));
        const bool selection = choisi == i;
        // A mark closer than EcartMinPixels to the last one drawn is skipped. The chosen mark is
        // drawn whenever it is in view, and it resets the spacing.
        if (x < gauche || x > droite || (x - dernier < EcartMinPixels && !selection))
            continue;
        dernier = x;
        canvas.Couleur(selection ? Couleurs::Bleu : CouleurBattement);
        canvas.Trait(x, GeometrieLigne::HautRegle, x, echelle.Hauteur(), 1);
        // The handle is 5 wide when selected and 3 otherwise.
        canvas.Trait(x, GeometrieLigne::HautRegle - HauteurPoignee, x, GeometrieLigne::HautRegle - 1, selection ? 5 : 3);
    }
    canvas.Couleur(Couleurs::Noir);
}

} // namespace Zent::Ligne
