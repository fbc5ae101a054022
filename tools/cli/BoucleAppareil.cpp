#include "BoucleAppareil.h"
#include "PortDonne.h"

#include <charconv>
#include <chrono>
#include <thread>

namespace ZentCli {

std::optional<double> Secondes(const std::string& texte)
{
    double v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || !(v > 0) || v > 86400)
        return std::nullopt;
    return v;
}

long long MaintenantMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TourneMinuterie(Zent::MachineAppareil& machine, const std::function<bool()>& arret)
{
    auto prochain = std::chrono::steady_clock::now();
    while (machine.MinuterieActive() && !arret()) {
        prochain += std::chrono::milliseconds(machine.Intervalle());
        std::this_thread::sleep_until(prochain);
        machine.Tick();
        prochain = std::max(prochain, std::chrono::steady_clock::now() - std::chrono::milliseconds(machine.Intervalle()));
    }
}

} // namespace ZentCli
