#pragma once

#include "device/PortSerie.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace Zent {

// Milliseconds since the epoch, from the wall clock.
std::int64_t MillisecondesMur();

// A port that hex-dumps every byte it carries, one line per transfer:
// "<seconds>.<milliseconds> <path> > 80 9E" for bytes sent, '<' for a byte
// received. The lines are flushed at once, so a crash keeps them.
class PortTrace : public PortSerie {
public:
    // The port owns `fichier` and closes it.
    PortTrace(std::unique_ptr<PortSerie> interieur, std::FILE* fichier,
              std::function<std::int64_t()> maintenant = MillisecondesMur);
    ~PortTrace() override;
    PortTrace(const PortTrace&) = delete;
    PortTrace& operator=(const PortTrace&) = delete;

    int Ouvre(const std::string& chemin) override;
    int Ferme(bool restaure) override { return Interieur->Ferme(restaure); }
    bool Ouvert() const override { return Interieur->Ouvert(); }
    int SetVitesse(int baud) override { return Interieur->SetVitesse(baud); }
    int Purge() override { return Interieur->Purge(); }
    // A write that fails is not written down: how much of it went out is unknown.
    int Ecrit(const std::uint8_t* octets, std::size_t nombre, int delaiMs) override;
    Lecture Lit(std::uint8_t& octet, int delaiMs, int& erreur) override;

private:
    void Trace(const char* sens, const std::uint8_t* octets, std::size_t nombre);
    std::unique_ptr<PortSerie> Interieur;
    std::FILE* Fichier;
    std::function<std::int64_t()> Maintenant;
    std::string Chemin;
};

// The port as it is, or traced to the end of the file ZENTORA_TRACE names.
std::unique_ptr<PortSerie> TraceSelonEnvironnement(std::unique_ptr<PortSerie> port);

} // namespace Zent
