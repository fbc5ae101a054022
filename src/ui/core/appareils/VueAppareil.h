#pragma once

#include "ui/core/Dialogue.h"
#include "ui/core/appareils/ControleAppareil.h"
#include "ui/core/appareils/TConfPort.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zent {

// Everything a device dialog shows or asks, in the order the steps do it.
// The Qt dialog carries each call to its widgets on the window's thread;
// the command-line tool prints them.
class VueAppareil {
public:
    virtual ~VueAppareil() = default;
    virtual void AjouteLigne(const std::string& ligne) = 0;
    // A line of the log that tells the window's user what to do (plug the
    // device in, press a button); a front end without those buttons drops it.
    virtual void AjouteConsigne(const std::string& ligne) { AjouteLigne(ligne); }
    virtual void RemplaceDerniereLigne(const std::string& ligne) = 0;
    virtual void VideJournal() = 0;
    // A control, by the name its dialog gives it, took a new state.
    virtual void Controle(std::string_view nom, const EtatControle& etat) = 0;
    // The items of a list control (slot list, drop-down list); none chosen.
    virtual void Elements(std::string_view nom, const std::vector<std::string>& elements) = 0;
    // The same by the dialog's own id.
    template <IdDeControle Id>
    void Elements(Id id, const std::vector<std::string>& elements)
    {
        Elements(NomControle(id), elements);
    }
    virtual void Progression(int minimum, int maximum, int position) = 0;
    virtual void Minuterie(bool active, int intervalleMs) = 0;
    // A box that only tells (OK): the front end may show it without making
    // the step wait. Questions go through MachineAppareil::Demande.
    virtual Reponse Message(GenreMessage genre, const std::string& texte, Boutons boutons) = 0;
    virtual void Joue(Son son) = 0;
    virtual void Ferme() = 0;
    // The port selection dialog over the dialog's own selector, modal; the
    // step waits for it.
    virtual void ConfigurePort(TConfPort& selecteur) = 0;
};

} // namespace Zent
