#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>

namespace Zent {

class TDlgProgrammeVoieSatelite;
class TDlgTransferProg;
class TDlgVerifieSatelite;
class TGestionListeSatelites;
class TGestionMotPasseTir;

// The device dialogs the main window opens.
enum class FenetreAppareil { Transfert, MotPasse, TableSatelite, ListesRecherche, ComparaisonSatelite };

// How a device dialog is set up before it opens: which dialog, its
// language and what it works on. The main window and the command line
// fill one in, and each dialog's logic takes what concerns it.
struct PreparationTransfert {
    FenetreAppareil Fenetre = FenetreAppareil::Transfert;
    Langue LaLangue = Francais;
    // An upload: the show's program, its title and the serial number it names.
    CQ52* Programme = nullptr;
    std::string NomProgramme;
    std::uint32_t NumSerie = 0;
    Sate::TypeListeSatelites* Satelites = nullptr;
    // The port the password goes through.
    std::int32_t NumeroPort = 0;

    // The upload of a show into the console.
    static PreparationTransfert Envoi(Spectacle& show, Langue langue);
    // A show's satellites written one by one.
    static PreparationTransfert TableSatelites(Spectacle& show, Langue langue);

    void Prepare(TDlgTransferProg& dialogue) const;
    void Prepare(TGestionMotPasseTir& dialogue) const;
    void Prepare(TDlgProgrammeVoieSatelite& dialogue) const;
    void Prepare(TGestionListeSatelites& dialogue) const;
    void Prepare(TDlgVerifieSatelite& dialogue) const;
};

} // namespace Zent
