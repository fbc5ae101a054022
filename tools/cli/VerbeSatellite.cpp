// zentora-cli satellite SHOW.tir --name NAME --port PATH [--yes] [--timeout SECONDS] [--lang fr|en]:
// writes that satellite's channel table through the channel-table dialog's
// steps. --yes answers its serial number and version questions. Exit 0, 1
// no satellite of that name, 2 the show cannot be read, 3 a device error
// (a question answered no gives its code, 14 serial number or 2 version,
// and its outcome, serial_refused or version_refused), 64 usage, 130/143
// Ctrl-C/SIGTERM.
#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "FeuLu.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "Verbes.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"

#include <iostream>

namespace ZentCli {

int VerbeSatellite(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"--name", "--port", "--timeout", "--lang"}, {"--yes"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto nom = o.Valeur("--name");
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !nom || !delai)
        return Usage();
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    Sate::TypeListeSatelites& satelites = lu.Spectacle.Satelites;
    const std::string cherche = Utf8VersCp1252(*nom);
    int index = -1;
    for (std::size_t i = 0; i < satelites.Nombre() && index < 0; ++i)
        if (satelites[i].GetNomSatelite() == cherche)
            index = static_cast<int>(i);
    if (index < 0) {
        std::cerr << Cp1252VersUtf8(Formate(TexteBilingue{"Pas de satellite %s dans ce programme.",
                                                          "No satellite %s in this show."}
                                                .Selon(lu.Langue),
                                            {cherche}))
                  << '\n';
        return SortieErreurs;
    }
    PortDonne source(*chemin);
    HorlogeSysteme horloge;
    VueTerminal vue(o.A("--yes"));
    TDlgProgrammeVoieSatelite dialogue(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    dialogue.MiseEnRoute();
    dialogue.SetLangue(lu.Langue);
    dialogue.SetListeSatelites(&satelites);
    dialogue.ComboBoxListeSateliteChange(index);
    vue.Commence();
    const GardeSignaux signaux(lu.Langue);
    dialogue.ButtonProgrammerSateliteClick();
    if (dialogue.EtatSatelite() != 1)
        return SortieErreurs; // its list item cannot be matched (a name with ";")
    return SortieFin(ConduitAppareil(dialogue, vue, *delai), lu.Langue);
}

} // namespace ZentCli
