/*
 * Maps the set-up's window kind to a modal dialog, lets the set-up prepare that dialog's logic,
 * runs the dialog, and returns once it closes. Most kinds go through Montre. The comparison and
 * read-back kinds also copy out what was read, so that the handler runs after the dialog is gone.
 * The search-list kind builds its dialog without port access.
 */
#include "ui/qt/appareils/OuvertureAppareil.h"

#include "ui/qt/appareils/DialogueListeRecherche.h"
#include "ui/qt/appareils/DialogueMotPasse.h"
#include "ui/qt/appareils/DialogueTableSatelite.h"
#include "ui/qt/appareils/DialogueTransfert.h"
#include "ui/qt/appareils/DialogueVerifSatelite.h"
#include "ui/qt/appareils/DialogueVerification.h"
#include "ui/core/appareils/RelectureProgramme.h"

#include <optional>

namespace Zent {

namespace {

template <typename Dialogue>
void Montre(const PreparationTransfert& preparation, RacineApplication& racine, QWidget* parent)
{
    // The access is a local copy passed by address. The dialog is built after it in the same
    // scope, so the copy outlives the dialog.
    const AccesPorts acces = racine.Acces();
    Dialogue dialogue(racine.Msg, racine.Sonore, racine.Ports, parent, &acces);
    preparation.Prepare(dialogue.Logique());
    dialogue.exec();
}

} // namespace

void OuvreAppareil(const PreparationTransfert& preparation, RacineApplication& racine, DialoguesFichier& fichiers,
                   QWidget* parent)
{
    switch (preparation.Fenetre) {
    case FenetreAppareil::Transfert: Montre<DialogueTransfert>(preparation, racine, parent); return;
    case FenetreAppareil::MotPasse: Montre<DialogueMotPasse>(preparation, racine, parent); return;
    case FenetreAppareil::TableSatelite: Montre<DialogueTableSatelite>(preparation, racine, parent); return;
    case FenetreAppareil::ComparaisonSatelite: Montre<DialogueVerifSatelite>(preparation, racine, parent); return;
    case FenetreAppareil::Comparaison:
    case FenetreAppareil::Relecture: {
        const AccesPorts acces = racine.Acces();
        // The inner scope destroys the dialog, and its logic with it, before OuvreRelu runs. relu
        // holds a copy taken while the dialog still existed.
        std::optional<ProgrammeRelu> relu;
        {
            DialogueVerification dialogue(racine.Msg, racine.Sonore, racine.Ports, fichiers, parent, &acces);
            preparation.Prepare(dialogue.Logique());
            dialogue.exec();
            // The worker rests once the window closed: what it read is taken before the dialog goes.
            if (const ProgrammeRelu* lu = dialogue.Logique().Relu())
                relu = *lu;
        }
        // Runs only when a reading was kept and the set-up supplies a handler for it.
        if (relu && preparation.OuvreRelu)
            preparation.OuvreRelu(*relu);
        return;
    }
    case FenetreAppareil::ListesRecherche: {
        DialogueListeRecherche dialogue(racine.Msg, racine.Sonore, fichiers, racine.Ports, parent);
        preparation.Prepare(dialogue.Logique());
        dialogue.exec();
        return;
    }
    }
}

} // namespace Zent
