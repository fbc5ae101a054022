/*
 * Prints a title and a list of text lines as one paginated job. Each line is cut to the width
 * between the margins and its pieces are laid down one by one. Before a piece would pass the
 * table's bottom limit, the page gets its footer, a new page starts and the title is printed
 * again.
 */
#include "print/RapportLignes.h"

#include "print/MiseEnPage.h"

namespace Zent::Impression {

namespace {
constexpr int TailleTitre = 16;
constexpr int TailleLigne = 11;
constexpr double Interligne = 1.5;
} // namespace

bool ImprimeLignes(Canvas& c, const std::string& titreTravail, const std::string& titre,
                   const std::vector<std::string>& lignes, Langue langue)
{
    try {
        const TypeMargesImpression m = CalculMargesImpression(c);
        const Mesures me(m);
        const int droite = m.LargeurPage - m.MargeDroite, bas = m.HauteurPage - m.MargeBas;
        c.Debut(titreTravail, 1);
        // Prints the centred bold title, then switches back to the line font, because the pieces
        // are measured and drawn in whatever font is current.
        const auto enTete = [&] {
            c.Police(TailleTitre, true, false);
            const int y = ImprimeTexteDansRectangle(c, titre, {m.MargeGauche, m.MargeHaut, droite, bas},
                                                    Horizontal::Centre, Interligne, Vertical::Haut);
            c.Police(TailleLigne, false, false);
            return y;
        };
        int page = 1;
        int y = enTete();
        for (const std::string& texte : lignes) {
            // A wrapped line's pieces may fall on two pages; an empty line still takes its height.
            std::vector<std::string> morceaux = DecoupeLignes(c, texte, droite - m.MargeGauche);
            if (morceaux.empty())
                morceaux.emplace_back();
            for (const std::string& morceau : morceaux) {
                // An empty piece is measured as one blank so it still has a height to advance by.
                const int cy = c.Mesure(morceau.empty() ? std::string(" ") : morceau).Cy;
                // Checked before drawing, so a piece goes to the next page rather than crossing
                // the limit; the last page's footer is printed after the loop.
                if (y + cy > me.LimiteBasTableau) {
                    ImprimePiedDePage(c, page, m, langue);
                    c.NouvellePage();
                    ++page;
                    y = enTete();
                }
                if (!morceau.empty())
                    c.Texte(m.MargeGauche, y, {m.MargeGauche, y, droite, y + cy}, morceau);
                // The step is 1.5 times the measured height: a 40-pixel piece moves y by 60.
                y += static_cast<int>(Interligne * cy);
            }
        }
        ImprimePiedDePage(c, page, m, langue);
        c.Fin();
        return true;
    } catch (const std::exception&) {
        try {
            c.Abandon();
        } catch (const std::exception&) {
        }
        return false;
    }
}

} // namespace Zent::Impression
