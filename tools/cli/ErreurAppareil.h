#pragma once

#include "model/CodesErreur.h"
#include "model/Textes.h"

namespace ZentCli {

// A device error ends a verb the same way everywhere: a readable line in the
// chosen language, then one JSON line {"error": CODE, "step": STEP} for
// scripts, both on stderr; returns the device exit code.
int ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue);
// The same with the dialog's own words for its code (Windows-1252); the
// code's meaning when they are empty.
int ErreurAppareil(Zent::CodeRetour code, int etape, Zent::Langue langue, const std::string& sens);

} // namespace ZentCli
