/*
 * Prints a device dialog's output on stderr in UTF-8, with each carriage return turned into a
 * space. The progress bar is redrawn in place with a carriage return and no newline. BarreAffichee
 * records that a bar line is open, and FinBarre ends it with a newline before any other output, so
 * a log line never lands on top of the bar. Lines are dropped until Commence clears Muette.
 * Questions are answered from the --yes flag and are never read from the user.
 */
#include "VueTerminal.h"

#include "model/texte/Cp1252.h"

#include <algorithm>
#include <iostream>
#include <unistd.h>

namespace ZentCli {

namespace {

// Carriage returns that end the system's lines mean nothing on a terminal.
std::string Lisible(const std::string& texte)
{
    std::string ligne = Zent::Cp1252VersUtf8(texte);
    for (char& c : ligne)
        if (c == '\r')
            c = ' ';
    return ligne;
}

} // namespace

// Checked once here: the escape sequences and the bar are used only while stderr is a terminal,
// never when it is piped to a file.
VueTerminal::VueTerminal(bool oui) : Oui(oui), Terminal(isatty(STDERR_FILENO) == 1) {}

void VueTerminal::FinBarre()
{
    if (BarreAffichee)
        std::cerr << '\n';
    BarreAffichee = false;
}

void VueTerminal::AjouteLigne(const std::string& ligne)
{
    if (Muette)
        return;
    FinBarre();
    std::cerr << Lisible(ligne) << '\n';
}

void VueTerminal::RemplaceDerniereLigne(const std::string& ligne)
{
    if (Muette)
        return;
    FinBarre();
    // On a terminal, ESC[1A moves up a line, \r goes to its start and ESC[2K clears it, so the new
    // text overwrites the previous line. When piped, the new line simply follows the old one.
    std::cerr << (Terminal ? "\x1b[1A\r\x1b[2K" : "") << Lisible(ligne) << '\n';
}

void VueTerminal::Controle(std::string_view, const Zent::EtatControle& etat)
{
    // Only entries with Statut set and some text are logged.
    if (etat.Statut && !etat.Texte.empty())
        AjouteLigne(etat.Texte);
}

void VueTerminal::Elements(std::string_view, const std::vector<std::string>& elements)
{
    if (elements.empty())
        return;
    FinBarre();
    // Only the newest element is printed, indented under the log.
    std::cerr << "  " << Lisible(elements.back()) << '\n';
}

void VueTerminal::Progression(int minimum, int maximum, int position)
{
    // An empty or reversed range would divide by zero below. A repeated position is skipped so the
    // bar is not redrawn for nothing.
    if (!Terminal || maximum <= minimum || position == DernierePosition)
        return;
    DernierePosition = position;
    constexpr int Largeur = 40;
    // With minimum 0, maximum 200 and position 50, plein is 40*50/200 = 10: ten '#', thirty '.'
    // and "50/200". The clamp keeps a position outside the range within 0..40 marks.
    const int plein = Largeur * (position - minimum) / (maximum - minimum);
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(std::clamp(plein, 0, Largeur)), '#')
              << std::string(static_cast<std::size_t>(Largeur - std::clamp(plein, 0, Largeur)), '.') << "] "
              << position - minimum << '/' << maximum - minimum << std::flush;
    BarreAffichee = true;
}

Zent::Reponse VueTerminal::Message(Zent::GenreMessage genre, const std::string& texte, Zent::Boutons boutons)
{
    FinBarre();
    const bool question = boutons == Zent::Boutons::OuiNon || boutons == Zent::Boutons::OuiNonAnnuler;
    std::cerr << (genre == Zent::GenreMessage::Erreur ? "error: " : genre == Zent::GenreMessage::Avertissement ? "warning: " : "")
              << Lisible(texte) << (question ? (Oui ? " --yes\n" : " (--yes not given: no)\n") : "\n");
    if (question)
        return Oui ? Zent::Reponse::Oui : Zent::Reponse::Non;
    // A single Oui button is answered Oui, and any other box is answered Ok.
    return boutons == Zent::Boutons::Oui ? Zent::Reponse::Oui : Zent::Reponse::Ok;
}

} // namespace ZentCli
