// zentora-cli check SHOW.tir [--lang fr|en]: the verification list, errors
// and warnings merged in shot order; exit 1 when there is an error.
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "files/Verification.h"
#include "model/texte/Cp1252.h"

#include <iostream>

namespace ZentCli {

int VerbeCheck(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    FeuLu lu;
    if (const auto fin = LitFeu(arguments, lu))
        return *fin;
    std::vector<std::string> erreurs, avertissements;
    Fichier::VerificationProgramme(lu.Spectacle, lu.Langue, erreurs, avertissements,
                                   Fichier::AffichageApresChargement(lu.Spectacle, lu.Charge.VoiesLues, SeparateurCli));
    for (const std::string& ligne : Fichier::FusionneListes(erreurs, avertissements))
        std::cout << Cp1252VersUtf8(ligne) << '\n';
    return erreurs.empty() ? SortieSucces : SortieErreurs;
}

} // namespace ZentCli
