#pragma once

#include "model/CodesErreur.h"
#include "model/texte/Textes.h"
#include "ui/core/appareils/MachineAppareil.h"

#include <optional>
#include <string>

namespace ZentCli {

// Where a run's code comes from: the dialog's own outcome codes (7 wrong
// device, 8 transfer error, ...), or the link (its codes and the system's
// error numbers). The two never share a meaning.
enum class OrigineCode { Dialogue, Liaison };

// How a device verb failed, for the readable line and the JSON line.
struct RapportAppareil {
    Zent::CodeRetour Code = 0;
    int Etape = 0;
    OrigineCode Origine = OrigineCode::Liaison;
    // Aucune: named from the code.
    Zent::IssueAppareil Issue = Zent::IssueAppareil::Aucune;
    std::optional<Zent::EtatEmplacement> Emplacement;
    // The dialog's own words for it (Windows-1252); the outcome's text when empty.
    std::string Sens;
    // The channel-table dialog: its code 2 is the refused software version.
    bool Satelite = false;
};

// A run that ended, as a report: the dialog's end with the origin of its code.
RapportAppareil Rapport(const Zent::FinAppareil& fin, OrigineCode origine, const std::string& sens = {});

// A device error ends a verb the same way everywhere: a readable line in the
// chosen language, then one JSON line for scripts, both on stderr:
// {"error": CODE, "step": STEP, "outcome": NAME[, "slot_state": STATE][, "errno": N]},
// "errno" only when a system call failed. Returns the exit code: 3, or
// 130/143 when a signal interrupted the verb.
int ErreurAppareil(const RapportAppareil& rapport, Zent::Langue langue);
// A link's code at a step (probe and the connection attempts).
int ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue);

// The outcome's name when the dialog did not give one.
Zent::IssueAppareil IssueDuCode(const RapportAppareil& rapport);
// Whether the link's code is the system's error number of a failed call.
bool ErreurSysteme(const RapportAppareil& rapport);

} // namespace ZentCli
