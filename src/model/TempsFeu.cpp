/*
 * Computes all shot times in a single pass over the program while walking the sorted planned
 * presses beside it. Shot 0 and each manual shot open a sequence, whose press comes from the plan
 * or else from the previous sequence's end plus the gap. Overlaps between sequences are flagged at
 * the end.
 */
#include "model/TempsFeu.h"

#include "model/CQ52.h"
#include "model/FeuArtifice.h"
#include "model/PlanFeu.h"
#include "model/Temps.h"

#include <algorithm>

namespace Zent {

TempsSpectacle::TempsSpectacle(const Spectacle& spectacle)
{
    Calcule(spectacle.Programme, spectacle.Plan);
}

TempsSpectacle::TempsSpectacle(const CQ52& programme, const PlanSpectacle& plan)
{
    Calcule(programme, plan);
}

void TempsSpectacle::Calcule(const CQ52& programme, const PlanSpectacle& plan)
{
    const auto n = static_cast<std::int32_t>(programme.GetNbTirs());
    Temps.assign(static_cast<std::size_t>(n), 0.0);
    SequenceTir.assign(static_cast<std::size_t>(n), 0);
    Seqs.clear();
    DureeTotale = 0.0;

    // The planned presses are in shot order: walk them beside the shots.
    auto appui = plan.Appuis.begin();
    for (std::int32_t i = 0; i < n; ++i) {
        const UnTir& tir = programme.Tir(i);
        // Shot 0 always opens a sequence, manual or not, so Seqs.back() below exists for every
        // shot.
        if (tir.Manuel || i == 0) {
            SequenceTemps seq;
            seq.Premier = seq.Dernier = i;
            // Presses listed for lower shots that open no sequence here are skipped.
            while (appui != plan.Appuis.end() && appui->Tir < i)
                ++appui;
            if (i == 0) {
                seq.Planifie = true;
            } else if (appui != plan.Appuis.end() && appui->Tir == i) {
                seq.Appui = appui->Temps;
                seq.Planifie = true;
            } else {
                // For example, a previous sequence pressed at 10.0 whose last shot has absolute
                // time 4.5 ends at 14.5; with a gap of 2, this press falls at 16.5.
                seq.Appui = ArrondiDixieme(Seqs.back().Fin + plan.Ecart);
            }
            // Fin starts at the press, so a sequence never ends before it starts.
            seq.Fin = seq.Appui;
            Seqs.push_back(seq);
        }
        SequenceTemps& seq = Seqs.back();
        const double t = ArrondiDixieme(seq.Appui + tir.RetardAbsolu);
        Temps[static_cast<std::size_t>(i)] = t;
        SequenceTir[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(Seqs.size()) - 1;
        seq.Dernier = i;
        seq.Fin = std::max(seq.Fin, t);
        DureeTotale = std::max(DureeTotale, t);
    }
    // A sequence overlaps when its last shot fires after the next sequence's press.
    for (std::size_t k = 0; k + 1 < Seqs.size(); ++k)
        Seqs[k].Chevauche = Seqs[k].Fin > Seqs[k + 1].Appui;
}

double TempsSpectacle::TempsTir(std::int32_t index) const
{
    if (index < 0 || index >= NbTirs())
        return 0.0;
    return Temps[static_cast<std::size_t>(index)];
}

std::int32_t TempsSpectacle::SequenceDuTir(std::int32_t index) const
{
    if (index < 0 || index >= NbTirs())
        return -1;
    return SequenceTir[static_cast<std::size_t>(index)];
}

bool TempsSpectacle::Chevauchement() const
{
    return std::any_of(Seqs.begin(), Seqs.end(), [](const SequenceTemps& s) { return s.Chevauche; });
}

} // namespace Zent
