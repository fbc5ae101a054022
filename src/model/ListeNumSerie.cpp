/*
 * Keeps the console's search list as a vector in insertion order; every number is checked before
 * it is pushed, so the range, size and no-repeat rules hold.
 */
#include "model/ListeNumSerie.h"

#include <algorithm>

namespace Zent {

bool TypeTableauNumSerie::NumSerieAccepte(std::uint32_t n)
{
    return (n >= 400000000u && n <= 499999999u) || (n >= 600000000u && n <= 699999999u) ||
           (n >= 800000000u && n <= 899999999u);
}

CodeRetour TypeTableauNumSerie::AjouteNumSerie(std::uint32_t numero)
{
    // The checks run range, fullness, then repeat, so an out-of-range number on a full list
    // reports ErrNumSerieHorsPlages.
    if (!NumSerieAccepte(numero))
        return ErrNumSerieHorsPlages;
    if (ListeRecherchePleine())
        return ErrListePleine;
    if (std::find(Numeros.begin(), Numeros.end(), numero) != Numeros.end())
        return ErrNumSerieDansListe;
    Numeros.push_back(numero);
    return 0;
}

void TypeTableauNumSerie::SupprimeNumSerie(std::size_t position)
{
    // A position past the end is ignored.
    if (position < Numeros.size())
        Numeros.erase(Numeros.begin() + static_cast<std::ptrdiff_t>(position));
}

} // namespace Zent
