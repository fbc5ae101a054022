#pragma once

#include <algorithm>
#include <cstddef>

namespace Zent::Ligne {

// Rows of the timeline from the top: the ruler, the band of presses and
// sequence bars, then the lanes sharing the rest.
struct GeometrieLigne {
    static constexpr int HautRegle = 22;
    static constexpr int HautAppuis = 22;
    static constexpr int HautCouloirs = HautRegle + HautAppuis + 2;
    static constexpr int HauteurCouloirMin = 14;
    // Half the width in pixels within which a click takes a mark.
    static constexpr int Prise = 4;
    // The least height of the timeline: the ruler, the presses and two lanes.
    static constexpr int HauteurMinimale = HautCouloirs + 2 * HauteurCouloirMin;
    // Its first height in a document window of that height: about a third.
    static constexpr int HauteurInitiale(int hauteurFenetre) { return std::max(HauteurMinimale, hauteurFenetre / 3); }

    int Hauteur = 0;
    std::size_t NbCouloirs = 1;

    int HauteurCouloir() const
    {
        const int n = static_cast<int>(std::max<std::size_t>(NbCouloirs, 1));
        return std::max(HauteurCouloirMin, (Hauteur - HautCouloirs) / n);
    }
    int HautCouloir(std::size_t c) const { return HautCouloirs + static_cast<int>(c) * HauteurCouloir(); }
    // The lane under y, or -1 above the lanes or below the last.
    int CouloirEn(int y) const
    {
        if (y < HautCouloirs)
            return -1;
        const int c = (y - HautCouloirs) / HauteurCouloir();
        return c < static_cast<int>(NbCouloirs) ? c : -1;
    }
    bool DansAppuis(int y) const { return y >= HautRegle && y < HautCouloirs; }
};

} // namespace Zent::Ligne
