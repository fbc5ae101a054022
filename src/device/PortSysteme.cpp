/*
 * Builds the POSIX port, wrapped in a trace when the environment asks for one.
 */
#include "device/PortSysteme.h"

#include "device/PortPosix.h"
#include "device/PortTrace.h"

namespace Zent {

std::unique_ptr<PortSerie> NouveauPortSysteme() { return TraceSelonEnvironnement(std::make_unique<PortPosix>()); }

} // namespace Zent
