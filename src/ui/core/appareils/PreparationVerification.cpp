// The console check's set-up, apart from the other dialogs': its comparison
// headers and the search-list dialog's do not go in one unit.
#include "ui/core/appareils/PreparationTransfert.h"

#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TVerificationConsole.h"

namespace Zent {

// Keeps a pointer to the show rather than a copy, so the show must stay alive until the dialog is
// prepared; the file name is copied.
PreparationTransfert PreparationTransfert::Comparaison(const Spectacle& show, bool modifie, const std::string& fichier,
                                                      Langue langue)
{
    PreparationTransfert p;
    p.Fenetre = FenetreAppareil::Comparaison;
    p.LaLangue = langue;
    p.Show = &show;
    p.DocumentModifie = modifie;
    p.FichierShow = fichier;
    p.NumSerie = TDlgTransferProg::NumSerieDeTexte(show.NumeroSerie);
    return p;
}

PreparationTransfert PreparationTransfert::Relecture(Langue langue, std::function<void(const ProgrammeRelu&)> ouvre)
{
    PreparationTransfert p;
    p.Fenetre = FenetreAppareil::Relecture;
    p.LaLangue = langue;
    // The callback is moved in; Prepare below does not pass it on.
    p.OuvreRelu = std::move(ouvre);
    return p;
}

void PreparationTransfert::Prepare(TVerificationConsole& dialogue) const
{
    dialogue.SetLangue(LaLangue);
    // A read back needs no show, serial number or list, so only the language and the mode are set.
    if (Fenetre == FenetreAppareil::Relecture) {
        dialogue.SetMode(ModeVerification::Relecture);
        return;
    }
    // Every other Fenetre value, not just Comparaison, lands in slot mode with the search list.
    dialogue.SetMode(ModeVerification::Emplacement);
    dialogue.SetAvecListe(true);
    dialogue.SetNumSerieAttendu(NumSerie);
    // Show is null for a preparation not made by Comparaison, and then the dialog gets no show.
    if (Show)
        dialogue.SetSpectacle(*Show, DocumentModifie, FichierShow);
}

} // namespace Zent
