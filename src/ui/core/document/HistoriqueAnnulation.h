#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Zent {

// The name of an undo step in both languages ("retard du tir 12" / "delay
// of shot 12"), shown after "Défaire :" / "Undo:" in the Edit menu's tips.
struct NomEtape {
    std::string Fr, En;
    const std::string& Selon(Langue langue) const { return langue == Anglais ? En : Fr; }
    bool Vide() const { return Fr.empty() && En.empty(); }
};

// The two choices of the document window that go back and forth with the
// show (item 0 selected in the creation-mode and priority groups).
struct ChoixAnnulation {
    bool Creation0 = false;
    bool Priorite0 = false;
};

// Undo and redo of a show over a history of named steps, each a pair of
// whole-show snapshots (before the edit, and after it once undone). Going
// back gives back the program, its plan (but its view) and the satellites'
// outputs; the header texts
// are not undoable edits and stay as typed. Satellites are copied in place,
// so the views that show them keep valid objects; a satellite added or
// removed since the snapshot leaves the satellites as they are.
class HistoriqueAnnulation {
public:
    // Past this many steps the oldest goes: memory stays bounded.
    static constexpr std::size_t NbEtapesMax = 100;

    explicit HistoriqueAnnulation(Spectacle& spectacle) : Show(spectacle) {}

    // The show as it is now becomes the state that undo gives back, as a new
    // step named `nom`; the steps that could be redone are dropped. With a
    // non-zero `fusion` equal to the last step's, and nothing undone since,
    // the last step takes the edit instead (one drag is one step) and only
    // its name changes.
    void PrendPoint(const NomEtape& nom = {}, ChoixAnnulation choix = {}, int fusion = 0);
    // The next point with the same fusion key starts a step of its own.
    void CloreFusion();
    // The choices that go back with the last step taken.
    void NoteChoix(ChoixAnnulation choix);
    // Names the last step again (a salvo knows its size once generated).
    void Renomme(const NomEtape& nom);
    // Drops the last step, taken for an edit that did not happen; the show is
    // left as it is.
    void RetireDernier();

    bool AnnulationPossible() const { return Index > 0; }
    bool RetablissementPossible() const { return Index < Etapes.size(); }
    // False when there is nothing to go back or forward to. `choix` holds
    // the choices of now on the way in and those to give back on the way out.
    bool Annule(ChoixAnnulation* choix = nullptr);
    bool Refait(ChoixAnnulation* choix = nullptr);

    // Names of the step that undo and redo would take; empty when none.
    NomEtape NomAnnulation() const;
    NomEtape NomRetablissement() const;
    std::size_t NbEtapes() const { return Etapes.size(); }
    // Steps that undo can still go back.
    std::size_t NbAnnulables() const { return Index; }

private:
    struct Etat {
        std::unique_ptr<Spectacle> Show;
        ChoixAnnulation Choix;
    };
    struct Etape {
        NomEtape Nom;
        int Fusion = 0;
        Etat Avant, Apres;
    };
    void Restaure(const Spectacle& etat);
    static void Saisit(Etat& etat, const Spectacle& show, ChoixAnnulation choix);

    Spectacle& Show;
    std::vector<Etape> Etapes;
    // Steps done: undo takes step Index - 1, redo step Index.
    std::size_t Index = 0;
    // Snapshots of dropped steps, kept to be filled again without allocating.
    std::vector<std::unique_ptr<Spectacle>> Reserve;
};

} // namespace Zent
