/*
 * Wraps another port and passes every call through to it. Writes that succeed and bytes received
 * are logged to a file with the wall-clock time and the path given to Ouvre.
 * TraceSelonEnvironnement adds the wrapper only when ZENTORA_TRACE names a file that can be
 * opened.
 */
#include "device/PortTrace.h"

#include <cstdlib>
#include <ctime>

namespace Zent {

std::int64_t MillisecondesMur()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    // For example, tv_sec 2 with tv_nsec 345678901 gives 2345.
    return static_cast<std::int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

PortTrace::PortTrace(std::unique_ptr<PortSerie> interieur, std::FILE* fichier, std::function<std::int64_t()> maintenant)
    : Interieur(std::move(interieur)), Fichier(fichier), Maintenant(std::move(maintenant))
{
}

PortTrace::~PortTrace()
{
    // The port closes first, as it did before the trace was let go.
    Interieur.reset();
    if (Fichier)
        std::fclose(Fichier);
}

int PortTrace::Ouvre(const std::string& chemin)
{
    // The path is kept even when opening fails; it labels every trace line.
    Chemin = chemin;
    return Interieur->Ouvre(chemin);
}

int PortTrace::Ecrit(const std::uint8_t* octets, std::size_t nombre, int delaiMs)
{
    const int e = Interieur->Ecrit(octets, nombre, delaiMs);
    if (e == 0)
        Trace(">", octets, nombre);
    return e;
}

Lecture PortTrace::Lit(std::uint8_t& octet, int delaiMs, int& erreur)
{
    const Lecture l = Interieur->Lit(octet, delaiMs, erreur);
    if (l == Lecture::Octet)
        Trace("<", &octet, 1);
    return l;
}

void PortTrace::Trace(const char* sens, const std::uint8_t* octets, std::size_t nombre)
{
    if (!Fichier || nombre == 0)
        return;
    const std::int64_t ms = Maintenant();
    // For example, ms 12345 prints as "12.345".
    std::fprintf(Fichier, "%lld.%03ld %s %s", static_cast<long long>(ms / 1000), static_cast<long>(ms % 1000), Chemin.c_str(), sens);
    for (std::size_t i = 0; i < nombre; ++i)
        std::fprintf(Fichier, " %02X", octets[i]);
    std::fputc('\n', Fichier);
    std::fflush(Fichier);
}

std::unique_ptr<PortSerie> TraceSelonEnvironnement(std::unique_ptr<PortSerie> port)
{
    const char* chemin = std::getenv("ZENTORA_TRACE");
    // An unset or empty variable leaves the port untraced.
    if (!chemin || !*chemin)
        return port;
    std::FILE* fichier = std::fopen(chemin, "a");
    // A trace file that cannot be opened silently leaves the port untraced; "a" appends to the
    // file.
    if (!fichier)
        return port;
    return std::make_unique<PortTrace>(std::move(port), fichier);
}

} // namespace Zent
