#pragma once

#include "device/SourcePorts.h"

#include <optional>
#include <string>

namespace ZentCli {

using PortDonne = Zent::SourcePortUnique;

// A positive number of seconds (--timeout), at most a day.
std::optional<double> Secondes(const std::string& texte);

} // namespace ZentCli
