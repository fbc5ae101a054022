#pragma once

#include "audio/Avancement.h"
#include "audio/Battements.h"
#include "audio/ErreurSon.h"
#include "ui/core/ligne/MusiqueLecture.h"

#include <memory>
#include <string>

namespace Zent {

class Messages;
class TFenetreEnfant;

namespace Ligne {

// Show > Detect the beats: the tempo tracker runs over the document's music
// on a thread of its own while the window stays in use; the window's timer
// calls Suit() until it says the work ended. The beats found become the
// plan's marks on the show's clock, as one undo step.
class DetectionBattements {
public:
    DetectionBattements(TFenetreEnfant& document, Messages& messages);
    DetectionBattements(const DetectionBattements&) = delete;
    DetectionBattements& operator=(const DetectionBattements&) = delete;

    // False when it cannot start: the show has no music (said in a box), or
    // a detection already runs.
    bool Demarre();
    bool EnCours() const { return Tache != nullptr; }
    // 0 to 1.
    double Proportion() const;
    void Annule();
    // Once the work has ended: the marks go into the plan, or the failure is
    // said in a box; true then, false while it still runs (or none does).
    bool Suit();
    // For the status line: the tempo and the marks found, or why none were.
    const std::string& Statut() const { return TexteStatut; }

private:
    TFenetreEnfant& Document;
    Messages& Msg;
    std::string Chemin;  // the music as the plan named it at the start
    std::string Fichier; // where it was read
    Audio::ErreurSon Erreur = Audio::ErreurSon::Aucune;
    Audio::Battements Resultat;
    std::string TexteStatut;
    // Last: it goes first, stopping the work before what it writes goes.
    std::unique_ptr<Audio::TacheSon> Tache;
};

} // namespace Ligne
} // namespace Zent
