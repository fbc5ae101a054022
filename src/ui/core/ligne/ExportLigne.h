#pragma once

#include "model/FeuArtifice.h"
#include "print/Canvas.h"
#include "ui/core/ligne/DispositionLigne.h"
#include "ui/core/ligne/EchelleLigne.h"

#include <vector>

namespace Zent::Ligne {

// The problems of the show's check, by shot, for the timeline.
std::vector<ProblemeTir> ProblemesSpectacle(const Spectacle& show, Langue langue);

// The whole show's timeline without a window: the picture a file gets.
class ExportLigne {
public:
    static constexpr int LargeurDefaut = 1600;
    static constexpr int HauteurParCouloir = 40;

    ExportLigne(const Spectacle& show, int largeur, ModeCouloirs mode, Langue langue, char separateur);

    int Largeur() const { return Echelle.Largeur(); }
    // The ruler, the presses and every lane at its height.
    int Hauteur() const { return Echelle.Hauteur(); }
    const EchelleLigne& Vue() const { return Echelle; }
    const DispositionLigne& Contenu() const { return Disposition; }
    void Dessine(Impression::Canvas& canvas) const;

private:
    DispositionLigne Disposition;
    EchelleLigne Echelle;
    Langue LangueTextes;
    char Separateur;
};

} // namespace Zent::Ligne
