/*
 * Turns text and --help output into roff for manual pages. Echappe makes a string print literally.
 * PageDepuisAide walks the help text line by line: headings at the margin, found by EstTitre, open
 * sections named by NomSection, and prose after the synopsis becomes the description. The state
 * carried across lines is the current section, whether a .nf block is open, and whether
 * DESCRIPTION was already written.
 */
#include "Roff.h"

#include <sstream>
#include <vector>

namespace ZentManuel {

std::string Echappe(const std::string& texte)
{
    std::string sortie;
    for (char c : texte) {
        // \e prints a backslash, and \- keeps a dash a real minus sign, so options copied from the
        // page still work.
        if (c == '\\')
            sortie += "\\e";
        else if (c == '-')
            sortie += "\\-";
        else
            sortie += c;
    }
    // A leading '.' or '\'' would be read as a request. The zero-width \& in front makes the line
    // text: ".tir" becomes "\&.tir".
    if (!sortie.empty() && (sortie[0] == '.' || sortie[0] == '\''))
        sortie.insert(0, "\\&");
    return sortie;
}

namespace {

// Only ASCII letters change case.
std::string Majuscules(std::string texte)
{
    for (char& c : texte)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return texte;
}

// "options:" or "exit: 0 done, ..." at the margin; the heading and what
// follows it on its line.
bool EstTitre(const std::string& ligne, std::string& titre, std::string& reste)
{
    const auto deuxPoints = ligne.find(':');
    // A heading starts at the margin and has its colon within the first 20 characters, with only
    // lower-case letters and spaces before it. "exit status: 0 done" gives "exit status" and " 0
    // done". Lines such as "  --lang:" or "Note: x" are rejected.
    if (ligne.empty() || ligne[0] == ' ' || deuxPoints == std::string::npos || deuxPoints > 20)
        return false;
    for (std::size_t i = 0; i < deuxPoints; ++i)
        if (!((ligne[i] >= 'a' && ligne[i] <= 'z') || ligne[i] == ' '))
            return false;
    titre = ligne.substr(0, deuxPoints);
    reste = deuxPoints + 1 < ligne.size() ? ligne.substr(deuxPoints + 1) : "";
    return true;
}

std::string NomSection(const std::string& titre)
{
    if (titre == "usage")
        return "SYNOPSIS";
    if (titre == "exit" || titre == "exit status")
        return "EXIT STATUS";
    return Majuscules(titre);
}

} // namespace

std::string PageDepuisAide(const std::string& programme, const std::string& resume, const std::string& aide,
                           const std::string& version)
{
    std::ostringstream page;
    page << ".TH " << Majuscules(programme) << " 1 \"\" \"Zentora Suite " << version << "\" \"User Commands\"\n"
         << ".SH NAME\n" << Echappe(programme) << " \\- " << Echappe(resume) << '\n';
    std::istringstream flux(aide);
    std::string section;
    bool litteral = false, descriptionOuverte = false;
    // Closes any open no-fill block, so every .nf written gets its .fi.
    const auto fermeLitteral = [&] {
        if (litteral)
            page << ".fi\n";
        litteral = false;
    };
    for (std::string ligne; std::getline(flux, ligne);) {
        std::string titre, reste;
        if (EstTitre(ligne, titre, reste)) {
            fermeLitteral();
            section = NomSection(titre);
            // Each section body starts in no-fill mode, which keeps the help's columns and line
            // breaks.
            page << ".SH " << section << "\n.nf\n";
            litteral = true;
            const auto debut = reste.find_first_not_of(' ');
            if (debut != std::string::npos)
                page << Echappe(section == "SYNOPSIS" ? reste.substr(debut) : reste) << '\n';
            continue;
        }
        if (ligne.empty()) {
            fermeLitteral();
            // A blank line ends the synopsis or a description paragraph, and other sections carry
            // on. "usage: x", blank, "Reads.", blank, "More." gives SYNOPSIS, then DESCRIPTION
            // with "Reads.", then .PP and "More.".
            if (section == "SYNOPSIS" || section == "DESCRIPTION")
                section.clear();
            continue;
        }
        if (section.empty()) {
            // Prose after the synopsis: the description.
            if (!descriptionOuverte)
                page << ".SH DESCRIPTION\n";
            else
                page << ".PP\n";
            descriptionOuverte = true;
            section = "DESCRIPTION";
        }
        if (section == "DESCRIPTION") {
            page << Echappe(ligne) << '\n';
            continue;
        }
        // No-fill is reopened when a blank line closed it inside a section.
        if (!litteral)
            page << ".nf\n";
        litteral = true;
        const auto debut = ligne.find_first_not_of(' ');
        page << Echappe(section == "SYNOPSIS" ? ligne.substr(debut) : ligne) << '\n';
    }
    fermeLitteral();
    return page.str();
}

} // namespace ZentManuel
