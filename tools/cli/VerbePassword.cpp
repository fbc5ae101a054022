// zentora-cli password --port PATH CODE [--timeout SECONDS] [--lang fr|en]:
// sets the console's firing password through the password dialog's steps.
// Exit 0, 1 the code is refused (the dialog's message), 3 a device error,
// 64 usage, 130/143 Ctrl-C/SIGTERM.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "device/RegistrePorts.h"
#include "ui/core/appareils/TGestionMotPasseTir.h"

namespace ZentCli {

int VerbePassword(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"--port", "--timeout", "--lang"}, {}, 1);
    const Langue langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !delai)
        return Usage();
    PortDonne source(*chemin);
    HorlogeSysteme horloge;
    VueTerminal vue(false);
    TGestionMotPasseTir dialogue(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    dialogue.MiseEnRoute();
    dialogue.SetLangue(langue);
    dialogue.SetNumeroPort(source.Registre().NumeroDe(*chemin));
    const std::string code = o.Positionnels[0];
    vue.Commence();
    const GardeSignaux signaux(langue);
    dialogue.ButtonProgrammerClick(code, code);
    if (!dialogue.MinuterieActive())
        return SortieErreurs; // the entry was refused, its message printed
    return SortieFin(ConduitAppareil(dialogue, vue, *delai), langue);
}

} // namespace ZentCli
