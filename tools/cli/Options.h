#pragma once

#include "model/texte/Textes.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ZentCli {

// Exit codes shared by every verb.
inline constexpr int SortieSucces = 0;
inline constexpr int SortieErreurs = 1;  // the show or the input has errors
inline constexpr int SortieFichier = 2;  // a file cannot be read or written
inline constexpr int SortieAppareil = 3; // a device error, JSON line on stderr
inline constexpr int SortieUsage = 64;

// A verb's command line: options in any order, between and after the
// positional arguments. Unknown options, a missing value or a wrong count
// of positional arguments make it invalid.
struct Options {
    std::vector<std::string> Positionnels;
    std::map<std::string, std::string> Valeurs;
    std::set<std::string> Drapeaux;
    bool Valide = true;

    bool A(const std::string& drapeau) const { return Drapeaux.count(drapeau) != 0; }
    std::optional<std::string> Valeur(const std::string& option) const;
    // --lang fr|en; French when absent. Invalid for any other value.
    Zent::Langue Langue();
};

Options LitOptions(const std::vector<std::string>& arguments, const std::set<std::string>& avecValeur,
                   const std::set<std::string>& drapeaux, std::size_t positionnels);

int Usage();
// --help: the same text on stdout, exit 0.
int Aide();
// help VERB, VERB --help: that verb's help on stdout, exit 0; an unknown
// verb is a usage error.
int AideVerbe(const std::string& verbe);
// --version: the program, the suite's version and its licence on stdout.
int Version(const char* programme);

} // namespace ZentCli
