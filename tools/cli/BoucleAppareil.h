#pragma once

#include "ui/core/MachineAppareil.h"

#include <functional>

namespace ZentCli {

// The dialog's timer without a window: ticks at the dialog's interval (a
// tick that ran longer than the interval is followed at once, as a window
// timer would) while the timer runs and `arret` is false.
void TourneMinuterie(Zent::MachineAppareil& machine, const std::function<bool()>& arret);

// Milliseconds on the steady clock.
long long MaintenantMs();

} // namespace ZentCli
