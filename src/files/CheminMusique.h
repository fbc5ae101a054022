#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zent::Fichier {

// The music's path in memory is absolute, whatever the plan file holds, so
// that undo steps and Save as never change which file it names. On disk it
// is relative to the show's file, so that a folder moved whole keeps its
// music.

// The path the plan file keeps for the music `absolu` of the show saved as
// `cheminProgramme`: relative to the show's folder; unchanged when empty or
// already relative.
std::string CheminMusiqueRelatif(const std::string& absolu, const std::string& cheminProgramme);

// The file to open for the stored path `stocke` of the show `cheminProgramme`
// (an absolute path stays as it is); empty for no music.
std::string CheminMusiqueAbsolu(const std::string& stocke, const std::string& cheminProgramme);

// File names are the system's bytes and need not be UTF-8, which JSON
// strings must be: such a name is kept with every byte above 127 and every
// '%' written %XX. Nothing when `echappe` is not such a text.
std::string EchappeChemin(std::string_view chemin);
std::optional<std::string> DesechappeChemin(std::string_view echappe);

} // namespace Zent::Fichier
