#pragma once

#include "model/texte/Textes.h"
#include "ui/core/document/HistoriqueAnnulation.h"

#include <string>

namespace Zent {

// Every kind of edit the document records as an undo step.
enum class GenreEtape {
    Voie, Type, Retard, RetardAbsolu, Description, AjoutTir, InsertionTir, SuppressionTir, VoieSecours, Rafale
};

// The step's name (Windows-1252, as every text of the logic) with its number: a shot, a key F5 to F8, or a salvo's size.
NomEtape NommeEtape(GenreEtape genre, int nombre);

// The tip of the Edit menu's Undo or Redo ("Défaire : retard du tir 12"),
// or the command's own tip when there is no step.
std::string BulleAnnulation(bool refaire, const NomEtape& nom, Langue langue);

} // namespace Zent
