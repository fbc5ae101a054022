// Any bytes given to the recovery file reader are refused or read; never a
// crash or a hang. What it reads writes and reads again to the same copy.
#include "files/FichierRecuperation.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent::Fichier;
    Recuperation r;
    r.Nom = "avant";
    const LectureRecuperation l =
        LitRecuperation(std::string_view(reinterpret_cast<const char*>(donnees), taille), r);
    if (l != LectureRecuperation::Lue) {
        if (r.Nom != "avant" || TexteLectureRecuperation(l, Zent::Francais).empty())
            std::abort();
        return 0;
    }
    Recuperation relu;
    if (LitRecuperation(ContenuRecuperation(r), relu) != LectureRecuperation::Lue || !(relu == r))
        std::abort();
    return 0;
}
