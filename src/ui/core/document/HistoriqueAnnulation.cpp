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
