#pragma once

#include "support/AppareilFactice.h"

#include "device/SourcePorts.h"
#include "modeles/ModeleConsole.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZentTest {

// A console behind a port, in the process: the console model answers the
// host's commands as soon as they are written, so whole workflows run
// without a line or a sleep. Faults are the model's switches, set by the test.
class ConsoleFactice : private TempsFactice, public Modeles::ModeleConsole, public AppareilFactice {
public:
    explicit ConsoleFactice(HorlogeFactice& horloge)
        : TempsFactice(horloge), ModeleConsole(TempsModele), AppareilFactice(horloge, *this)
    {
    }
};

// A port object that hands everything to a console the test keeps, so the
// console outlives the device object that a dialog destroys after its run.
class PortRelais : public Zent::PortSerie {
public:
    explicit PortRelais(Zent::PortSerie& cible) : Cible(cible) {}
    int Ouvre(const std::string& chemin) override { return Cible.Ouvre(chemin); }
    int Ferme(bool restaure) override { return Cible.Ferme(restaure); }
    bool Ouvert() const override { return Cible.Ouvert(); }
    int SetVitesse(int baud) override { return Cible.SetVitesse(baud); }
    int Purge() override { return Cible.Purge(); }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override { return Cible.Ecrit(o, n, d); }
    Zent::Lecture Lit(std::uint8_t& o, int d, int& e) override { return Cible.Lit(o, d, e); }

private:
    Zent::PortSerie& Cible;
};

// The devices of a workshop, each behind its own path: the port object
// talks to the device whose path it opens (no device there: ENOENT).
class PortAtelier : public Zent::PortSerie {
public:
    explicit PortAtelier(std::map<std::string, Zent::PortSerie*>& appareils) : Appareils(appareils) {}
    int Ouvre(const std::string& chemin) override
    {
        const auto it = Appareils.find(chemin);
        Cible = it == Appareils.end() ? nullptr : it->second;
        return Cible ? Cible->Ouvre(chemin) : 2;
    }
    int Ferme(bool restaure) override { return Cible ? Cible->Ferme(restaure) : 0; }
    bool Ouvert() const override { return Cible && Cible->Ouvert(); }
    int SetVitesse(int baud) override { return Cible ? Cible->SetVitesse(baud) : 9; }
    int Purge() override { return Cible ? Cible->Purge() : 9; }
    int Ecrit(const std::uint8_t* o, std::size_t n, int d) override { return Cible ? Cible->Ecrit(o, n, d) : 9; }
    Zent::Lecture Lit(std::uint8_t& o, int d, int& e) override
    {
        if (Cible)
            return Cible->Lit(o, d, e);
        e = 9; // EBADF
        return Zent::Lecture::Erreur;
    }

private:
    std::map<std::string, Zent::PortSerie*>& Appareils;
    Zent::PortSerie* Cible = nullptr;
};

// One port, the maker's bridge.
class SourcePontFictive : public Zent::SourcePorts {
public:
    std::vector<Zent::PortTrouve> ports{{"/dev/ttyFICTIF0", true}};
    std::optional<std::vector<Zent::PortTrouve>> Ports() override { return ports; }
};

} // namespace ZentTest
