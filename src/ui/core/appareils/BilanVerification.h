#pragma once

#include "ui/core/appareils/RapportVerification.h"
#include "ui/core/appareils/RelectureProgramme.h"
#include "ui/core/appareils/TVerificationConsole.h"

#include <ctime>
#include <string>
#include <vector>

namespace Zent {

// The record of a console check that succeeded: the chosen slot or every
// programmed slot compared with the show, the search list when it was read.
Verification BilanVerification(const TVerificationConsole& machine, const Spectacle& show, bool documentModifie,
                               const std::string& fichier, std::time_t moment);

// Whether the console holds the show: the slot (or one of them) is the
// show's and the search list, when read, finds every satellite.
bool VerificationIdentique(const Verification& v);

// A verdict as a dialog shows it: the differences (each slot's verdict
// before its own when every slot was compared), the verdict, the search list's.
struct AffichageVerdict {
    std::vector<std::string> Differences;
    std::string Verdict;
    std::string Liste; // empty when the list was not read
};
AffichageVerdict Affichage(const Verification& v, Langue langue);

// The slot read back into a new show (the machine read one slot).
ProgrammeRelu RelectureDe(const TVerificationConsole& machine);

} // namespace Zent
