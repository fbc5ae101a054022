#pragma once

#include "ui/core/appareils/ComparaisonEmplacement.h"
#include "ui/core/appareils/ComparaisonListe.h"

#include "print/Canvas.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

// One field check as it is kept: what was compared and what was found.
struct Verification {
    std::time_t Moment = 0;
    std::uint32_t NumSerieConsole = 0;
    std::string Fichier; // the show's file
    std::optional<VerdictEmplacement> UnEmplacement; // a chosen slot
    std::optional<VerdictConsole> Console;          // every programmed slot
    std::optional<VerdictListe> Liste;              // the search list
};

// The check as text lines, for a text file or a printed page: date and time,
// console serial number, slot, file, verdict, differences, search list.
std::vector<std::string> LignesVerification(const Verification& v, Langue langue);

// The same lines printed as one job, titled; false when the job failed
// (nothing of it printed).
bool ImprimeVerification(Impression::Canvas& c, const Verification& v, Langue langue);

// {"verdict": "same"|"differs", "slot": N, "differences": [{"kind", "shot",
// "console", "show"}], ...} (UTF-8).
std::string JsonVerification(const Verification& v);

} // namespace Zent
