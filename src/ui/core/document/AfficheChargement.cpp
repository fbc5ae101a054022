/*
 * Shows each remark of a load report through the messages, then, if the load was refused, the
 * refusal text in an error box with an Ok button.
 */
#include "ui/core/document/AfficheChargement.h"

namespace Zent {

void AfficheCompteRendu(Messages& messages, const Fichier::CompteRenduChargement& compteRendu)
{
    for (const Remarque& remarque : compteRendu.Remarques)
        Affiche(messages, remarque);
    if (!compteRendu.Refus.empty())
        messages.Affiche(GenreMessage::Erreur, compteRendu.Refus, Boutons::Ok);
}

} // namespace Zent
