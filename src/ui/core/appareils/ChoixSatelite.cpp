/*
 * Keeps the drop-down items in step with a satellite list and turns the picked position back into
 * that list's satellite. The list's size is checked again, since it may have changed after the
 * items were built.
 */
#include "ui/core/appareils/ChoixSatelite.h"

namespace Zent {

void ChoixSatelite::Remplit()
{
    Items.clear();
    if (Liste)
        for (std::size_t i = 0; i < Liste->Nombre(); ++i)
            Items.push_back((*Liste)[i].GetNomSatelite() + " ; " + std::to_string((*Liste)[i].GetNumSerie()));
    Index = -1;
}

void ChoixSatelite::Choisit(int index) { Index = index >= 0 && index < static_cast<int>(Items.size()) ? index : -1; }

Sate::CQ31* ChoixSatelite::Satelite() const
{
    if (Index < 0 || !Liste || static_cast<std::size_t>(Index) >= Liste->Nombre())
        return nullptr;
    return &(*Liste)[static_cast<std::size_t>(Index)];
}

} // namespace Zent
