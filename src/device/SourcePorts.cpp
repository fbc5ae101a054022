/*
 * Lists the serial ports a device may be on, from two places in turn: the tty class under the
 * sysfs root Racine, then the colon-separated list in the environment variable named Variable. A
 * legacy 8250 port is probed through its kernel serial info before it is listed. Each entry
 * carries its /dev path and whether it is the maker's bridge. This implementation returns a list,
 * possibly empty, in every case.
 */
#include "device/SourcePorts.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Zent {

namespace {

namespace fs = std::filesystem;

// A legacy 8250 port that answers with an unknown UART is not really there.
bool Port8250Present(const std::string& chemin)
{
    // Non-blocking so that opening a line with no carrier cannot hang the probe; O_NOCTTY keeps
    // the port from becoming the process's controlling terminal.
    const int fd = ::open(chemin.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct infos{};
    // A failed ioctl counts as absent too, and the descriptor is closed either way.
    const bool present = ::ioctl(fd, TIOCGSERIAL, &infos) == 0 && infos.type != PORT_UNKNOWN;
    ::close(fd);
    return present;
}

} // namespace

std::optional<std::vector<PortTrouve>> SourcePortsSysteme::Ports()
{
    std::vector<PortTrouve> ports;
    std::error_code ec;
    const fs::path classe = fs::path(Racine) / "class" / "tty";
    if (fs::exists(classe, ec)) {
        for (const auto& entree : fs::directory_iterator(classe, ec)) {
            const fs::path appareil = entree.path() / "device";
            if (!fs::exists(appareil, ec))
                continue;
            const std::string cible = fs::canonical(appareil, ec).string();
            if (ec || cible.find("/virtual/") != std::string::npos)
                continue;
            // If the driver link cannot be resolved the name is empty, so the port is listed and
            // not flagged as the bridge.
            const std::string pilote = fs::canonical(appareil / "driver", ec).filename().string();
            const std::string chemin = "/dev/" + entree.path().filename().string();
            if (pilote == "serial8250" && !Port8250Present(chemin))
                continue;
            ports.push_back({chemin, pilote == "cp210x"});
        }
    }
    if (const char* liste = std::getenv(Variable.c_str()); liste && *liste) {
        std::string texte = liste;
        // Example: "/dev/ttyS0::/tmp/sim=bridge" gives "/dev/ttyS0", an empty piece that is
        // skipped, then "/tmp/sim" as the bridge; after the last piece debut passes size() and the
        // loop ends.
        for (std::size_t debut = 0; debut <= texte.size();) {
            const std::size_t fin = std::min(texte.find(':', debut), texte.size());
            std::string morceau = texte.substr(debut, fin - debut);
            debut = fin + 1;
            if (morceau.empty())
                continue;
            // Longer than 7 so that "=bridge" alone never leaves an empty path.
            const bool pont = morceau.size() > 7 && morceau.compare(morceau.size() - 7, 7, "=bridge") == 0;
            if (pont)
                morceau.resize(morceau.size() - 7);
            // A bridge pulled out (or a simulator's link removed) is no port.
            if (fs::exists(morceau, ec))
                ports.push_back({morceau, pont});
        }
    }
    return ports;
}

} // namespace Zent
