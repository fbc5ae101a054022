/*
 * Undo and redo for one show, kept as a vector of steps with an Index that splits undoable steps
 * from redoable ones. PrendPoint snapshots the show before an edit. Annule snapshots it after the
 * edit and restores the before state. Refait does the reverse. Snapshots of dropped steps go to
 * Reserve and are reused, so a history in steady use copies into existing shows instead of
 * allocating new ones.
 */
#include "ui/core/document/HistoriqueAnnulation.h"

namespace Zent {

void HistoriqueAnnulation::Saisit(Etat& etat, const Spectacle& show, ChoixAnnulation choix)
{
    // A snapshot is allocated only when its slot is empty; otherwise the existing Spectacle is
    // overwritten in place.
    if (!etat.Show)
        etat.Show = std::make_unique<Spectacle>();
    etat.Show->Copie(show);
    etat.Choix = choix;
}

void HistoriqueAnnulation::PrendPoint(const NomEtape& nom, ChoixAnnulation choix, int fusion)
{
    const bool rienAnnule = Index == Etapes.size();
    // A drag keeps merging only while its key matches and nothing has been undone. The step keeps
    // the before-snapshot from the drag's first point, and only its name follows.
    if (fusion != 0 && rienAnnule && !Etapes.empty() && Etapes.back().Fusion == fusion) {
        Etapes.back().Nom = nom;
        return;
    }
    // A new edit after undoing: what could be redone is gone.
    while (Etapes.size() > Index) {
        // The redoable steps' snapshots are kept in Reserve to be filled again later.
        for (Etat* e : {&Etapes.back().Avant, &Etapes.back().Apres})
            if (e->Show)
                Reserve.push_back(std::move(e->Show));
        Etapes.pop_back();
    }
    Etape etape;
    // At 100 steps the oldest is erased from the front, and its two snapshots are carried into the
    // new step.
    if (Etapes.size() >= NbEtapesMax) {
        // The oldest step's snapshots are reused: a full history allocates nothing more.
        etape.Avant.Show = std::move(Etapes.front().Avant.Show);
        etape.Apres.Show = std::move(Etapes.front().Apres.Show);
        Etapes.erase(Etapes.begin());
    }
    // The after-snapshot is left empty here. Annule fills it the first time this step is undone.
    if (!etape.Avant.Show && !Reserve.empty()) {
        etape.Avant.Show = std::move(Reserve.back());
        Reserve.pop_back();
    }
    etape.Nom = nom;
    etape.Fusion = fusion;
    Saisit(etape.Avant, Show, choix);
    Etapes.push_back(std::move(etape));
    // The new step is always the last one, and nothing remains to redo.
    Index = Etapes.size();
}

void HistoriqueAnnulation::CloreFusion()
{
    // Zeroing the key means a later PrendPoint with any non-zero key cannot match.
    if (!Etapes.empty())
        Etapes.back().Fusion = 0;
}

void HistoriqueAnnulation::NoteChoix(ChoixAnnulation choix)
{
    // With no step taken there is nothing to attach the choices to, and the call does nothing.
    if (Index > 0)
        Etapes[Index - 1].Avant.Choix = choix;
}

void HistoriqueAnnulation::Renomme(const NomEtape& nom)
{
    if (Index > 0)
        Etapes[Index - 1].Nom = nom;
}

void HistoriqueAnnulation::RetireDernier()
{
    // Only the last step can be dropped, and only when it is the one undo would take: after an
    // undo the call does nothing.
    if (Index == 0 || Index != Etapes.size())
        return;
    for (Etat* e : {&Etapes.back().Avant, &Etapes.back().Apres})
        if (e->Show)
            Reserve.push_back(std::move(e->Show));
    Etapes.pop_back();
    Index = Etapes.size();
}

void HistoriqueAnnulation::Restaure(const Spectacle& etat)
{
    // The header texts in the show are not touched.
    Show.Programme.Copie(etat.Programme);
    // The plan goes back with the shots it belongs to; the view stays where the user is.
    const VuePlan vue = Show.Plan.Vue;
    Show.Plan = etat.Plan;
    Show.Plan.Vue = vue;
    // Satellites are restored only when both lists hold the same names. Otherwise the current ones
    // stay as they are.
    if (Show.Satelites.MemesNoms(etat.Satelites))
        Show.Satelites.Copie(etat.Satelites);
}

bool HistoriqueAnnulation::Annule(ChoixAnnulation* choix)
{
    if (Index == 0)
        return false;
    Etape& etape = Etapes[Index - 1];
    // The show as it is now becomes the state that redo returns to. With no choix given, empty
    // choices are stored.
    Saisit(etape.Apres, Show, choix ? *choix : ChoixAnnulation{});
    // Zeroing the key stops a later edit with the same fusion key from merging into this step once
    // it is redone.
    etape.Fusion = 0;
    Restaure(*etape.Avant.Show);
    if (choix)
        *choix = etape.Avant.Choix;
    --Index;
    return true;
}

bool HistoriqueAnnulation::Refait(ChoixAnnulation* choix)
{
    if (Index == Etapes.size())
        return false;
    Etape& etape = Etapes[Index];
    // What undo gives back is the show as it is now, as when the edit was made.
    Saisit(etape.Avant, Show, choix ? *choix : etape.Avant.Choix);
    Restaure(*etape.Apres.Show);
    if (choix)
        *choix = etape.Apres.Choix;
    ++Index;
    return true;
}

NomEtape HistoriqueAnnulation::NomAnnulation() const { return Index > 0 ? Etapes[Index - 1].Nom : NomEtape{}; }

NomEtape HistoriqueAnnulation::NomRetablissement() const
{
    return Index < Etapes.size() ? Etapes[Index].Nom : NomEtape{};
}

} // namespace Zent
