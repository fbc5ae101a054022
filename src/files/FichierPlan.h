#pragma once

#include "files/EcritureSure.h"
#include "model/PlanFeu.h"
#include "model/texte/Textes.h"

#include <string>
#include <string_view>

namespace Zent {
class CQ52;
}

namespace Zent::Fichier {

// The plan of "feu.tir" is "feu.tir.plan"; the plan of its backup
// "feu.Bak" is "feu.Bak.plan", so that each program file has its own.
std::string NomFichierPlan(const std::string& cheminProgramme);

enum class LecturePlan {
    Absent,           // no plan file: the default plan
    Lu,               // the plan fits the program
    Illisible,        // not a plan this version reads: ignored, the default plan
    AppuisAbandonnes, // the manual shots differ: press times dropped, the rest kept
};

// What to tell the user after a plan was read (Windows-1252), empty when
// there is nothing to say.
std::string TexteLecturePlan(LecturePlan lecture, const std::string& cheminProgramme, Langue langue);

// Reads a plan from its text against the program it belongs to. `plan` is
// always usable afterwards: the one read, or the default plan. A file that
// is not read, or whose press times are dropped, is marked FichierAGarder.
LecturePlan LitPlanTexte(std::string_view texte, const CQ52& programme, PlanSpectacle& plan);
// The same from the plan file of `cheminProgramme`.
LecturePlan LitPlan(const std::string& cheminProgramme, const CQ52& programme, PlanSpectacle& plan);

// The plan as the file holds it, with the manual shots of `programme` it is made for.
std::string TextePlan(const PlanSpectacle& plan, const CQ52& programme);

// Saves the plan of `cheminProgramme`, atomically, the previous plan kept
// as the plan of the program's backup. A default plan is not written (a
// previous plan file becomes the backup, so that it is not read again with
// a program it was not made for); a plan marked FichierAGarder leaves the
// file as it is. False when the file could not be written.
bool EcritPlan(const std::string& cheminProgramme, const PlanSpectacle& plan, const CQ52& programme,
               const AvantEtape& avant = {});

} // namespace Zent::Fichier
