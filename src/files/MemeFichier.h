#pragma once

#include "model/texte/Textes.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace Zent::Fichier {

// Whether two paths name one file: the same text, or another spelling of an
// existing file ("./", links). An export or a report that would land on the
// show it reads is refused: it would replace the show with no backup.
inline bool MemeFichier(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code e;
    return std::filesystem::equivalent(a, b, e);
}

inline constexpr TexteBilingue MsgSortieSurSpectacle{
    "Le fichier \"%s\" est le spectacle lui-même : l'exporter dessus le remplacerait. Choisissez un autre nom.",
    "The file \"%s\" is the show itself: exporting over it would replace it. Choose another name."};

} // namespace Zent::Fichier
