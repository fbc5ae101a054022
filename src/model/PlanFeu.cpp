/*
 * Holds the planned presses in a vector sorted by shot, which TempsAppui and SetTempsAppui search
 * by binary search. Each setter rounds, checks and stores its value, then clears FichierAGarder.
 * RecalePlan rebuilds the presses after the program's structure changes, through one of the
 * correspondence functions.
 */
#include "model/PlanFeu.h"

#include "model/CQ52.h"
#include "model/Temps.h"

#include <algorithm>
#include <cmath>

namespace Zent {

namespace {

// True only for an index inside the program whose shot is manual.
bool ManuelActif(const CQ52& programme, std::int32_t tir)
{
    return tir >= 0 && static_cast<std::uint32_t>(tir) < programme.GetNbTirs() && programme.Tir(tir).Manuel;
}

} // namespace

std::vector<std::int32_t> TirsManuels(const CQ52& programme)
{
    std::vector<std::int32_t> manuels;
    const auto n = static_cast<std::int32_t>(programme.GetNbTirs());
    for (std::int32_t i = 0; i < n; ++i)
        if (programme.Tir(i).Manuel)
            manuels.push_back(i);
    return manuels;
}

std::optional<double> PlanSpectacle::TempsAppui(std::int32_t tir) const
{
    // Shot 0 answers 0 without a search, since it is never listed.
    if (tir == 0)
        return 0.0;
    const auto it = std::lower_bound(Appuis.begin(), Appuis.end(), tir,
                                     [](const AppuiPlan& a, std::int32_t t) { return a.Tir < t; });
    if (it == Appuis.end() || it->Tir != tir)
        return std::nullopt;
    return it->Temps;
}

CodeRetour PlanSpectacle::SetTempsAppui(const CQ52& programme, std::int32_t tir, double temps)
{
    if (!ManuelActif(programme, tir))
        return ErrIndexHorsTable;
    // NaN must be caught before the range test: every comparison with NaN is false, so it would
    // pass.
    if (std::isnan(temps))
        return ErrRetardHorsLimites;
    const double t = ArrondiDixieme(temps);
    if (t < 0.0 || t > TempsAppuiMax)
        return ErrRetardHorsLimites;
    // The show's clock starts with the first press.
    if (tir == 0)
        return t == 0.0 ? Succes : ErrIndexHorsTable;
    // Shot 0 has already returned without being stored. The insert point keeps Appuis sorted with
    // each shot listed once, and a shot already planned gets its time replaced.
    const auto it = std::lower_bound(Appuis.begin(), Appuis.end(), tir,
                                     [](const AppuiPlan& a, std::int32_t x) { return a.Tir < x; });
    if (it != Appuis.end() && it->Tir == tir)
        it->Temps = t;
    else
        Appuis.insert(it, AppuiPlan{tir, t});
    FichierAGarder = false;
    return Succes;
}

void PlanSpectacle::EffaceTempsAppui(std::int32_t tir)
{
    const auto fin = std::remove_if(Appuis.begin(), Appuis.end(), [tir](const AppuiPlan& a) { return a.Tir == tir; });
    // FichierAGarder is cleared only when a press was actually removed.
    if (fin != Appuis.end()) {
        Appuis.erase(fin, Appuis.end());
        FichierAGarder = false;
    }
}

CodeRetour PlanSpectacle::SetEcart(double ecart)
{
    if (std::isnan(ecart))
        return ErrRetardHorsLimites;
    const double e = ArrondiDixieme(ecart);
    if (e < 0.0 || e > EcartMax)
        return ErrRetardHorsLimites;
    Ecart = e;
    FichierAGarder = false;
    return Succes;
}

void PlanSpectacle::SetMusique(const MusiquePlan& musique)
{
    Musique = musique;
    FichierAGarder = false;
}

// Leaves FichierAGarder as it is, unlike the setters.
void PlanSpectacle::AbandonneAppuis()
{
    Appuis.clear();
}

bool PlanSpectacle::ParDefaut() const
{
    // FichierAGarder takes no part in this test.
    return Appuis.empty() && Ecart == EcartDefaut && Musique == MusiquePlan{} && Vue == VuePlan{};
}

void RecalePlan(PlanSpectacle& plan, const CQ52& programmeApres, const CorrespondanceTirs& correspondance)
{
    std::vector<AppuiPlan> recales;
    recales.reserve(plan.Appuis.size());
    for (const AppuiPlan& appui : plan.Appuis) {
        const std::int32_t nouveau = correspondance(appui.Tir);
        // Drops -1 (shot gone) and shot 0, which is never listed, then any shot that is not manual
        // in the new program. For example, with CorrespondanceInsertion(3, 2) a press of shot 4
        // moves to shot 6.
        if (nouveau > 0 && ManuelActif(programmeApres, nouveau))
            recales.push_back({nouveau, appui.Temps});
    }
    // The usual correspondences keep the order; any other is sorted back.
    std::stable_sort(recales.begin(), recales.end(),
                     [](const AppuiPlan& a, const AppuiPlan& b) { return a.Tir < b.Tir; });
    plan.Appuis = std::move(recales);
}

CorrespondanceTirs CorrespondanceInsertion(std::int32_t index, std::int32_t nombre)
{
    return [index, nombre](std::int32_t tir) { return tir <= index ? tir : tir + nombre; };
}

CorrespondanceTirs CorrespondanceSuppression(std::int32_t index)
{
    // For example, with index 3: shot 2 stays, shot 3 gives -1 and shot 5 becomes 4.
    return [index](std::int32_t tir) { return tir < index ? tir : tir == index ? -1 : tir - 1; };
}

CorrespondanceTirs CorrespondanceIdentique()
{
    return [](std::int32_t tir) { return tir; };
}

} // namespace Zent
