#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ZentCli {

// What a verb's line in ListeVerbes.h tells besides its usage; every field
// may be left out, so that a verb's line compiles before its help is written.
struct ComplementsVerbe {
    const char* Resume = "";  // one sentence
    const char* Options = ""; // "OPTION\tmeaning" lines, for options not in OptionsCommunes
    const char* Sorties = ""; // "CODE\tmeaning" lines
    const char* Exemple = ""; // a whole command line
};

struct FicheVerbe {
    const char* Nom;
    const char* Usage;
    ComplementsVerbe Aide;
};

// Every verb's help, read from the verb list without the verbs' functions,
// so that zentora-pdf and the generators link without the verbs.
const std::vector<FicheVerbe>& LesFiches();
const FicheVerbe* FicheDe(const std::string& nom);

// An option as the usage lines write it: "--port" and its value "PATH",
// empty for a flag.
struct OptionUsage {
    std::string Nom;
    std::string Valeur;
};
// A verb's options in the order of its usage lines, each once.
std::vector<OptionUsage> OptionsDe(const FicheVerbe& fiche);
// The words after the verb that are not options nor their values
// ("SHOW.tir", "read").
std::vector<std::string> PositionnelsDe(const FicheVerbe& fiche);
// The meaning of an option: the verb's own, else the shared one; empty when
// neither says.
std::string SensOption(const FicheVerbe& fiche, const std::string& option);

void ImprimeUsage(std::ostream& sortie);
void ImprimeAideVerbe(std::ostream& sortie, const FicheVerbe& fiche);
// The first line of every program's --version.
std::string LigneVersion(const char* programme);

} // namespace ZentCli
