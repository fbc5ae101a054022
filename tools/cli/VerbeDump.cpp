// zentora-cli dump SHOW.tir: the show as JSON (UTF-8).
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "model/texte/Cp1252.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>

namespace ZentCli {

namespace {

using namespace Zent;

// A time on the tenth grid as the shortest decimal number.
double Dixiemes(double secondes)
{
    // Rounds to the tenth grid, writes the shortest text with '.', and parses it back. The double
    // stored is then the one nearest that text, so the JSON prints it briefly; e.g. 1.2999999
    // becomes "1.3" and 1.3. If parsing fails, v stays 0.0.
    const std::string texte = TexteDecimal(ArrondiDixieme(secondes), '.');
    double v = 0.0;
    std::from_chars(texte.data(), texte.data() + texte.size(), v);
    return v;
}

nlohmann::json EnJson(const Spectacle& s)
{
    const CQ52& m = s.Programme;
    nlohmann::json j;
    j["showName"] = Cp1252VersUtf8(s.Titre);
    j["serialNumber"] = Cp1252VersUtf8(s.NumeroSerie);
    j["version"] = Cp1252VersUtf8(s.Version);
    j["backupChannels"] = nlohmann::json::array();
    for (std::int32_t voie : m.VoiesDeSecours())
        j["backupChannels"].push_back(voie);
    j["shots"] = nlohmann::json::array();
    // The list stops at the first inactive shot or at NbTirMax, so only the leading run of active
    // shots is written.
    for (std::int32_t i = 0; i < NbTirMax && !m.Tir(i).Inactif; ++i) {
        const UnTir& t = m.Tir(i);
        // Delay and absolute time both go through the tenth grid; the type is chosen by the Manuel
        // flag.
        j["shots"].push_back({{"channel", t.Voie},
                              {"type", t.Manuel ? TirManuel : TirAutomatique},
                              {"delay", Dixiemes(t.Retard)},
                              {"time", Dixiemes(t.RetardAbsolu)},
                              {"description", Cp1252VersUtf8(t.Description)}});
    }
    j["satellites"] = nlohmann::json::array();
    // Every satellite lists all of its NbLigneSatelite outputs, each with its channel and
    // description.
    for (std::size_t n = 0; n < s.Satelites.Nombre(); ++n) {
        const Sate::CQ31& sat = s.Satelites[n];
        nlohmann::json sorties = nlohmann::json::array();
        for (std::uint32_t k = 0; k < Sate::NbLigneSatelite; ++k)
            sorties.push_back(
                {{"channel", sat.GetVoieSortie(k)}, {"description", Cp1252VersUtf8(sat.GetDescriptionSortie(k))}});
        j["satellites"].push_back(
            {{"name", Cp1252VersUtf8(sat.GetNomSatelite())}, {"serialNumber", sat.GetNumSerie()}, {"outputs", sorties}});
    }
    return j;
}

} // namespace

int VerbeDump(const std::vector<std::string>& arguments)
{
    FeuLu lu;
    // LitFeu returns an exit code when reading the arguments or the show ends the verb; otherwise
    // lu holds the loaded show.
    if (const auto fin = LitFeu(arguments, lu))
        return *fin;
    // The JSON is indented by two spaces and goes to stdout; the verb then always exits with 0.
    std::cout << EnJson(lu.Spectacle).dump(2) << '\n';
    return SortieSucces;
}

} // namespace ZentCli
