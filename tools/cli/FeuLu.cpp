#include "FeuLu.h"

#include "MessagesConsole.h"
#include "Options.h"

namespace ZentCli {

std::optional<int> LitFeu(const std::vector<std::string>& arguments, FeuLu& lu)
{
    Options o = LitOptions(arguments, {"--lang"}, {}, 1);
    lu.Langue = o.Langue();
    if (!o.Valide)
        return Usage();
    Zent::MessagesConsole messages;
    lu.Charge = Zent::Fichier::ChargeSpectacle(o.Positionnels[0], lu.Spectacle, messages, lu.Langue, SeparateurCli);
    if (!lu.Charge.Charge)
        return SortieFichier;
    return std::nullopt;
}

} // namespace ZentCli
