#pragma once

#include "model/texte/Textes.h"
#include "print/Canvas.h"
#include "ui/core/ligne/DispositionLigne.h"
#include "ui/core/ligne/EchelleLigne.h"

#include <optional>
#include <vector>

namespace Zent::Ligne {

// What changes between two paintings of the same show.
struct EtatDessin {
    // By shot index; shorter than the show means "not selected".
    const std::vector<char>* Selection = nullptr;
    std::optional<Impression::Rect> Bande; // the rubber band
    Langue LangueTextes = Francais;
    char Separateur = ',';
    // By shot index: the shots a rehearsal has fired so far.
    const std::vector<char>* Allumes = nullptr;
};

namespace Couleurs {
inline constexpr std::uint32_t Noir = 0x000000, Gris = 0x909090, GrisClair = 0xDDDDDD, Bleu = 0x1F5FBF,
                                Rouge = 0xCC2020, Orange = 0xE08000, Vert = 0x208040;
inline constexpr std::uint32_t Eclat = 0xFF9A00; // a shot fired during a rehearsal
}

// Draws the timeline on a canvas, the widget's and the exports' alike, in
// two layers: the background (ruler, lane names and lines) depends only on
// the view and the lanes, and is kept by the window between paintings; the
// content (presses, sequence bars, marks, selection) follows the show. Only
// what lies in the visible time range is looked at.
void DessineFond(Impression::Canvas& canvas, const EchelleLigne& echelle, const DispositionLigne& disposition,
                 const EtatDessin& etat);
void DessineContenu(Impression::Canvas& canvas, const EchelleLigne& echelle, const DispositionLigne& disposition,
                    const EtatDessin& etat);

} // namespace Zent::Ligne
