#pragma once

#include "VueTerminal.h"

#include "ui/core/appareils/TDlgTransferProg.h"

#include <string>

namespace ZentCli {

// Presses Connect and runs the transfer dialog to its end: the slot
// `emplacement` chosen when it asks (uploads), its questions answered
// through `vue`, connection attempts given up after `delaiSecondes` (the
// dialog would retry for ever; the end then carries the link's last code at
// step 1); a signal stops it as Cancel does.
Zent::FinAppareil ConduitTransfert(Zent::TDlgTransferProg& dialogue, VueTerminal& vue, double delaiSecondes,
                                   int emplacement = -1);

// How a verb ends with the transfer dialog's end: 0, 3 with the error, or
// the signal's status.
int SortieTransfert(const Zent::FinAppareil& fin, Zent::Langue langue);

} // namespace ZentCli
