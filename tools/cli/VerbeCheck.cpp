// zentora-cli check SHOW.tir [--lang fr|en]: the verification list, errors
// and warnings merged in shot order; exit 1 when there is an error.
#include "MessagesConsole.h"
#include "Options.h"
#include "Verbes.h"

#include "files/ChargementFeu.h"
#include "files/Verification.h"
#include "model/Cp1252.h"

#include <iostream>

namespace ZentCli {

int VerbeCheck(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"--lang"}, {}, 1);
    const Langue langue = o.Langue();
    if (!o.Valide)
        return Usage();
    MessagesConsole messages;
    Spectacle spectacle;
    const char separateur = '.';
    const Fichier::CompteRenduChargement charge =
        Fichier::ChargeSpectacle(o.Positionnels[0], spectacle, messages, langue, separateur);
    if (!charge.Charge)
        return SortieFichier;
    std::vector<std::string> erreurs, avertissements;
    Fichier::VerificationProgramme(spectacle, langue, erreurs, avertissements,
                                   Fichier::AffichageApresChargement(spectacle, charge.VoiesLues, separateur));
    for (const std::string& ligne : Fichier::FusionneListes(erreurs, avertissements))
        std::cout << Cp1252VersUtf8(ligne) << '\n';
    return erreurs.empty() ? SortieSucces : SortieErreurs;
}

} // namespace ZentCli
