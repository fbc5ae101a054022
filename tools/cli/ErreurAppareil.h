#pragma once

#include "model/CodesErreur.h"
#include "model/texte/Textes.h"
#include "ui/core/appareils/MachineAppareil.h"

namespace ZentCli {

// A device error ends a verb the same way everywhere: a readable line in the
// chosen language, then one JSON line for scripts, both on stderr:
// {"error": CODE, "step": STEP, "outcome": NAME[, "slot_state": STATE][, "errno": N]},
// "errno" only when a system call failed. Returns the exit code: 3, or
// 130/143 when a signal interrupted the verb.
int ErreurAppareil(const Zent::FinAppareil& fin, Zent::Langue langue);
// A link's code at a step (probe).
int ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue);
// How a verb ends with its dialog's end: 0, or ErreurAppareil's.
int SortieFin(const Zent::FinAppareil& fin, Zent::Langue langue);

} // namespace ZentCli
