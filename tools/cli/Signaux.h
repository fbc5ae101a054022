#pragma once

#include "model/texte/Textes.h"

namespace ZentCli {

// Ctrl-C and SIGTERM during a device verb: the first ends the verb as
// Cancel does (the running exchange finished, the device disconnected, the
// port closed), the second ends the process at once, saying the device may
// still be connected. Installed for the guard's life.
class GardeSignaux {
public:
    explicit GardeSignaux(Zent::Langue langue);
    ~GardeSignaux();
    GardeSignaux(const GardeSignaux&) = delete;
    GardeSignaux& operator=(const GardeSignaux&) = delete;
};

// The first signal received (SIGINT or SIGTERM), 0 while none.
int SignalRecu();
// The exit status a signal gives: 130 for SIGINT, 143 for SIGTERM.
int SortieSignal(int signal);

} // namespace ZentCli
