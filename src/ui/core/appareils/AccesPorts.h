#pragma once

#include "device/Horloge.h"
#include "device/PortSerie.h"
#include "device/SourcePorts.h"

#include <functional>
#include <memory>

namespace Zent {

// Where a device dialog gets its ports: the machine's list, a new port
// object for each device object, and the clock of the link.
struct AccesPorts {
    SourcePorts& Source;
    Horloge& LHorloge;
    std::function<std::unique_ptr<PortSerie>()> NouveauPort;
};

} // namespace Zent
