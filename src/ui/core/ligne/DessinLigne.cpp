/*
 * Paints the timeline from a scale (time to x), a layout (lanes, sequences, marks) and a
 * per-painting state. DessineFond lays down the ruler ticks and grid lines, the total length and
 * the lane names. DessineContenu draws the sequence bars and press markers under the ruler, then
 * each lane's marks with their channel numbers and problem flags, then the rubber band. Both set
 * the font first and end with black ink. The content pass widens the searched time range by
 * GeometrieLigne::Prise pixels' worth on each side.
 */
#include "ui/core/ligne/DessinLigne.h"

#include "model/Temps.h"
#include "ui/core/ligne/GeometrieLigne.h"
#include "ui/core/ligne/TextesLigne.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zent::Ligne {

namespace {

constexpr int TaillePolice = 8;

int Px(double x) { return static_cast<int>(std::lround(x)); }

GeometrieLigne Geometrie(const EchelleLigne& echelle, const DispositionLigne& disposition)
{
    // Geometry depends only on the height and the number of lanes.
    return {echelle.Hauteur(), disposition.Couloirs().size()};
}

bool Selectionne(const EtatDessin& etat, std::int32_t tir)
{
    // A null vector or an index past its end counts as not selected; a negative tir cast to size_t
    // is past the end too.
    return etat.Selection && static_cast<std::size_t>(tir) < etat.Selection->size() && (*etat.Selection)[static_cast<std::size_t>(tir)];
}

bool Allume(const EtatDessin& etat, std::int32_t tir)
{
    // Same rule as Selectionne, for the shots a rehearsal has fired.
    return etat.Allumes && static_cast<std::size_t>(tir) < etat.Allumes->size() && (*etat.Allumes)[static_cast<std::size_t>(tir)];
}

} // namespace

void DessineFond(Impression::Canvas& canvas, const EchelleLigne& echelle, const DispositionLigne& disposition,
                 const EtatDessin& etat)
{
    const GeometrieLigne g = Geometrie(echelle, disposition);
    const int gauche = echelle.GaucheTrace();
    const int droite = echelle.Largeur();
    const Impression::Rect tout{0, 0, droite, echelle.Hauteur()};
    canvas.Police(TaillePolice, false, false);

    // Ruler: ticks on round steps, the time of each, the total length. The
    // step leaves room for the widest label in view, tenths included.
    canvas.Couleur(Couleurs::Noir);
    canvas.Trait(gauche, GeometrieLigne::HautRegle - 1, droite, GeometrieLigne::HautRegle - 1, 1);
    std::string modele = TexteTempsRegle(echelle.Fin(), etat.Separateur);
    // A model with no decimal mark gets one and a digit appended, so the step leaves room for
    // labels with tenths.
    if (modele.find(etat.Separateur) == std::string::npos)
        modele += std::string(1, etat.Separateur) + "0";
    // The step is asked for at least 80 pixels, or for the model's width plus 12 if that is wider.
    const double pas = echelle.PasRegle(std::max(80, canvas.Mesure(modele).Cx + 12));
    const Impression::Rect regle{gauche, 0, droite, GeometrieLigne::HautRegle};
    // Counting starts at the step at or before the first visible time; ticks falling left of the
    // trace are skipped.
    for (double n = std::floor(echelle.Debut() / pas); n * pas <= echelle.Fin(); n += 1) {
        const double t = n * pas;
        const int x = Px(echelle.X(t));
        if (x < gauche)
            continue;
        canvas.Couleur(Couleurs::Noir);
        canvas.Trait(x, GeometrieLigne::HautRegle - 6, x, GeometrieLigne::HautRegle - 1, 1);
        // A label the right edge would cut is left to the tick alone.
        const std::string etiquette = TexteTempsRegle(t, etat.Separateur);
        if (x + 2 + canvas.Mesure(etiquette).Cx <= droite)
            canvas.Texte(x + 2, 2, regle, etiquette);
        canvas.Couleur(Couleurs::GrisClair);
        // A light grey line runs down through the lanes at each tick.
        canvas.Trait(x, GeometrieLigne::HautCouloirs, x, echelle.Hauteur(), 1);
    }
    // A long show's length takes a smaller font rather than lose its end.
    canvas.Couleur(Couleurs::Noir);
    const std::string duree =
        Formate(TexteDuree.Selon(etat.LangueTextes), {TexteTempsRegle(disposition.Duree(), etat.Separateur)});
    // Shrinks one point at a time, down to 5, while the text is wider than the left column less 4:
    // from 8 it can go to 7, 6, then 5.
    for (int taille = TaillePolice; taille > 5 && canvas.Mesure(duree).Cx > gauche - 4; --taille)
        canvas.Police(taille - 1, false, false);
    canvas.Texte(2, 2, {0, 0, gauche - 2, GeometrieLigne::HautRegle}, duree);
    // Back to the normal size for the lane names.
    canvas.Police(TaillePolice, false, false);

    // Lanes: a line above each, its name in the left column.
    for (std::size_t c = 0; c < disposition.Couloirs().size(); ++c) {
        const int haut = g.HautCouloir(c);
        canvas.Couleur(Couleurs::Gris);
        canvas.Trait(0, haut, droite, haut, 1);
        canvas.Couleur(Couleurs::Noir);
        canvas.Texte(2, haut + 2, {0, haut, gauche - 2, haut + g.HauteurCouloir()}, disposition.Couloirs()[c].Nom);
    }
    canvas.Couleur(Couleurs::Gris);
    // Vertical line between the name column and the trace.
    canvas.Trait(gauche - 1, 0, gauche - 1, tout.Bas, 1);
}

void DessineContenu(Impression::Canvas& canvas, const EchelleLigne& echelle, const DispositionLigne& disposition,
                    const EtatDessin& etat)
{
    const GeometrieLigne g = Geometrie(echelle, disposition);
    const int gauche = echelle.GaucheTrace();
    const int droite = echelle.Largeur() - 1;
    // Prise pixels converted to seconds, so items just outside the view are still fetched.
    const double marge = GeometrieLigne::Prise * echelle.SecondesParPixel();
    const double t0 = echelle.Debut() - marge, t1 = echelle.Fin() + marge;
    // Clamps an x to the trace, so bars running past either side are cut at its edges.
    auto borne = [&](double x) { return std::clamp(Px(x), gauche, droite); };
    canvas.Police(TaillePolice, false, false);

    // Sequence bars from the press to the last shot, the press a marker of
    // its own; the part past the next press is the overlap.
    const int yBarre = GeometrieLigne::HautRegle + GeometrieLigne::HautAppuis / 2 + 3;
    const auto [s0, s1] = disposition.SequencesEntre(t0, t1);
    const auto& sequences = disposition.Sequences();
    for (std::size_t k = s0; k < s1; ++k) {
        const auto& s = sequences[k];
        // A sequence wholly outside the widened window is skipped.
        if (s.Fin < t0 || s.Appui > t1)
            continue;
        canvas.Couleur(Couleurs::Vert);
        canvas.Trait(borne(echelle.X(s.Appui)), yBarre, borne(echelle.X(s.Fin)), yBarre, 4);
        // The red overlap runs from the next sequence's press to this one's end, over the green.
        if (s.Chevauche && k + 1 < sequences.size()) {
            canvas.Couleur(Couleurs::Rouge);
            canvas.Trait(borne(echelle.X(sequences[k + 1].Appui)), yBarre, borne(echelle.X(s.Fin)), yBarre, 4);
        }
        const int x = Px(echelle.X(s.Appui));
        // A press off screen keeps its bar but gets no marker or label.
        if (x < gauche || x > droite)
            continue;
        const bool choisi = Selectionne(etat, s.Premier);
        // Selected presses are blue, planned ones black, and others grey, with the unplanned text
        // after the shot number.
        canvas.Couleur(choisi ? Couleurs::Bleu : s.Planifie ? Couleurs::Noir : Couleurs::Gris);
        canvas.Trait(x, GeometrieLigne::HautRegle + 1, x, GeometrieLigne::HautCouloirs - 2, choisi ? 4 : 3);
        const Impression::Rect cadre{x + 3, GeometrieLigne::HautRegle, droite, yBarre - 2};
        canvas.Texte(x + 4, GeometrieLigne::HautRegle, cadre,
                     s.Planifie ? std::to_string(s.Premier) : std::to_string(s.Premier) + " " + AppuiNonPlanifie.Selon(etat.LangueTextes));
    }

    // Marks with their channel; a channel is written where the previous one
    // of the lane leaves room.
    const int largeurTexte = canvas.Mesure("000").Cx + 3;
    for (std::size_t c = 0; c < disposition.Couloirs().size(); ++c) {
        const int haut = g.HautCouloir(c) + 2;
        const int bas = haut + g.HauteurCouloir() - 4;
        // Lanes under 26 pixels high get no channel text, and their marks start at the lane top
        // instead of 11 pixels lower.
        const bool avecTexte = g.HauteurCouloir() >= 26;
        // Per lane: a channel is written only when its mark's x is at least the previous label's x
        // plus largeurTexte (three digits' width plus 3).
        int libreApres = gauche;
        for (const Marque& m : disposition.MarquesEntre(c, t0, t1)) {
            const int x = Px(echelle.X(m.Instant));
            if (x < gauche || x > droite)
                continue;
            const bool choisi = Selectionne(etat, m.Tir);
            const bool allume = Allume(etat, m.Tir);
            const Gravite niveau = disposition.NiveauProbleme(m.Tir);
            canvas.Couleur(choisi ? Couleurs::Bleu : allume ? Couleurs::Eclat : Couleurs::Noir);
            // Selected, fired or manual marks are 3 wide; others are 1 wide.
            canvas.Trait(x, haut + (avecTexte ? 11 : 0), x, bas, choisi || allume || m.Manuel ? 3 : 1);
            if (allume) {
                // A burst on top of a fired shot, seen even when selected.
                canvas.Couleur(Couleurs::Eclat);
                canvas.Trait(x - 4, haut + (avecTexte ? 11 : 0), x + 4, haut + (avecTexte ? 11 : 0), 3);
            }
            // A problem adds a short bar at the foot of the mark: red for an error, orange for any
            // other level.
            if (niveau != Gravite::Aucune) {
                canvas.Couleur(niveau == Gravite::Erreur ? Couleurs::Rouge : Couleurs::Orange);
                canvas.Trait(x - 3, bas, x + 3, bas, 3);
            }
            if (avecTexte && x >= libreApres) {
                canvas.Couleur(choisi ? Couleurs::Bleu : Couleurs::Noir);
                canvas.Texte(x - 2, haut - 1, {x - 2, haut - 1, droite, haut + 11}, std::to_string(m.Voie));
                libreApres = x + largeurTexte;
            }
        }
    }

    // The rubber band is drawn last, over everything, as four blue lines.
    if (etat.Bande) {
        const auto& b = *etat.Bande;
        canvas.Couleur(Couleurs::Bleu);
        canvas.Trait(b.Gauche, b.Haut, b.Droite, b.Haut, 1);
        canvas.Trait(b.Droite, b.Haut, b.Droite, b.Bas, 1);
        canvas.Trait(b.Droite, b.Bas, b.Gauche, b.Bas, 1);
        canvas.Trait(b.Gauche, b.Bas, b.Gauche, b.Haut, 1);
    }
    canvas.Couleur(Couleurs::Noir);
}

} // namespace Zent::Ligne
