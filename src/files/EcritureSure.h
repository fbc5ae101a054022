#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Zent::Fichier {

// The steps of a save, in order.
enum class EtapeEcriture {
    Temporaire,   // the new content written and flushed to a temporary file beside the target
    Sauvegarde,   // the previous content copied, flushed, to the backup name
    Remplacement, // the temporary file renamed over the target
    Dossier,      // the folder flushed, so that the rename survives a power cut
};

// Called before each step; false stops the save right there, as a crash
// would (tests use it to interrupt a save between its steps).
using AvantEtape = std::function<bool(EtapeEcriture)>;

// Name of the backup kept when a file is saved over: the extension becomes
// "Bak" (a name without extension gets ".Bak" appended).
std::string NomSauvegarde(const std::string& chemin);

// Writes `contenu` to `chemin` so that at every moment `chemin` holds a
// complete file, the previous one or the new one, and a failure leaves the
// previous one where it was. With a backup name (other than `chemin`
// itself), the previous content is kept there first. Every file the editor
// saves goes through here.
bool EcritFichierSur(const std::string& chemin, std::string_view contenu, const std::string& sauvegarde = {},
                     const AvantEtape& avant = {});

} // namespace Zent::Fichier
