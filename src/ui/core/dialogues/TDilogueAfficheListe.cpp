/*
 * Holds pointers to the error and warning lists, so each list must outlive the dialog's use of it,
 * and gives the list box their merge through Fichier::FusionneListes. A box can be checked only
 * while its list is set: setting a list checks its box, and a click cannot check a box whose list
 * is null.
 */
#include "ui/core/dialogues/TDilogueAfficheListe.h"

#include "files/Verification.h"

namespace Zent {

void TDilogueAfficheListe::SetListeErreurs(const std::vector<std::string>* liste)
{
    Erreurs = liste;
    CocheErreurs = liste != nullptr;
}

void TDilogueAfficheListe::SetListeAvertissements(const std::vector<std::string>* liste)
{
    Avertissements = liste;
    CocheAvertissements = liste != nullptr;
}

void TDilogueAfficheListe::SetLangue(Langue langue)
{
    if (LangueValide(langue))
        LangueCourante = langue;
}

void TDilogueAfficheListe::CheckErreurClick(bool coche) { CocheErreurs = coche && Erreurs; }
void TDilogueAfficheListe::CheckWarningClick(bool coche) { CocheAvertissements = coche && Avertissements; }

std::vector<std::string> TDilogueAfficheListe::Contenu() const
{
    // An unchecked or unset list stands as this empty static, so the references below never bind
    // to a temporary.
    static const std::vector<std::string> aucune;
    const std::vector<std::string>& e = CocheErreurs && Erreurs ? *Erreurs : aucune;
    const std::vector<std::string>& a = CocheAvertissements && Avertissements ? *Avertissements : aucune;
    return Fichier::FusionneListes(e, a);
}

TDilogueAfficheListe::Legendes TDilogueAfficheListe::Textes(Langue l)
{
    return {TexteBilingue{"Liste des erreurs et avertissements", "Listing of errors and warnings "}.Selon(l),
            TexteBilingue{"Afficher les erreurs", "Display the errors"}.Selon(l),
            TexteBilingue{"Afficher les avertissements", "Display the warnings"}.Selon(l),
            TexteBilingue{"Fermer", "Close"}.Selon(l)};
}

} // namespace Zent
