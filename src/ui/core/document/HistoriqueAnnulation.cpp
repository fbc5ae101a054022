#include "ui/core/document/HistoriqueAnnulation.h"

namespace Zent {

void HistoriqueAnnulation::PrendPoint()
{
    if (!Avant)
        Avant = std::make_unique<Spectacle>();
    Avant->Copie(Show);
}

void HistoriqueAnnulation::Restaure(const Spectacle& etat)
{
    Show.Programme.Copie(etat.Programme);
    // The plan goes back with the shots it belongs to; the view stays where the user is.
    const VuePlan vue = Show.Plan.Vue;
    Show.Plan = etat.Plan;
    Show.Plan.Vue = vue;
    if (Show.Satelites.MemesNoms(etat.Satelites))
        Show.Satelites.Copie(etat.Satelites);
}

bool HistoriqueAnnulation::Annule()
{
    if (!Avant)
        return false;
    if (!Apres)
        Apres = std::make_unique<Spectacle>();
    Apres->Copie(Show);
    Restaure(*Avant);
    return true;
}

bool HistoriqueAnnulation::Refait()
{
    if (!Avant || !Apres)
        return false;
    PrendPoint();
    Restaure(*Apres);
    return true;
}

} // namespace Zent
