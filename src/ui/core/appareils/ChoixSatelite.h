#pragma once

#include "model/TypeListeSatelites.h"

#include <string>
#include <vector>

namespace Zent {

// The satellites a device dialog offers in its drop-down list, one item
// each as "name ; serial number", and the one the user picked. The pick is
// by position: the item's text may not tell a satellite apart (a name may
// hold ";").
class ChoixSatelite {
public:
    void SetListe(Sate::TypeListeSatelites* liste)
    {
        Liste = liste;
        Remplit();
    }
    // The items again from the list; nothing picked.
    void Remplit();
    // An index outside the items picks nothing.
    void Choisit(int index);
    bool Choisi() const { return Index >= 0; }
    // The picked satellite; null when none is, or the list shrank since.
    Sate::CQ31* Satelite() const;
    const std::vector<std::string>& Elements() const { return Items; }

private:
    Sate::TypeListeSatelites* Liste = nullptr;
    std::vector<std::string> Items;
    int Index = -1;
};

} // namespace Zent
