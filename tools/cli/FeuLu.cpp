/*
 * Loads the show for verbs that take SHOW.tir. It reads the options, loads with a point as the
 * decimal mark, and prints the load report through the console messages. It then reads the show's
 * plan and prints any plan warning. A return value is given only when there is an exit code to end
 * with.
 */
#include "FeuLu.h"

#include "MessagesConsole.h"
#include "Options.h"
#include "files/FichierPlan.h"
#include "ui/core/document/AfficheChargement.h"

namespace ZentCli {

std::optional<int> LitFeu(const std::vector<std::string>& arguments, FeuLu& lu)
{
    Options o = LitOptions(arguments, {"--lang"}, {}, 1);
    lu.Langue = o.Langue();
    // Positionnels[0] is read only after Valide holds.
    if (!o.Valide)
        return Usage();
    return ChargeFeu(o.Positionnels[0], lu);
}

std::optional<int> ChargeFeu(const std::string& chemin, FeuLu& lu)
{
    Zent::MessagesConsole messages;
    lu.Charge = Zent::Fichier::ChargeSpectacle(chemin, lu.Spectacle, lu.Langue, SeparateurCli);
    Zent::AfficheCompteRendu(messages, lu.Charge);
    // A failed load ends with SortieFichier before the plan is read.
    if (!lu.Charge.Charge)
        return SortieFichier;
    // The show's plan comes with it, as in the editor.
    const auto plan = Zent::Fichier::LitPlan(chemin, lu.Spectacle.Programme, lu.Spectacle.Plan);
    const std::string texte = Zent::Fichier::TexteLecturePlan(plan, chemin, lu.Langue);
    // Plan problems only warn: the show still counts as loaded.
    if (!texte.empty())
        messages.Affiche(Zent::GenreMessage::Avertissement, texte, Zent::Boutons::Ok);
    return std::nullopt;
}

} // namespace ZentCli
