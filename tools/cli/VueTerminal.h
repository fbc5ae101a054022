#pragma once

#include "ui/core/appareils/VueAppareil.h"

#include <string>
#include <string_view>

namespace ZentCli {

// A device dialog on a terminal: log lines and boxes on stderr in UTF-8, a
// progress bar when stderr is a terminal, questions answered by the
// command line (--yes), the timer's state kept for the verb's loop. The
// window's instructions (plug in, press a button) are not printed, nor what
// the dialog says while the verb sets it up (its default language first).
class VueTerminal : public Zent::VueAppareil {
public:
    explicit VueTerminal(bool oui);

    // From now on the dialog is set up: its lines are printed.
    void Commence() { Muette = false; }
    void AjouteLigne(const std::string& ligne) override;
    void AjouteConsigne(const std::string&) override {}
    void RemplaceDerniereLigne(const std::string& ligne) override;
    void VideJournal() override {}
    // A status line is the dialog's log: printed when it changes.
    void Controle(std::string_view nom, const Zent::EtatControle& etat) override;
    void Elements(std::string_view nom, const std::vector<std::string>& elements) override;
    void Progression(int minimum, int maximum, int position) override;
    void Minuterie(bool, int) override {}
    Zent::Reponse Message(Zent::GenreMessage genre, const std::string& texte, Zent::Boutons boutons) override;
    void Joue(Zent::Son) override {}
    void Ferme() override { Fermee = true; }
    // The port is the one given on the command line.
    void ConfigurePort(Zent::TConfPort&) override {}

    bool Fermee = false;

private:
    void FinBarre();
    bool Oui;
    bool Muette = true;
    bool Terminal;
    bool BarreAffichee = false;
    int DernierePosition = -1;
};

} // namespace ZentCli
