#pragma once

#include "device/SourcePorts.h"

#include <optional>
#include <string>

namespace ZentCli {

// The one port given on the command line, taken as the maker's bridge.
class PortDonne : public Zent::SourcePorts {
public:
    explicit PortDonne(std::string chemin) : Chemin(std::move(chemin)) {}
    std::optional<std::vector<Zent::PortTrouve>> Ports() override { return std::vector<Zent::PortTrouve>{{Chemin, true}}; }

private:
    std::string Chemin;
};

// A positive number of seconds (--timeout), at most a day.
std::optional<double> Secondes(const std::string& texte);

} // namespace ZentCli
