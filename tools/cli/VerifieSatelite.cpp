/*
 * Implements the satellite form of verify. It reads the options, loads the show and finds the
 * named satellite, then drives the TDlgVerifieSatelite comparison against the console on the port
 * through the device loop, and prints the result as lines or as JSON. The dialog needs its calls
 * in this order: MiseEnRoute, language, satellite list, then the selection. The view starts and
 * the signal guard is set up before ButtonComparerClick, and ConduitAppareil then runs the
 * exchange to its end. The exit code comes from whether the comparison is identical.
 */
#include "VerifieSatelite.h"

#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "FeuLu.h"
#include "Options.h"
#include "PortDonne.h"
#include "Signaux.h"
#include "VueTerminal.h"

#include "device/PortSysteme.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/TDlgVerifieSatelite.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;

// Builds an ordered JSON object so the keys keep their written order: verdict, satellite name
// converted from Cp1252 to UTF-8, then the differences array.
nlohmann::ordered_json EnJson(const ComparaisonSatelite& c)
{
    // A missing channel becomes JSON null rather than being left out, so every difference object
    // carries the same four keys.
    const auto valeur = [](std::optional<std::int32_t> v) { return v ? nlohmann::json(*v) : nlohmann::json(nullptr); };
    nlohmann::ordered_json differences = nlohmann::ordered_json::array();
    for (const DifferenceSortie& d : c.Differences) {
        // A word that is no channel is given as read.
        const nlohmann::json satelite =
            d.Type == DifferenceSortie::Genre::Invalide ? nlohmann::json(d.Mot) : valeur(d.VoieSatelite());
        differences.push_back(nlohmann::ordered_json{{"kind", std::string(NomGenre(d.Type))},
                                                     {"output", d.Sortie},
                                                     {"satellite", satelite},
                                                     {"show", valeur(d.Voie)}});
    }
    // The verdict is "same" only when the comparison reports Identique; otherwise it is "differs".
    return {{"verdict", c.Identique() ? "same" : "differs"},
            {"satellite", Cp1252VersUtf8(c.NomSatelite)},
            {"differences", differences}};
}

} // namespace

int VerifieSatelite(const std::vector<std::string>& arguments)
{
    // One positional argument, the show, is required; --satellite takes its name as a value here.
    Options o = LitOptions(arguments, {"--port", "--satellite", "--timeout", "--lang"}, {"--json", "--yes"}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto chemin = o.Valeur("--port");
    const auto nom = o.Valeur("--satellite");
    const auto delai = Secondes(o.Valeur("--timeout").value_or("10"));
    if (!o.Valide || !chemin || chemin->empty() || !nom || !delai)
        return Usage();
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    Sate::TypeListeSatelites& satelites = lu.Spectacle.Satelites;
    // The command line gives the name in UTF-8 while the show stores names in Cp1252, so it is
    // converted before comparing; the loop stops at the first match, so with duplicate names the
    // first one is taken.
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
        // An unknown satellite ends with SortieErreurs, before any port is opened.
        return SortieErreurs;
    }
    PortDonne source(*chemin);
    HorlogeSysteme horloge;
    VueTerminal vue(o.A("--yes"));
    TDlgVerifieSatelite dialogue(vue, AccesPorts{source, horloge, NouveauPortSysteme});
    dialogue.MiseEnRoute();
    dialogue.SetLangue(lu.Langue);
    dialogue.SetListeSatelites(&satelites);
    // Selecting the satellite must come before ButtonComparerClick, since the comparison works on
    // the selected entry.
    dialogue.ComboBoxListeSateliteChange(index);
    vue.Commence();
    // The guard lives until the function returns, so it covers the whole device exchange and the
    // printing.
    const GardeSignaux signaux(lu.Langue);
    dialogue.ButtonComparerClick();
    const FinAppareil fin = ConduitAppareil(dialogue, vue, *delai);
    // A failed run, or a finished run with no comparison, is turned into an exit code by
    // SortieFin.
    if (!fin.Reussi || !dialogue.Resultat())
        return SortieFin(fin, lu.Langue);
    const ComparaisonSatelite& c = *dialogue.Resultat();
    if (o.A("--json"))
        std::cout << EnJson(c).dump() << '\n';
    else
        for (const std::string& ligne : c.Lignes(lu.Langue))
            std::cout << Cp1252VersUtf8(ligne) << '\n';
    // Any difference gives SortieErreurs, even though the device exchange itself succeeded.
    return c.Identique() ? SortieSucces : SortieErreurs;
}

} // namespace ZentCli
