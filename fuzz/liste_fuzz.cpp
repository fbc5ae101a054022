// Any bytes read as a search list file end in at most 100 serial numbers,
// each of an accepted range, none twice; never a crash, a hang or a
// sanitizer report.
#include "files/ListeFichier.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const Zent::Fichier::ListeChargee chargee =
        Zent::Fichier::ChargeListe(std::string_view(reinterpret_cast<const char*>(donnees), taille));
    const Zent::TypeTableauNumSerie& l = chargee.Liste;
    if (l.Nombre() > Zent::NbNumSerieMax || chargee.Complete != (l.Nombre() == Zent::NbNumSerieMax))
        std::abort();
    std::set<std::uint32_t> vus;
    for (std::size_t i = 0; i < l.Nombre(); ++i)
        if (!Zent::TypeTableauNumSerie::NumSerieAccepte(l.GetNumSerie(i)) || !vus.insert(l.GetNumSerie(i)).second)
            std::abort();
    return 0;
}
