#pragma once

#include "model/FeuArtifice.h"

#include <memory>

namespace Zent {

// One-level undo and redo of a show, as whole-show snapshots. Going back
// gives back the program, its plan (not its view) and the satellites'
// outputs; the header texts are
// not undoable edits and stay as typed. Satellites are copied in place, so
// the views that show them keep valid objects; a satellite added or removed
// since the snapshot leaves the satellites as they are.
class HistoriqueAnnulation {
public:
    explicit HistoriqueAnnulation(Spectacle& spectacle) : Show(spectacle) {}

    // The show as it is now becomes the state that undo gives back.
    void PrendPoint();
    bool AnnulationPossible() const { return Avant != nullptr; }
    bool RetablissementPossible() const { return Avant && Apres; }
    // False when there is nothing to go back or forward to.
    bool Annule();
    bool Refait();

private:
    void Restaure(const Spectacle& etat);

    Spectacle& Show;
    std::unique_ptr<Spectacle> Avant, Apres;
};

} // namespace Zent
