#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ZentFuzz {

// One run of a device dialog decoded from `donnees`: which dialog and its
// choices, the device's faults, the user's answers and the tick at which a
// stop is pressed. The run goes against the shared device model on the fake
// clock to its final event, then the window is closed. Returns an empty
// text when every rule held, else what broke (the fuzz target aborts on it).
std::string JoueAppareil(const std::uint8_t* donnees, std::size_t taille);

// The most ticks a run may take before it counts as a hang.
inline constexpr long BudgetTours = 20000;

} // namespace ZentFuzz
