#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Zent {

struct ProgrammeRelu;
class TDlgProgrammeVoieSatelite;
class TDlgTransferProg;
class TDlgVerifieSatelite;
class TGestionListeSatelites;
class TGestionMotPasseTir;
class TVerificationConsole;

// The device dialogs the main window opens.
enum class FenetreAppareil { Transfert, MotPasse, TableSatelite, ListesRecherche, ComparaisonSatelite, Comparaison, Relecture };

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
    // A check: the show compared, whether its document has unsaved changes, its file.
    const Spectacle* Show = nullptr;
    bool DocumentModifie = false;
    std::string FichierShow;
    // A read back: what takes the new show once the dialog closed.
    std::function<void(const ProgrammeRelu&)> OuvreRelu;

    // The upload of a show into the console.
    static PreparationTransfert Envoi(Spectacle& show, Langue langue);
    // A show's satellites written one by one.
    static PreparationTransfert TableSatelites(Spectacle& show, Langue langue);
    // The console compared with a show, without writing.
    static PreparationTransfert Comparaison(const Spectacle& show, bool modifie, const std::string& fichier,
                                            Langue langue);
    // A console slot read back into a new show.
    static PreparationTransfert Relecture(Langue langue, std::function<void(const ProgrammeRelu&)> ouvre);

    void Prepare(TDlgTransferProg& dialogue) const;
    void Prepare(TGestionMotPasseTir& dialogue) const;
    void Prepare(TDlgProgrammeVoieSatelite& dialogue) const;
    void Prepare(TGestionListeSatelites& dialogue) const;
    void Prepare(TDlgVerifieSatelite& dialogue) const;
    void Prepare(TVerificationConsole& dialogue) const;
};

} // namespace Zent
