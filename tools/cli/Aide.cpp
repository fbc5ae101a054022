/*
 * Builds the command-line help from the verb table that ListeVerbes.h expands into. Each verb's
 * usage string is split into words, from which its options with their value names and its
 * positional arguments are derived; an option's meaning is looked up first in the verb's own
 * tab-separated option lines, then in the options shared by several verbs. The printers lay out
 * the global usage with the exit codes, one verb's help in aligned columns, and the version line.
 */
#include "Aide.h"

#include "app/Version.h"

#include <algorithm>
#include <ostream>
#include <sstream>

namespace ZentCli {

namespace {

// Options that several verbs take, described once.
constexpr std::pair<const char*, const char*> OptionsCommunes[] = {
    {"--lang", "language of the messages: fr (the default) or en"},
    {"--port", "the serial port of the device, e.g. /dev/ttyUSB0"},
    {"--timeout", "seconds to wait for the device's answer before giving up"},
    {"--yes", "answer yes to the questions the dialog would ask"},
    {"-o", "the file to write"},
};

// Printed after the global usage, below the list of verbs.
constexpr const char* SortiesCommunes =
    "exit: 0 done, 1 show or input errors, 2 a file cannot be read or written,\n"
    "      3 device error (last stderr line: {\"error\", \"step\", \"outcome\"[, \"slot_state\"][, \"errno\"]}),\n"
    "      64 usage, 130 Ctrl-C or 143 SIGTERM during a device command (the device disconnected\n"
    "      first; a second Ctrl-C stops at once)\n";

// "a\tb" lines as pairs.
std::vector<std::pair<std::string, std::string>> Lignes(const char* texte)
{
    // Splits each line at its first tab: "-o FILE", a tab, then "the file" gives ("-o FILE", "the
    // file"); a line without a tab keeps an empty meaning, and an empty line gives an empty pair.
    std::vector<std::pair<std::string, std::string>> lignes;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);) {
        const auto tab = ligne.find('\t');
        if (tab == std::string::npos)
            lignes.emplace_back(ligne, "");
        else
            lignes.emplace_back(ligne.substr(0, tab), ligne.substr(tab + 1));
    }
    return lignes;
}

// The usage's words, brackets dropped, each usage line without its
// "zentora-cli VERB" head.
std::vector<std::vector<std::string>> Mots(const FicheVerbe& fiche)
{
    std::vector<std::vector<std::string>> lignes;
    std::istringstream flux(fiche.Usage);
    for (std::string ligne; std::getline(flux, ligne);) {
        std::istringstream mots(ligne);
        std::vector<std::string> courante;
        for (std::string mot; mots >> mot;) {
            // A word that closes a bracket ends its option: "[--yes]".
            const bool ferme = mot.find(']') != std::string::npos;
            std::erase(mot, '[');
            std::erase(mot, ']');
            if (!mot.empty())
                courante.push_back(mot);
            if (ferme)
                courante.push_back("]");
        }
        // "zentora-cli read --port PORT [--yes]" becomes read, --port, PORT, --yes, ]; the program
        // name and then the verb are dropped.
        if (!courante.empty() && courante[0] == "zentora-cli")
            courante.erase(courante.begin());
        // A line that does not start with the verb's name continues the previous one and is
        // appended to it; if there is none yet, it starts a line of its own.
        const bool suite = !courante.empty() && courante[0] != fiche.Nom;
        if (!courante.empty() && !suite)
            courante.erase(courante.begin());
        if (suite && !lignes.empty())
            lignes.back().insert(lignes.back().end(), courante.begin(), courante.end());
        else
            lignes.push_back(courante);
    }
    return lignes;
}

// A lone "-" is not an option; "-o" is.
bool EstOption(const std::string& mot) { return mot.size() > 1 && mot[0] == '-'; }

} // namespace

const std::vector<FicheVerbe>& LesFiches()
{
    // Built once, on first call, in the order of ListeVerbes.h; each entry keeps the name, usage
    // and complements, and the function argument is ignored here.
    static const std::vector<FicheVerbe> fiches = {
#define ZENTORA_VERBE(nom, fonction, usage, ...) {nom, usage, ComplementsVerbe{__VA_ARGS__}},
#include "ListeVerbes.h"
#undef ZENTORA_VERBE
    };
    return fiches;
}

const FicheVerbe* FicheDe(const std::string& nom)
{
    // First entry with that name, or nullptr; the pointer stays valid because the static vector
    // never changes.
    for (const FicheVerbe& fiche : LesFiches())
        if (nom == fiche.Nom)
            return &fiche;
    return nullptr;
}

std::vector<OptionUsage> OptionsDe(const FicheVerbe& fiche)
{
    std::vector<OptionUsage> options;
    for (const auto& mots : Mots(fiche))
        for (std::size_t i = 0; i < mots.size(); ++i) {
            if (!EstOption(mots[i]))
                continue;
            OptionUsage option{mots[i], ""};
            // A value follows an option unless the next word is another option, a closing bracket
            // or a bar: in "--port PORT | --yes", --port takes PORT and --yes takes none.
            if (i + 1 < mots.size() && !EstOption(mots[i + 1]) && mots[i + 1] != "]" && mots[i + 1] != "|")
                option.Valeur = mots[++i];
            // An option named on several usage lines is kept once, with the value of its first
            // appearance.
            if (std::none_of(options.begin(), options.end(), [&](const OptionUsage& o) { return o.Nom == option.Nom; }))
                options.push_back(option);
        }
    return options;
}

std::vector<std::string> PositionnelsDe(const FicheVerbe& fiche)
{
    std::vector<std::string> positionnels;
    for (const auto& mots : Mots(fiche))
        for (std::size_t i = 0; i < mots.size(); ++i) {
            if (EstOption(mots[i])) {
                // Skips an option's value by the same rule as OptionsDe, so "--port PORT FILE"
                // yields only FILE.
                if (i + 1 < mots.size() && !EstOption(mots[i + 1]) && mots[i + 1] != "]" && mots[i + 1] != "|")
                    ++i;
            } else if (mots[i] != "]" && mots[i] != "|" &&
                       std::find(positionnels.begin(), positionnels.end(), mots[i]) == positionnels.end()) {
                positionnels.push_back(mots[i]);
            }
        }
    return positionnels;
}

std::string SensOption(const FicheVerbe& fiche, const std::string& option)
{
    for (const auto& [nom, sens] : Lignes(fiche.Aide.Options))
        if (nom == option || nom.rfind(option + ' ', 0) == 0)
            return sens;
    // Shared options are only a fallback, so a verb's own text wins.
    for (const auto& [nom, sens] : OptionsCommunes)
        if (option == nom)
            return sens;
    return "";
}

void ImprimeUsage(std::ostream& sortie)
{
    bool premier = true;
    for (const FicheVerbe& fiche : LesFiches()) {
        // The first verb follows "usage: ", the rest are indented seven spaces to line up under
        // it.
        sortie << (premier ? "usage: " : "       ") << "zentora-cli " << fiche.Usage << '\n';
        premier = false;
    }
    sortie << "       zentora-cli help VERB | VERB --help | --help | --version\n" << SortiesCommunes;
}

void ImprimeAideVerbe(std::ostream& sortie, const FicheVerbe& fiche)
{
    sortie << "usage: zentora-cli " << fiche.Usage << '\n';
    // Resume and Exemple are C strings; a zero first character means there is nothing to print.
    if (*fiche.Aide.Resume)
        sortie << '\n' << fiche.Aide.Resume << '\n';
    const auto options = OptionsDe(fiche);
    if (!options.empty()) {
        sortie << "\noptions:\n";
        for (const OptionUsage& option : options) {
            std::string tete = option.Nom + (option.Valeur.empty() ? "" : " " + option.Valeur);
            sortie << "  " << tete;
            const std::string sens = SensOption(fiche, option.Nom);
            if (!sens.empty())
                sortie << std::string(tete.size() < 24 ? 24 - tete.size() : 2, ' ') << sens;
            sortie << '\n';
        }
    }
    const auto sorties = Lignes(fiche.Aide.Sorties);
    if (!sorties.empty()) {
        sortie << "\nexit status:\n";
        for (const auto& [code, sens] : sorties)
            sortie << "  " << code << std::string(code.size() < 4 ? 4 - code.size() : 1, ' ') << sens << '\n';
    }
    if (*fiche.Aide.Exemple)
        sortie << "\nexample:\n  " << fiche.Aide.Exemple << '\n';
}

std::string LigneVersion(const char* programme)
{
    // Program name, suite name, then the version constant.
    return std::string(programme) + " (Zentora Suite) " + Zent::VersionProgramme;
}

} // namespace ZentCli
