#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Zent {

// Stable port numbers for device paths, for the life of the registry (one
// per port source): the link and the dialogs keep working with numbers, as
// with COM ports.
class RegistrePorts {
public:
    // The number of a path, given on first sight.
    int NumeroDe(const std::string& chemin);
    // The path of a number; empty when unknown.
    std::string CheminDe(int numero) const;

private:
    // The device dialogs search ports on their worker thread.
    mutable std::mutex Verrou;
    std::map<std::string, int> Numeros;
    std::map<int, std::string> Chemins;
    int Suivant = 1;
};

} // namespace Zent
