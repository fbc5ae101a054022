#include "FeuLu.h"

#include "MessagesConsole.h"
#include "Options.h"
#include "ui/core/document/AfficheChargement.h"

namespace ZentCli {

std::optional<int> LitFeu(const std::vector<std::string>& arguments, FeuLu& lu)
{
    Options o = LitOptions(arguments, {"--lang"}, {}, 1);
    lu.Langue = o.Langue();
    if (!o.Valide)
        return Usage();
    return ChargeFeu(o.Positionnels[0], lu);
}

std::optional<int> ChargeFeu(const std::string& chemin, FeuLu& lu)
{
    Zent::MessagesConsole messages;
    lu.Charge = Zent::Fichier::ChargeSpectacle(chemin, lu.Spectacle, lu.Langue, SeparateurCli);
    Zent::AfficheCompteRendu(messages, lu.Charge);
    if (!lu.Charge.Charge)
        return SortieFichier;
    return std::nullopt;
}

} // namespace ZentCli
