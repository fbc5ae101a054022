/*
 * Runs the transfer dialog to its end for the command line. It presses Connect, ticks the dialog
 * through TourneMinuterie, gives up connecting after the delay, and at the slot question chooses
 * the slot and presses Connect again. SortieTransfert then tells whether the end's code is the
 * link's or the dialog's, and hands the report to ErreurAppareil for the exit code.
 */
#include "ConduiteTransfert.h"

#include "BoucleAppareil.h"
#include "ErreurAppareil.h"
#include "Options.h"
#include "Signaux.h"

namespace ZentCli {

using namespace Zent;

FinAppareil ConduitTransfert(TDlgTransferProg& dialogue, VueTerminal& vue, double delaiSecondes, int emplacement)
{
    dialogue.ButtonConnectionClick();
    const long long debut = MaintenantMs();
    const auto expire = [&] {
        // Expiry counts only while the transfer state is 1, the step that the given-up end
        // reports.
        return dialogue.EtatTransfert() == 1 && MaintenantMs() - debut >= static_cast<long long>(delaiSecondes * 1000);
    };
    while (!dialogue.DerniereFin()) {
        TourneMinuterie(dialogue, vue, [&] { return dialogue.DerniereFin().has_value() || expire(); });
        if (dialogue.DerniereFin())
            break;
        if (SignalRecu() != 0)
            return Interrompt(dialogue);
        if (expire()) {
            // Reports the console's last error when there is one, otherwise ErrSilence. Cancel is
            // pressed so the dialog stops retrying.
            const CodeRetour code = dialogue.Console() ? dialogue.Console()->GetDerniereErreur() : 0;
            dialogue.BoutonAnulationClick();
            return {false, code != 0 ? code : ErrSilence, 1, IssueAppareil::PasDeConnexion, std::nullopt};
        }
        // The only stop the loop can go on from is the slot question in state 9. Any other stop
        // ends with no connection at the current state.
        if (!dialogue.ChoixEmplacementEnCours() || dialogue.EtatTransfert() != 9)
            return {false, ErrPasDeConnexion, dialogue.EtatTransfert(), IssueAppareil::PasDeConnexion, std::nullopt};
        dialogue.ChoisitEmplacement(emplacement);
        // Connect is pressed again after the choice so that the transfer resumes on the next pass.
        dialogue.ButtonConnectionClick();
    }
    const FinAppareil fin = *dialogue.DerniereFin();
    dialogue.FormClose();
    return fin;
}

int SortieTransfert(const FinAppareil& fin, Langue langue)
{
    if (fin.Reussi)
        return SortieSucces;
    // The dialog's own codes (7 to 10) come from its events, never from the
    // connection step, whose codes are the link's; so do the ports' failures.
    const bool liaison = fin.Etape == 1 || fin.Issue == IssueAppareil::PasDeConnexion ||
                         fin.Issue == IssueAppareil::ErreurPort || fin.Issue == IssueAppareil::Interrompu;
    RapportAppareil r = Rapport(fin, liaison ? OrigineCode::Liaison : OrigineCode::Dialogue,
                                liaison ? std::string() : TDlgTransferProg::TexteErreur(fin.Code, langue));
    // For example, a failure at step 1 with no named outcome is reported as a port error.
    if (fin.Etape == 1 && fin.Issue == IssueAppareil::Aucune)
        r.Issue = IssueAppareil::ErreurPort; // the port would not open
    return ErreurAppareil(r, langue);
}

} // namespace ZentCli
