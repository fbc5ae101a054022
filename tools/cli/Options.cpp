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
    // The usage lines alone, without the verbs' functions: zentora-pdf
    // prints them too.
    static constexpr const char* usages[] = {
#define ZENTORA_VERBE(nom, fonction, usage) usage,
#include "ListeVerbes.h"
#undef ZENTORA_VERBE
    };
    bool premier = true;
    for (const char* usage : usages) {
        std::cerr << (premier ? "usage: " : "       ") << "zentora-cli " << usage << '\n';
        premier = false;
    }
    std::cerr << "exit: 0 done, 1 show or input errors, 2 a file cannot be read or written,\n"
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
