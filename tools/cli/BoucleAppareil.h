#pragma once

#include "VueTerminal.h"

#include "ui/core/appareils/MachineAppareil.h"

#include <functional>

namespace ZentCli {

// The dialog's timer without a window: ticks at the dialog's interval (a
// tick that ran longer than the interval is followed at once, as a window
// timer would) while the timer runs and `arret` is false. A question a step
// leaves pending is answered through `vue` (the command line's flags) before
// the next tick. A signal ends the loop after the running tick.
void TourneMinuterie(Zent::MachineAppareil& machine, VueTerminal& vue, const std::function<bool()>& arret);

// After a signal: the stop that asks nothing (the device disconnected, its
// port closed) and the end that says what the device now holds.
Zent::FinAppareil Interrompt(Zent::MachineAppareil& machine);

// Milliseconds on the steady clock.
long long MaintenantMs();

} // namespace ZentCli
