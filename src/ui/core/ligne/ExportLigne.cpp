/*
 * Renders a whole show's timeline without a window: the check's findings feed the layout, the
 * scale is sized to hold every lane and zoomed out to the whole show, then the window's own
 * drawing routines paint it.
 */
#include "ui/core/ligne/ExportLigne.h"

#include "files/ControleFeu.h"
#include "model/TempsFeu.h"
#include "ui/core/ligne/DessinLigne.h"
#include "ui/core/ligne/GeometrieLigne.h"

namespace Zent::Ligne {

std::vector<ProblemeTir> ProblemesSpectacle(const Spectacle& show, Langue langue)
{
    std::vector<ProblemeTir> problemes;
    Fichier::OptionsControle options;
    options.SortiesSatelites = true;
    // Findings on the whole show, not on a shot, are left out; anything not an error becomes a
    // warning.
    for (auto& c : Fichier::ControleSpectacle(show, langue, options))
        if (c.Tir != Fichier::Constat::TirSpectacle)
            problemes.push_back({c.Tir, c.Niveau == Fichier::Gravite::Erreur ? Gravite::Erreur : Gravite::Avertissement,
                                 std::move(c.Texte)});
    return problemes;
}

ExportLigne::ExportLigne(const Spectacle& show, int largeur, ModeCouloirs mode, Langue langue, char separateur)
    : Disposition(show, TempsSpectacle(show.Programme, show.Plan), ProblemesSpectacle(show, langue), mode, langue),
      LangueTextes(langue), Separateur(separateur)
{
    const int couloirs = static_cast<int>(Disposition.Couloirs().size());
    // Lanes start at 46 pixels, so 3 lanes give 46 + 3 x 40 = 166; the width and length must be
    // set before Ajuste reads them.
    Echelle.Dimensions(largeur, GeometrieLigne::HautCouloirs + couloirs * HauteurParCouloir);
    Echelle.Duree(Disposition.Duree());
    Echelle.Ajuste();
}

void ExportLigne::Dessine(Impression::Canvas& canvas) const
{
    const EtatDessin etat{nullptr, std::nullopt, LangueTextes, Separateur};
    DessineFond(canvas, Echelle, Disposition, etat);
    DessineContenu(canvas, Echelle, Disposition, etat);
}

} // namespace Zent::Ligne
