#include "ui/core/ligne/MusiqueLecture.h"

#include "files/CheminMusique.h"
#include "ui/core/document/TFenetreEnfant.h"

namespace Zent::Ligne {

MusiqueLecture MusiqueDuDocument(TFenetreEnfant& document)
{
    const MusiquePlan& m = document.GetSpectacle().Plan.Musique;
    return {Fichier::CheminMusiqueAbsolu(m.Chemin, document.NomFichier()), m.Decalage, m.Battements};
}

} // namespace Zent::Ligne
