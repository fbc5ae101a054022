#include "Options.h"

#include <iostream>

namespace ZentCli {

std::optional<std::string> Options::Valeur(const std::string& option) const
{
    const auto it = Valeurs.find(option);
    if (it == Valeurs.end())
        return std::nullopt;
    return it->second;
}

Zent::Langue Options::Langue()
{
    const auto langue = Valeur("--lang");
    if (!langue || *langue == "fr")
        return Zent::Francais;
    if (*langue == "en")
        return Zent::Anglais;
    Valide = false;
    return Zent::Francais;
}

Options LitOptions(const std::vector<std::string>& arguments, const std::set<std::string>& avecValeur,
                   const std::set<std::string>& drapeaux, std::size_t positionnels)
{
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a.size() > 1 && a[0] == '-') {
            if (avecValeur.count(a) && i + 1 < arguments.size())
                o.Valeurs[a] = arguments[++i];
            else if (drapeaux.count(a))
                o.Drapeaux.insert(a);
            else
                o.Valide = false;
        } else {
            o.Positionnels.push_back(a);
        }
    }
    if (o.Positionnels.size() != positionnels)
        o.Valide = false;
    return o;
}

int Usage()
{
    std::cerr << "usage: zentora-cli dump SHOW.tir\n"
                 "       zentora-cli check SHOW.tir [--lang fr|en]\n"
                 "       zentora-cli probe --port PATH [--satellite] [--lang fr|en]\n"
                 "       zentora-cli upload SHOW.tir --port PATH --slot 0-3 [--yes] [--timeout SECONDS] [--lang fr|en]\n"
                 "       zentora-cli password --port PATH CODE [--timeout SECONDS] [--lang fr|en]\n"
                 "       zentora-cli satellite SHOW.tir --name NAME --port PATH [--yes] [--timeout SECONDS] [--lang fr|en]\n"
                 "       zentora-cli list read --port PATH [-o FILE] [--timeout SECONDS] [--lang fr|en]\n"
                 "       zentora-cli list write --port PATH FILE [--timeout SECONDS] [--lang fr|en]\n"
                 "       zentora-cli salvo SHOW.tir -o OUT.tir --first N --count N [--channel C]\n"
                 "                         [--manual OFFSET | --automatic] [--interval T] [--accel A]\n"
                 "                         [--overwrite] [--priority total|delay] [--lang fr|en]\n"
                 "       zentora-cli pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite] [--satellite NAME]\n"
                 "                       [--type 0|1|2] [--lang fr|en] [--paper A5|A4|A3|Letter|Legal] [--landscape]\n"
                 "       zentora-cli export-csv SHOW.tir -o OUT.csv [--lang fr|en] [--separator ';'|','] [--decimal ','|'.']\n"
                 "       zentora-cli import-csv IN.csv -o OUT.tir [--lang fr|en]\n"
                 "exit: 0 done, 1 show or input errors, 2 a file cannot be read or written,\n"
                 "      3 device error (last stderr line: {\"error\", \"step\", \"outcome\"[, \"slot_state\"][, \"errno\"]}),\n"
                 "      64 usage, 130 Ctrl-C or 143 SIGTERM during a device command (the device disconnected\n"
                 "      first; a second Ctrl-C stops at once)\n";
    return SortieUsage;
}

int Aide()
{
    // The usage text, on the standard output.
    std::streambuf* erreurs = std::cerr.rdbuf(std::cout.rdbuf());
    Usage();
    std::cerr.rdbuf(erreurs);
    return SortieSucces;
}

} // namespace ZentCli
