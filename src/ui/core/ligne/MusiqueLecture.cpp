/*
 * Builds what the document's playback plays from the show plan's music settings: the file path
 * worked out from the plan's path and the document's file name, plus the plan's offset and beat
 * marks.
 */
#include "ui/core/ligne/MusiqueLecture.h"

#include "files/CheminMusique.h"
#include "ui/core/document/TFenetreEnfant.h"

namespace Zent::Ligne {

std::string FichierMusique(TFenetreEnfant& document)
{
    return Fichier::CheminMusiqueAbsolu(document.GetSpectacle().Plan.Musique.Chemin, document.NomFichier());
}

MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document)
{
    const MusiquePlan& m = document.GetSpectacle().Plan.Musique;
    return {FichierMusique(document), m.Decalage, m.Battements};
}

} // namespace Zent::Ligne
