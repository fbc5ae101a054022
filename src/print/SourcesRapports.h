#pragma once

#include "model/FeuArtifice.h"
#include "print/Rapports.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Zent::Impression {

// What the reports print of a show, taken from the show itself. Each source
// reads the show it was made from: it must not outlive it.

// The time table's titles and shot rows, and what sets the columns' widths:
// the texts the table on screen holds, its entry row (where the next shot is
// typed) included, so that printed columns are as wide as shown ones.
SourceGrille SourceTableauTemps(const CQ52& programme, Langue langue, char separateurDecimal,
                                const std::function<std::string(std::int32_t)>& voieAffichee = {});
// Shot, channel, then the output of each satellite that carries the channel
// (the highest when several do), empty when none does.
SourceGrille SourceSortiesSatelites(const Spectacle& show, Langue langue);
// The press sheet of a show and its plan: each press with its planned time
// on the show's clock, the time since the previous press, its manual shot,
// when that shot fires, its sequence's length and whether the plan sets the
// press or it follows the previous sequence; the show's total length.
SourceFeuilleAppuis SourceAppuis(const Spectacle& show, Langue langue, char separateurDecimal);
// A satellite's output titles, with or without the channel's.
TypeListeTextColone EntetesSortiesSatelite(Langue langue, bool avecVoie);

} // namespace Zent::Impression
