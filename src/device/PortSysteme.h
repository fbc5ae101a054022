#pragma once

#include "device/PortSerie.h"

#include <memory>

namespace Zent {

// The machine's serial port for a device link: POSIX, traced when
// ZENTORA_TRACE names a file.
std::unique_ptr<PortSerie> NouveauPortSysteme();

} // namespace Zent
