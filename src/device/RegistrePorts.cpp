/*
 * Numbers paths from 1 upward, one number for each distinct path, and keeps both directions of the
 * mapping under one mutex.
 */
#include "device/RegistrePorts.h"

namespace Zent {

int RegistrePorts::NumeroDe(const std::string& chemin)
{
    const std::lock_guard verrou(Verrou);
    const auto it = Numeros.find(chemin);
    if (it != Numeros.end())
        return it->second;
    // A new path takes the next number; the registry never removes or reuses a number.
    const int numero = Suivant++;
    Numeros[chemin] = numero;
    Chemins[numero] = chemin;
    return numero;
}

std::string RegistrePorts::CheminDe(int numero) const
{
    const std::lock_guard verrou(Verrou);
    const auto it = Chemins.find(numero);
    return it == Chemins.end() ? std::string() : it->second;
}

} // namespace Zent
