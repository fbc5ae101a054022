#pragma once

#include "device/SourcePorts.h"

#include <string>
#include <vector>

namespace ZentTest {

// The serial ports a test plugs in: none at first.
class PortsBranches : public Zent::SourcePorts {
public:
    std::vector<Zent::PortTrouve> ports;
    std::optional<std::vector<Zent::PortTrouve>> Ports() override { return ports; }
    void Branche(const std::string& chemin, bool pont = true) { ports.push_back({chemin, pont}); }
};

} // namespace ZentTest
