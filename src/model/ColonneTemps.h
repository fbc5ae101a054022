#pragma once

#include "model/texte/Textes.h"

#include <array>
#include <cstddef>

namespace Zent {

// The time table's columns, in the order the table shows them, files hold
// them and reports print them. A new column is a new value here: the
// switches over it (no default) then name every place that must learn it.
enum class ColonneTemps { Tir, Voie, Type, Retard, RetardAbsolu, Hms, Description };

// Each column's title: shown by the table, printed, and written and
// recognised in spreadsheet files. No texts for a value that is no column.
constexpr TexteBilingue TitreColonneTemps(ColonneTemps colonne)
{
    switch (colonne) {
    case ColonneTemps::Tir:
        return {" Tir n° ", " Shot n° "};
    case ColonneTemps::Voie:
        return {" Voie N° ", " Way n° "};
    case ColonneTemps::Type:
        return {"  Type Voie  ", "  Way mode  "};
    case ColonneTemps::Retard:
        return {" Retard Voie ", " Way Delay  "};
    case ColonneTemps::RetardAbsolu:
        return {" Total en Sec ", "Total Time (s)"};
    case ColonneTemps::Hms:
        return {" Total ", " Total "};
    case ColonneTemps::Description:
        return {" Description ", " Description "};
    }
    return {nullptr, nullptr};
}

// The values run from 0 without a gap: the count is the first that has no title.
inline constexpr int NbColonnesTemps = [] {
    int n = 0;
    while (TitreColonneTemps(static_cast<ColonneTemps>(n)).fr)
        ++n;
    return n;
}();

// The column's place in a row (the grid's column, the file's field).
constexpr int Rang(ColonneTemps colonne) { return static_cast<int>(colonne); }
constexpr std::size_t Indice(ColonneTemps colonne) { return static_cast<std::size_t>(colonne); }

// Every column, in order.
inline constexpr std::array<ColonneTemps, NbColonnesTemps> ColonnesTemps = [] {
    std::array<ColonneTemps, NbColonnesTemps> colonnes{};
    for (int c = 0; c < NbColonnesTemps; ++c)
        colonnes[static_cast<std::size_t>(c)] = static_cast<ColonneTemps>(c);
    return colonnes;
}();

// The titles in column order.
inline constexpr std::array<TexteBilingue, NbColonnesTemps> TitresTableTemps = [] {
    std::array<TexteBilingue, NbColonnesTemps> titres{};
    for (ColonneTemps c : ColonnesTemps)
        titres[Indice(c)] = TitreColonneTemps(c);
    return titres;
}();

} // namespace Zent
