#pragma once

#include "device/Horloge.h"
#include "device/PortPosix.h"
#include "device/SourcePorts.h"
#include "model/CQ52.h"
#include "ui/core/appareils/VueAppareil.h"

#include <chrono>
#include <string>

namespace ZentBench {

// The real port, counting the characters that cross the line.
class PortCompte : public Zent::PortSerie {
public:
    long long caracteres = 0;
    int Ouvre(const std::string& chemin) override { return Port.Ouvre(chemin); }
    int Ferme(bool restaure) override { return Port.Ferme(restaure); }
    bool Ouvert() const override { return Port.Ouvert(); }
    int SetVitesse(int baud) override { return Port.SetVitesse(baud); }
    int Purge() override { return Port.Purge(); }
    int Ecrit(const std::uint8_t* octets, std::size_t nombre, int delaiMs) override
    {
        caracteres += static_cast<long long>(nombre);
        return Port.Ecrit(octets, nombre, delaiMs);
    }
    Zent::Lecture Lit(std::uint8_t& octet, int delaiMs, int& erreur) override
    {
        const Zent::Lecture l = Port.Lit(octet, delaiMs, erreur);
        if (l == Zent::Lecture::Octet)
            ++caracteres;
        return l;
    }

private:
    Zent::PortPosix Port;
};

// The real clock, adding up the pauses the protocol makes.
class HorlogeCompte : public Zent::Horloge {
public:
    long long pausesMs = 0;
    void Dort(int ms) override
    {
        pausesMs += ms;
        Systeme.Dort(ms);
    }
    std::int64_t Tic() const override { return Systeme.Tic(); }

private:
    Zent::HorlogeSysteme Systeme;
};

using PontUnique = Zent::SourcePortUnique;

// A show of `tirs` shots (shot 0 included), automatic, one channel each.
inline void Programme(Zent::CQ52& p, int tirs)
{
    for (std::int32_t i = 1; i < tirs; ++i) {
        p.CreerTirComplet(i, i, false, false);
        p.SetRetard(i, 0.5, false);
    }
}

} // namespace ZentBench
