/*
 * Builds the set-up for each device dialog and hands it over. A factory fills only the fields its
 * dialog reads, and each Prepare overload copies those fields into one dialog type. Programme and
 * Satelites point into the show passed in, so that show must outlive the preparation.
 */
#include "ui/core/appareils/PreparationTransfert.h"

#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/TDlgTransferProg.h"
#include "ui/core/appareils/TDlgVerifieSatelite.h"
#include "ui/core/appareils/TGestionListeSatelites.h"
#include "ui/core/appareils/TGestionMotPasseTir.h"

namespace Zent {

PreparationTransfert PreparationTransfert::Envoi(Spectacle& show, Langue langue)
{
    PreparationTransfert p;
    p.Fenetre = FenetreAppareil::Transfert;
    p.LaLangue = langue;
    p.Programme = &show.Programme;
    p.NomProgramme = show.Titre;
    // The show keeps its serial number as text, and the dialog gets the number NumSerieDeTexte
    // makes of it.
    p.NumSerie = TDlgTransferProg::NumSerieDeTexte(show.NumeroSerie);
    return p;
}

PreparationTransfert PreparationTransfert::TableSatelites(Spectacle& show, Langue langue)
{
    PreparationTransfert p;
    p.Fenetre = FenetreAppareil::TableSatelite;
    p.LaLangue = langue;
    p.Satelites = &show.Satelites;
    return p;
}

void PreparationTransfert::Prepare(TDlgTransferProg& dialogue) const
{
    dialogue.SetLangue(LaLangue);
    dialogue.SetModeTransfert(ModeEnvoiProgramme);
    dialogue.SetConsole(Programme);
    dialogue.SetNomProgramme(NomProgramme);
    dialogue.SetNumSerieEnregistre(NumSerie);
}

void PreparationTransfert::Prepare(TGestionMotPasseTir& dialogue) const
{
    // None of the factories here sets NumeroPort, so it stays 0 unless the caller assigns it.
    dialogue.SetNumeroPort(NumeroPort);
    dialogue.SetLangue(LaLangue);
}

void PreparationTransfert::Prepare(TDlgProgrammeVoieSatelite& dialogue) const
{
    dialogue.SetLangue(LaLangue);
    // Satelites stays null for a preparation made by Envoi.
    dialogue.SetListeSatelites(Satelites);
}

void PreparationTransfert::Prepare(TGestionListeSatelites& dialogue) const { dialogue.SetLangue(LaLangue); }

void PreparationTransfert::Prepare(TDlgVerifieSatelite& dialogue) const
{
    dialogue.SetLangue(LaLangue);
    dialogue.SetListeSatelites(Satelites);
}

} // namespace Zent
