/*
 * Fits a table whose last column is a free description. LargeurSurLignes bisects over widths to
 * find the narrowest one at which DecoupeLignes cuts a text, between words only, into the allowed
 * number of lines. CalculColonnesAvecDescription uses it for the headers and measures the widest
 * data text in each column. It then shares the room left after the description's third among the
 * other columns in proportion. While even the minimums do not fit, it lowers both fonts by a point
 * and tries again. Measurements depend on the canvas's current font, which
 * CalculColonnesAvecDescription sets and leaves at the body font.
 */
#include "print/LargeurColonnes.h"

#include <algorithm>
#include <numeric>

namespace Zent::Impression {

namespace {

// Cut only between words, every line within the width.
bool TientSurLignes(Canvas& c, const std::string& texte, int largeur, int lignes)
{
    // No lines, or more than allowed, means the text does not fit.
    const std::vector<std::string> coupe = DecoupeLignes(c, texte, largeur);
    if (coupe.empty() || static_cast<int>(coupe.size()) > lignes)
        return false;
    // Every line but the last must end at a space or hyphen. Any other ending means DecoupeLignes
    // cut through a word.
    for (std::size_t i = 0; i + 1 < coupe.size(); ++i)
        if (coupe[i].back() != ' ' && coupe[i].back() != '-')
            return false;
    // DecoupeLignes guesses line lengths from the average character, so each line is measured
    // again.
    return std::all_of(coupe.begin(), coupe.end(), [&](const std::string& l) { return c.Mesure(l).Cx <= largeur; });
}

// How many points the fonts may lose before the widths are forced.
constexpr int PointsEnMoinsMax = 3;

} // namespace

int LargeurSurLignes(Canvas& c, const std::string& texte, int lignes)
{
    if (texte.empty())
        return 0;
    // Fits at `haut`, not at `bas`. The cutting guesses line lengths from the
    // average character, so what fits is checked, never assumed.
    int haut = c.Mesure(texte).Cx, bas = 0;
    // Bisection keeps `haut` fitting and `bas` not; each step halves the gap. A 100-pixel text
    // needs about 7 steps. If nothing narrower fits, the full width is returned.
    while (haut - bas > 1) {
        const int milieu = bas + (haut - bas) / 2;
        (TientSurLignes(c, texte, milieu, lignes) ? haut : bas) = milieu;
    }
    return haut;
}

Colonnes CalculColonnesAvecDescription(Canvas& c, const TypeListeTextColone& textesLargeur,
                                       const TypeListeTextColone& entetes, const TypeListeTextColone& donnees,
                                       const TypeMargesImpression& m)
{
    // The natural widths, in a 10-point regular font; the last column already takes what the page
    // leaves.
    Colonnes naturelles(CalculLargeurColones(c, textesLargeur, {10, false, false}, m));
    const std::size_t n = naturelles.Largeurs.size();
    const Mesures me(m);
    const int table = m.LargeurPage - m.MargeDroite - m.MargeGauche - me.ExtraColonne;
    // The natural widths are kept when there are fewer than two columns, when the headers do not
    // match the columns, or when the last column already has a third of the table (3 × last ≥
    // table).
    if (n < 2 || entetes.size() != n || 3 * naturelles.Largeurs.back() >= table)
        return naturelles;
    // Example: a 900-pixel table gives (902)/3 = 300 to the last column, so autres = 600.
    const int autres = table - (table + 2) / 3; // what leaves the last column its third
    const auto texte = [](const TypeListeTextColone& t, std::size_t i) { return i < t.size() ? t[i] : std::string(); };
    for (int moins = 0;; ++moins) {
        Colonnes col;
        // col starts from its default fonts on every pass, so each retry is `moins` points below
        // them, not below the previous try.
        col.Entete.Taille -= moins;
        col.Corps.Taille -= moins;
        std::vector<int> minimum(n - 1), naturel(n - 1);
        c.Police(col.Entete.Taille, col.Entete.Gras, col.Entete.Souligne);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // Natural width of each column: its width text in the header font, plus the column
            // padding.
            naturel[i] = c.Mesure(texte(textesLargeur, i)).Cx + me.ExtraColonne;
            minimum[i] = LargeurSurLignes(c, entetes[i], 2);
        }
        c.Police(col.Corps.Taille, col.Corps.Gras, col.Corps.Souligne);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            // The minimum is the larger of the header on two lines and the widest data text on one
            // line.
            minimum[i] = std::max(minimum[i], c.Mesure(texte(donnees, i)).Cx) + me.ExtraColonne;
            naturel[i] = std::max(naturel[i], minimum[i]);
        }
        const long sommeMin = std::accumulate(minimum.begin(), minimum.end(), 0L);
        const long sommeNat = std::accumulate(naturel.begin(), naturel.end(), 0L);
        // A smaller font is tried while the minimums exceed the room. At the last allowed drop the
        // widths are forced anyway: reste becomes 0 and each column gets its minimum.
        if (sommeMin > autres && moins < PointsEnMoinsMax)
            continue;
        // Each column gives up the same share of what it has above its least.
        const long reste = std::max(0L, autres - sommeMin), marge = sommeNat - sommeMin;
        // Example: autres 500, minimums 100 and 200, naturals 200 and 400. Then reste is 200 and
        // marge is 300, giving 100+66 = 166 and 200+133 = 333.
        int somme = 0;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const long auDessus = naturel[i] - minimum[i];
            const int largeur = sommeNat <= autres ? naturel[i]
                                                   : static_cast<int>(minimum[i] + (marge > 0 ? auDessus * reste / marge : 0));
            col.Largeurs.push_back(largeur);
            somme += largeur;
        }
        // The description takes exactly what is left, so the widths always add up to the table.
        col.Largeurs.push_back(table - somme);
        return col;
    }
}

} // namespace Zent::Impression
