// zentora-manuel: what the build makes from the programs' own help.
//   zentora-manuel cli                     zentora-cli's manual page, every verb
//   zentora-manuel completion              zentora-cli's bash completion
//   zentora-manuel page NAME SUMMARY       a manual page from NAME --help on stdin
#include "Completion.h"
#include "Roff.h"

#include "../cli/Aide.h"
#include "app/Version.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using namespace ZentCli;
using ZentManuel::Echappe;

// "CODE\tmeaning" or "OPTION\tmeaning" lines as tagged paragraphs.
void Etiquettes(std::ostream& page, const std::string& lignes)
{
    // Each line is split at its first tab: the part before becomes the bold tag, and the rest
    // becomes the body. "2\tfile error" gives ".TP", ".B 2", "file error". A line without a tab
    // gets an empty body.
    std::istringstream flux(lignes);
    for (std::string ligne; std::getline(flux, ligne);) {
        const auto tab = ligne.find('\t');
        page << ".TP\n.B " << Echappe(ligne.substr(0, tab)) << '\n'
             << Echappe(tab == std::string::npos ? "" : ligne.substr(tab + 1)) << '\n';
    }
}

// Builds the page from the verb records. The usage text printed by ImprimeUsage is used only for
// the exit codes that every verb shares.
std::string PageCli()
{
    std::ostringstream page, usage;
    ImprimeUsage(usage);
    // The date field of .TH is left empty, and the footer carries the program version.
    page << ".TH ZENTORA-CLI 1 \"\" \"Zentora Suite " << Zent::VersionProgramme << "\" \"User Commands\"\n"
         << ".SH NAME\nzentora\\-cli \\- Zentora Suite's shows and devices without a window\n"
         << ".SH SYNOPSIS\n.B zentora\\-cli\n.I VERB\n[\\fIOPTIONS\\fR] [\\fIARGUMENTS\\fR]\n.br\n"
         << ".B zentora\\-cli help\n.I VERB\n.br\n.B zentora\\-cli\n\\-\\-help | \\-\\-version\n"
         << ".SH DESCRIPTION\nzentora\\-cli reads, checks, converts and prints fireworks firing programs "
            "(\\fI.tir\\fR files) and loads them into Zentora consoles and Halvex satellites over a "
            "serial port, through the same steps as the editor's dialogs. Messages follow \\fB\\-\\-lang\\fR, "
            "French by default.\n"
         << ".SH VERBS\n";
    for (const FicheVerbe& fiche : LesFiches()) {
        page << ".SS " << Echappe(fiche.Nom) << "\n.nf\n";
        // Each usage line loses its leading spaces and gains "zentora-cli " unless it already
        // starts with it. "  check SHOW.tir" becomes "zentora-cli check SHOW.tir", kept as written
        // inside .nf/.fi.
        std::istringstream lignes(fiche.Usage);
        for (std::string ligne; std::getline(lignes, ligne);) {
            const auto debut = ligne.find_first_not_of(' ');
            ligne = ligne.substr(debut);
            page << Echappe(ligne.rfind("zentora-cli ", 0) == 0 ? ligne : "zentora-cli " + ligne) << '\n';
        }
        page << ".fi\n" << Echappe(fiche.Aide.Resume) << '\n';
        std::string options;
        // Option rows take the form "NAME VALUE\tmeaning", for example "--lang fr|en", and
        // Etiquettes turns them into tagged paragraphs.
        for (const OptionUsage& option : OptionsDe(fiche))
            options += option.Nom + (option.Valeur.empty() ? "" : " " + option.Valeur) + '\t' +
                       SensOption(fiche, option.Nom) + '\n';
        Etiquettes(page, options);
        // Sorties and Exemple are C strings. Testing their first character leaves out the section
        // when the string is empty.
        if (*fiche.Aide.Sorties) {
            page << ".PP\nExit status:\n.RS\n";
            Etiquettes(page, fiche.Aide.Sorties);
            page << ".RE\n";
        }
        if (*fiche.Aide.Exemple)
            page << ".PP\nExample:\n.RS\n.nf\n" << Echappe(fiche.Aide.Exemple) << "\n.fi\n.RE\n";
    }
    // The codes every verb shares, as the usage text words them.
    const std::string texte = usage.str();
    // Everything after "exit: " in the usage text is copied as the shared exit statuses.
    page << ".SH EXIT STATUS\n.nf\n" << Echappe(texte.substr(texte.find("exit: ") + 6)) << ".fi\n"
         << ".SH ENVIRONMENT\n.TP\n.B ZENTORA_PORTS\nmore ports, e.g. /dev/pts/3:/dev/ttyUSB1=bridge\n"
         << ".TP\n.B ZENTORA_TRACE\na file where every transfer is written in hexadecimal\n"
         << ".SH SEE ALSO\n.BR zentora\\-suite (1),\n.BR zentora\\-sim (1)\n";
    return page.str();
}

} // namespace

int main(int argc, char** argv)
{
    // With no argument the mode is empty, which matches nothing and ends in the usage message.
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "cli" && argc == 2) {
        std::cout << PageCli();
        return 0;
    }
    if (mode == "completion" && argc == 2) {
        std::cout << ZentManuel::CompletionBash();
        return 0;
    }
    if (mode == "page" && argc == 4) {
        // The whole of stdin is read as the program's --help text.
        const std::string aide{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        std::cout << ZentManuel::PageDepuisAide(argv[2], argv[3], aide, Zent::VersionProgramme);
        return 0;
    }
    std::cerr << "usage: zentora-manuel cli | completion | page NAME SUMMARY < HELP\n";
    // 64 is the same usage exit code that zentora-sim's Usage returns.
    return 64;
}
