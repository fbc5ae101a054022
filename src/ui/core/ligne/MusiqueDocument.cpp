/*
 * Turns the plan's music path into an absolute one and packs it with the offset and beats for
 * playback.
 */
#include "ui/core/ligne/MusiqueDocument.h"

#include "ui/core/document/TFenetreEnfant.h"

#include <filesystem>

namespace Zent::Ligne {

std::string CheminAbsoluMusique(const std::string& cheminSpectacle, const std::string& cheminPlan)
{
    namespace fs = std::filesystem;
    // No music named: an empty path, which playback reads as no music.
    if (cheminPlan.empty())
        return {};
    const fs::path musique(cheminPlan);
    std::error_code e;
    if (musique.is_absolute())
        return musique.lexically_normal().string();
    const fs::path dossier = cheminSpectacle.empty() ? fs::current_path(e) : fs::path(cheminSpectacle).parent_path();
    const fs::path complet = fs::absolute(dossier / musique, e);
    // When fs::absolute reports an error, the joined path is only normalised.
    return (e ? dossier / musique : complet).lexically_normal().string();
}

MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document)
{
    const MusiquePlan& m = document.GetSpectacle().Plan.Musique;
    return {CheminAbsoluMusique(document.NomFichier(), m.Chemin), m.Decalage, m.Battements};
}

} // namespace Zent::Ligne
