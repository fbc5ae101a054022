#include "ui/core/dialogues/TDialogChoixTypeImpression.h"

namespace Zent {

void TDialogChoixTypeImpression::SetLangue(Langue langue)
{
    if (!LangueValide(langue) || langue == LangueCourante)
        return;
    LangueCourante = langue;
    AppliqueTextes();
}

void TDialogChoixTypeImpression::AppliqueTextes()
{
    LeTitre = TexteBilingue{"Type d'impression", "Printing mode"}.Selon(LangueCourante);
    LeGroupe = TexteBilingue{"Choix Du type d'impression", "Printing mode select"}.Selon(LangueCourante);
    LesItems = {TexteBilingue{"Tableau des sorties avec description", "Board of outputs with description"}.Selon(LangueCourante),
                TexteBilingue{"Tableau des sorties avec description et voies", "Board of outputs with description and ways"}
                    .Selon(LangueCourante),
                TexteBilingue{"Vue affectation des voies", "Ways addressed view"}.Selon(LangueCourante)};
}

} // namespace Zent
