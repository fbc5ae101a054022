// Any bytes given to the plan reader end in a plan that fits the program
// (or the default plan, the file kept aside); never a crash or a hang. What
// it read writes and reads again to the same plan.
#include "files/FichierPlan.h"
#include "model/CQ52.h"
#include "model/Temps.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Manual shots 0, 2 and 4, automatic 1, 3 and 5: presses are possible on
// some shots and not on others.
const Zent::CQ52& Programme()
{
    static const Zent::CQ52 programme = [] {
        Zent::CQ52 p;
        for (std::int32_t i = 1; i < 6; ++i)
            p.CreerTirComplet(i, i, i % 2 == 0, false);
        return p;
    }();
    return programme;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    using namespace Zent;
    const CQ52& p = Programme();
    PlanSpectacle plan;
    const Fichier::LecturePlan l =
        Fichier::LitPlanTexte(std::string_view(reinterpret_cast<const char*>(donnees), taille), p, plan);
    if (l == Fichier::LecturePlan::Illisible) {
        PlanSpectacle defaut;
        defaut.FichierAGarder = true;
        if (!(plan == defaut))
            std::abort();
        return 0;
    }
    if (l == Fichier::LecturePlan::AppuisAbandonnes && (!plan.Appuis.empty() || !plan.FichierAGarder))
        std::abort();
    std::int32_t precedent = 0;
    for (const AppuiPlan& a : plan.Appuis) {
        if (a.Tir <= precedent || a.Tir >= 6 || !p.Tir(a.Tir).Manuel || !(a.Temps >= 0.0) ||
            a.Temps > PlanSpectacle::TempsAppuiMax || a.Temps != ArrondiDixieme(a.Temps))
            std::abort();
        precedent = a.Tir;
    }
    PlanSpectacle relu;
    if (Fichier::LitPlanTexte(Fichier::TextePlan(plan, p), p, relu) != Fichier::LecturePlan::Lu)
        std::abort();
    plan.FichierAGarder = false;
    if (!(relu == plan))
        std::abort();
    return 0;
}
