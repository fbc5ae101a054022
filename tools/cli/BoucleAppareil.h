#pragma once

#include "VueTerminal.h"

#include "ui/core/appareils/MachineAppareil.h"

#include <functional>

namespace ZentCli {

// The one driver of every device verb. Once the verb pressed the button
// that starts the run, the dialog runs to its end: its ticks at its
// interval, its questions answered through `vue` (the command line's
// flags), the choice it waits for made by `choisit` (false or none: no
// choice can be made), the device given up after `delaiSecondes` without
// an answer (the dialog would retry for ever), a signal taken as the stop
// that asks nothing. The dialog is closed once it ended.
Zent::FinAppareil ConduitAppareil(Zent::MachineAppareil& machine, VueTerminal& vue, double delaiSecondes,
                                  const std::function<bool()>& choisit = {});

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
