/*
 * Writes a bash completion script from the CLI's verb records. The fixed shell helpers in Outils
 * come first. Then _zentora_cli offers the verb names at the first word. For each verb, a case on
 * the previous word completes an option's value, a word starting with a dash from the verb's
 * option names, a lower-case sub-verb at the second word, and otherwise the first non-literal
 * positional word through Complete. The script ends by registering the function for zentora-cli.
 */
#include "Completion.h"

#include "../cli/Aide.h"

#include <cctype>
#include <sstream>

namespace ZentManuel {

namespace {

using namespace ZentCli;

// _zentora_cli_fichiers makes the extension case-insensitive letter by letter: "tir" becomes
// [tT][iI][rR]. -X "!*.pattern" drops every file that does not match, and folders are added by a
// separate compgen -d.
constexpr const char* Outils = R"(# bash completion for zentora-cli, made at build time from its verb list.

# Adds to COMPREPLY the words of a command's output, one a line.
_zentora_cli_ajoute() {
    local mot
    while IFS= read -r mot; do
        COMPREPLY+=("$mot")
    done < <("$@")
}

# Serial devices: the USB bridges first, any other path once typed.
_zentora_cli_ports() {
    local chemin
    for chemin in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do
        [[ -e $chemin && $chemin == "$1"* ]] && COMPREPLY+=("$chemin")
    done
    if [[ ${#COMPREPLY[@]} -eq 0 ]]; then
        compopt -o filenames 2>/dev/null
        _zentora_cli_ajoute compgen -f -- "$1"
    fi
}

# Files with an extension (any case) and folders to go into; every file
# when the extension is empty.
_zentora_cli_fichiers() {
    compopt -o filenames 2>/dev/null
    if [[ -z $2 ]]; then
        _zentora_cli_ajoute compgen -f -- "$1"
        return
    fi
    local motif="" c i
    for (( i = 0; i < ${#2}; i++ )); do
        c=${2:i:1}
        motif+="[${c,}${c^}]"
    done
    _zentora_cli_ajoute compgen -f -X "!*.$motif" -- "$1"
    _zentora_cli_ajoute compgen -d -- "$1"
}

)";

// What completes a value or a positional word written like this in the
// usage: a shell line, empty when nothing sensible can be offered.
std::string Complete(const std::string& option, const std::string& valeur)
{
    // After --port, serial devices are offered whatever the usage wrote as its value.
    if (option == "--port")
        return "_zentora_cli_ports \"$cur\"";
    if (valeur.find('\'') != std::string::npos)
        return "";
    // A choice list such as "fr|en" becomes the word list "fr en".
    if (valeur.find('|') != std::string::npos) {
        std::string mots = valeur;
        for (char& c : mots)
            if (c == '|')
                c = ' ';
        return "_zentora_cli_ajoute compgen -W \"" + mots + "\" -- \"$cur\"";
    }
    // A digit range such as "0-2" is spelled out as "0 1 2".
    if (valeur.size() == 3 && std::isdigit(static_cast<unsigned char>(valeur[0])) && valeur[1] == '-' &&
        std::isdigit(static_cast<unsigned char>(valeur[2]))) {
        std::string mots;
        for (char c = valeur[0]; c <= valeur[2]; ++c)
            mots += std::string(mots.empty() ? "" : " ") + c;
        return "_zentora_cli_ajoute compgen -W \"" + mots + "\" -- \"$cur\"";
    }
    // The last dot gives the extension. "SHOW.tir" yields _zentora_cli_fichiers "$cur" tir.
    // "FILE.png|FILE.pdf" never gets here, because the '|' branch above catches it first.
    const auto point = valeur.rfind('.');
    if (point != std::string::npos)
        return "_zentora_cli_fichiers \"$cur\" " + valeur.substr(point + 1);
    // A bare FILE takes any file, because an empty extension is passed to the helper.
    if (valeur == "FILE")
        return "_zentora_cli_fichiers \"$cur\" \"\"";
    return "";
}

// Non-empty words made only of lower-case letters and dashes count as literal sub-verbs, such as
// "read". "SHOW.tir" does not.
bool EstLitteral(const std::string& mot)
{
    for (char c : mot)
        if (!std::islower(static_cast<unsigned char>(c)) && c != '-')
            return false;
    return !mot.empty();
}

} // namespace

std::string CompletionBash()
{
    std::ostringstream script;
    std::string verbes;
    for (const FicheVerbe& fiche : LesFiches())
        verbes += std::string(verbes.empty() ? "" : " ") + fiche.Nom;
    // The first word can be any verb, help, --help or --version. After "help", only the verbs are
    // offered, and only at the second word.
    script << Outils << "_zentora_cli() {\n"
           << "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           << "    COMPREPLY=()\n"
           << "    if (( COMP_CWORD == 1 )); then\n"
           << "        _zentora_cli_ajoute compgen -W \"" << verbes << " help --help --version\" -- \"$cur\"\n"
           << "        return 0\n    fi\n"
           << "    case ${COMP_WORDS[1]} in\n"
           << "    help)\n"
           << "        (( COMP_CWORD == 2 )) && _zentora_cli_ajoute compgen -W \"" << verbes << "\" -- \"$cur\"\n"
           << "        ;;\n";
    for (const FicheVerbe& fiche : LesFiches()) {
        script << "    " << fiche.Nom << ")\n        case $prev in\n";
        std::string noms = "--help";
        // An option that takes a value gets a case arm that returns at once. After such an option
        // only its values are offered, or nothing when Complete finds none. Flags only join the
        // dash-word list.
        for (const OptionUsage& option : OptionsDe(fiche)) {
            noms += " " + option.Nom;
            if (option.Valeur.empty())
                continue;
            const std::string ligne = Complete(option.Nom, option.Valeur);
            // For "--lang" with value "fr|en" this emits: --lang) _zentora_cli_ajoute compgen -W
            // "fr en" -- "$cur"; return 0 ;;
            script << "        " << option.Nom << ")" << (ligne.empty() ? "" : " " + ligne + ";") << " return 0 ;;\n";
        }
        script << "        esac\n"
               << "        if [[ $cur == -* ]]; then\n"
               << "            _zentora_cli_ajoute compgen -W \"" << noms << "\" -- \"$cur\"\n"
               << "            return 0\n        fi\n";
        // A sub-verb ("list read") comes right after the verb; the other
        // positional words are files.
        std::string litteraux, fichiers;
        // Only the first non-literal positional word decides how later words are completed.
        for (const std::string& mot : PositionnelsDe(fiche)) {
            if (EstLitteral(mot))
                litteraux += std::string(litteraux.empty() ? "" : " ") + mot;
            else if (fichiers.empty())
                fichiers = Complete("", mot);
        }
        if (!litteraux.empty())
            script << "        if (( COMP_CWORD == 2 )); then\n"
                   << "            _zentora_cli_ajoute compgen -W \"" << litteraux << "\" -- \"$cur\"\n"
                   << "            return 0\n        fi\n";
        // File completion runs last, once the word is neither an option nor a sub-verb position.
        if (!fichiers.empty())
            script << "        " << fichiers << "\n";
        script << "        ;;\n";
    }
    script << "    esac\n    return 0\n}\ncomplete -F _zentora_cli zentora-cli\n";
    return script.str();
}

} // namespace ZentManuel
