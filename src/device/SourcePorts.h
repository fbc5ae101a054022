#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zent {

// A serial port found on the machine.
struct PortTrouve {
    std::string Chemin;
    bool Fabricant = false; // served by the maker's USB bridge
};

// Where ports are found: sysfs (real, non-virtual ttys; phantom 8250 ports
// dropped; the bridge by its cp210x driver) and ZENTORA_PORTS
// ("path:path=bridge:..."). None when the port list cannot be read at all.
class SourcePorts {
public:
    virtual ~SourcePorts() = default;
    virtual std::optional<std::vector<PortTrouve>> Ports() = 0;
};

// One port given by its path (a command line's --port, a simulator's
// pseudo-terminal), taken as the maker's bridge.
class SourcePortUnique : public SourcePorts {
public:
    explicit SourcePortUnique(std::string chemin) : Chemin(std::move(chemin)) {}
    std::optional<std::vector<PortTrouve>> Ports() override { return std::vector<PortTrouve>{{Chemin, true}}; }

private:
    std::string Chemin;
};

class SourcePortsSysteme : public SourcePorts {
public:
    explicit SourcePortsSysteme(std::string racineSys = "/sys", std::string variable = "ZENTORA_PORTS")
        : Racine(std::move(racineSys)), Variable(std::move(variable))
    {
    }
    std::optional<std::vector<PortTrouve>> Ports() override;

private:
    std::string Racine;
    std::string Variable;
};

} // namespace Zent
