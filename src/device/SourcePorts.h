#pragma once

#include "device/RefusPort.h"
#include "device/RegistrePorts.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

// A serial port found on the machine.
struct PortTrouve {
    std::string Chemin;
    bool Fabricant = false; // served by the maker's USB bridge
};

// The port the user picked last, with a count of the picks so that a
// selector can tell a new pick from one it has already followed.
struct ChoixPort {
    std::string Chemin;
    unsigned Generation = 0;
};

// Where ports are found: sysfs (real, non-virtual ttys; phantom 8250 ports
// dropped; the bridge by its cp210x driver) and ZENTORA_PORTS
// ("path:path=bridge:..."; a path whose file is gone is not listed). None
// when the port list cannot be read at all.
// The source also keeps the user's pick and numbers the ports it finds:
// the main window and the dialogs it opens search the same source, so a
// port picked in one stays chosen in all of them, under the same number.
class SourcePorts {
public:
    virtual ~SourcePorts() = default;
    virtual std::optional<std::vector<PortTrouve>> Ports() = 0;

    void Choisit(const std::string& chemin)
    {
        const std::lock_guard verrou(VerrouChoix);
        Choix.Chemin = chemin;
        ++Choix.Generation;
    }
    ChoixPort ChoixUtilisateur() const
    {
        const std::lock_guard verrou(VerrouChoix);
        return Choix;
    }
    RegistrePorts& Registre() { return Numeros; }
    // What the system says about the user and a port that would not open.
    virtual const SystemeDroits& Droits() const { return SystemeDroitsReel(); }

private:
    // The dialogs search on their worker thread.
    mutable std::mutex VerrouChoix;
    ChoixPort Choix;
    RegistrePorts Numeros;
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
