/*
 * Turns a verb's argument list into positional arguments, option values and flags, and gives the
 * usage, help and version exits that every verb shares. LitOptions fills an Options and clears
 * Valide on any problem it finds. Langue reads --lang from the values already filled and may clear
 * Valide as well, so a verb calls it before it tests Valide.
 */
#include "Options.h"

#include "Aide.h"

#include <iostream>

namespace ZentCli {

std::optional<std::string> Options::Valeur(const std::string& option) const
{
    // An option never given and an option given without a value both end up as nullopt here,
    // because LitOptions stores a key only together with its value.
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
    // An unknown language still returns French, so the caller has a language to print in, but the
    // command line becomes invalid and the verb prints its usage.
    Valide = false;
    return Zent::Francais;
}

Options LitOptions(const std::vector<std::string>& arguments, const std::set<std::string>& avecValeur,
                   const std::set<std::string>& drapeaux, std::size_t positionnels)
{
    Options o;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // A lone "-" is too short to count as an option, so it becomes a positional argument, like
        // any word that does not start with '-'.
        if (a.size() > 1 && a[0] == '-') {
            // A valued option takes the next argument whatever it is, even one starting with '-',
            // and a repeated option keeps its last value. Given last with nothing after it, e.g.
            // ["SHOW.tir", "-o"], it falls to the flag test and makes the line invalid.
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
    // The count must match exactly: two files given to a one-file verb is as invalid as none.
    if (o.Positionnels.size() != positionnels)
        o.Valide = false;
    return o;
}

int Usage()
{
    ImprimeUsage(std::cerr);
    return SortieUsage;
}

int Aide()
{
    ImprimeUsage(std::cout);
    return SortieSucces;
}

int AideVerbe(const std::string& verbe)
{
    const FicheVerbe* fiche = FicheDe(verbe);
    if (!fiche)
        return Usage();
    ImprimeAideVerbe(std::cout, *fiche);
    return SortieSucces;
}

int Version(const char* programme)
{
    std::cout << LigneVersion(programme) << "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later.\n"
              << "This is free software: you are free to change and redistribute it; there is NO WARRANTY.\n";
    return SortieSucces;
}

} // namespace ZentCli
