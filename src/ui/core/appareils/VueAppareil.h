#pragma once

#include "ui/core/Dialogue.h"
#include "ui/core/appareils/TConfPort.h"

#include <string>
#include <vector>

namespace Zent {

// The controls of the device dialogs, by the names the dialogs give them.
enum class IdControle {
    Fenetre,
    LabelStatus,
    EditStatus,
    ButtonConnection,
    BoutonAnulation,
    ButtonQuitter,
    RadioGroupChoixMemProg,
    LabelProgression,
    ProgressionBar,
    // firing password
    LabelEditMotPasse1,
    LabelEditMotPasse2,
    ButtonAnnulerQuitter,
    ButtonProgrammer,
    StaticTextStatus,
    // satellite channel table
    LabelChoixSateliteProg,
    ComboBoxListeSatelite,
    MemoInformation,
    ButtonProgrammerSatelite,
    ButtonConfigPort,
    // satellite search list
    LabeledEditSaisieNumSerie,
    ListeNumeroSerie,
    ButtonAjoutNumSerie,
    ButtonSuprNumSerie,
    ButtonVideTableau,
    ButtonOuvrFichierNumSerie,
    ButtonSauvegardeFichier,
    ButtonLectNumSerieVexaZentora,
    ButtonSauvNumSerieVexaZentora,
    ButtonQuitterListeNumSerie,
};

struct EtatControle {
    std::string Texte, Aide;
    bool Visible = true;
    bool Actif = true;
    bool operator==(const EtatControle&) const = default;
};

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
    virtual void Controle(IdControle id, const EtatControle& etat) = 0;
    // The items of a list control (slot list, drop-down list); none chosen.
    virtual void Elements(IdControle id, const std::vector<std::string>& elements) = 0;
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
