// Any bytes given to the spreadsheet importer end in a show (its refused
// rows and remarks reported with their lines) or in one message; never a crash or a
// hang. What it imported exports and imports again to the same shots.
#include "files/Csv.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent;
    Spectacle s;
    const Fichier::ImportCsv r =
        Fichier::ImporteCsv(std::string_view(reinterpret_cast<const char*>(donnees), taille), s, Francais);
    if (!r.Lu) {
        if (r.Message.empty())
            std::abort();
        return 0;
    }
    for (const auto& refus : r.Refusees)
        if (refus.Ligne < 2 || refus.Message.empty())
            std::abort();
    for (const auto& remarque : r.Remarques)
        if (remarque.Ligne < 1 || remarque.Message.empty())
            std::abort();
    if (s.Programme.GetNbTirs() > static_cast<std::uint32_t>(NbTirMax))
        std::abort();
    Spectacle relu;
    const Fichier::ImportCsv r2 = Fichier::ImporteCsv(Fichier::ExporteCsv(s, Francais, ';', ','), relu, Francais);
    if (!r2.Lu || relu.Programme.GetNbTirs() != s.Programme.GetNbTirs())
        std::abort();
    return 0;
}
