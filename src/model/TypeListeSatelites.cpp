/*
 * Owns the show's satellites through unique_ptr, in insertion order. Ajoute and RechSatelite hand
 * out plain references and pointers, which IndexDe and Supprime match by address.
 */
#include "model/TypeListeSatelites.h"

#include <algorithm>

namespace Sate {

CQ31& TypeListeSatelites::Ajoute(std::unique_ptr<CQ31> satelite)
{
    Satelites.push_back(std::move(satelite));
    return *Satelites.back();
}

bool TypeListeSatelites::MemesNoms(const TypeListeSatelites& autre) const
{
    return std::equal(Satelites.begin(), Satelites.end(), autre.Satelites.begin(), autre.Satelites.end(),
                      [](const std::unique_ptr<CQ31>& a, const std::unique_ptr<CQ31>& b) {
                          return a->GetNomSatelite() == b->GetNomSatelite();
                      });
}

void TypeListeSatelites::Copie(const TypeListeSatelites& source)
{
    if (this == &source)
        return;
    // When both lists have the same names in the same order, each satellite is assigned in place,
    // so the existing objects keep their addresses. Otherwise the list is rebuilt from new copies
    // and every old satellite is destroyed.
    if (MemesNoms(source)) {
        for (std::size_t i = 0; i < Satelites.size(); ++i)
            *Satelites[i] = *source.Satelites[i];
        return;
    }
    Satelites.clear();
    for (const auto& s : source.Satelites)
        Satelites.push_back(std::make_unique<CQ31>(*s));
}

std::ptrdiff_t TypeListeSatelites::IndexDe(const CQ31* satelite) const
{
    const auto it = std::find_if(Satelites.begin(), Satelites.end(),
                                 [satelite](const std::unique_ptr<CQ31>& s) { return s.get() == satelite; });
    return it == Satelites.end() ? -1 : it - Satelites.begin();
}

bool TypeListeSatelites::Supprime(const CQ31* satelite)
{
    const std::ptrdiff_t i = IndexDe(satelite);
    if (i < 0)
        return false;
    // Erasing the unique_ptr destroys the satellite.
    Satelites.erase(Satelites.begin() + i);
    return true;
}

CQ31* TypeListeSatelites::RechSatelite(std::string_view nom) const
{
    // Matching is exact and case-sensitive; an empty name never matches.
    if (nom.empty())
        return nullptr;
    for (const auto& s : Satelites)
        if (s->GetNomSatelite() == nom)
            return s.get();
    return nullptr;
}

bool TypeListeSatelites::NumSerieSatExiste(std::uint32_t numSerie) const
{
    // Serial 0 never counts as taken, so any number of satellites may carry it.
    if (numSerie == 0)
        return false;
    return std::any_of(Satelites.begin(), Satelites.end(),
                       [numSerie](const std::unique_ptr<CQ31>& s) { return s->EstNumSerie(numSerie); });
}

} // namespace Sate
