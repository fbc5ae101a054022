#pragma once

#include "support/PortScripte.h"

#include "modeles/ModeleAppareil.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ZentTest {

// The device models' time is the test's fake clock.
class HorlogeModeleFactice : public Modeles::Horloge {
public:
    explicit HorlogeModeleFactice(HorlogeFactice& horloge) : Horloge(horloge) {}
    std::int64_t Nanosecondes() override { return Horloge.maintenant * 1000000; }
    void DortJusqua(std::int64_t instant) override
    {
        Horloge.maintenant = std::max(Horloge.maintenant, (instant + 999999) / 1000000);
    }

private:
    HorlogeFactice& Horloge;
};

// Holds the models' clock so that it is built before the model it serves.
struct TempsFactice {
    explicit TempsFactice(HorlogeFactice& horloge) : TempsModele(horloge) {}
    HorlogeModeleFactice TempsModele;
};

// A device model behind a port, in the process: what the host writes goes
// to the model at once and its answers are read back at once; silence
// waits out the read's time-out on the fake clock. The line can go away
// (a hang-up, by the model's faults or set by the test, who may also bring
// it back) and a port refuse to open.
class AppareilFactice : public Zent::PortSerie {
public:
    AppareilFactice(HorlogeFactice& horloge, Modeles::ModeleAppareil& modele) : Horloge(horloge), Modele(modele) {}

    bool ouvert = false;
    int Ouvertures = 0;
    bool OuvertureRefusee = false;
    bool Raccroche = false; // the line goes away: every read and write fails

    int Ouvre(const std::string&) override
    {
        ++Ouvertures;
        if (OuvertureRefusee)
            return 2; // ENOENT
        ouvert = true;
        return 0;
    }
    int Ferme(bool) override
    {
        ouvert = false;
        Modele.OublieLigne();
        return 0;
    }
    bool Ouvert() const override { return ouvert; }
    int SetVitesse(int) override { return 0; }
    int Purge() override
    {
        Modele.PurgeLigne();
        return 0;
    }
    // A write that the line's going cuts short fails; one that ends a
    // command after which the device lets the line go succeeds.
    int Ecrit(const std::uint8_t* o, std::size_t n, int) override
    {
        Retablit();
        if (Raccroche)
            return 5; // EIO
        for (std::size_t i = 0; i < n; ++i)
            if (!Modele.Recoit(o[i])) {
                Raccroche = true;
                return 5;
            }
        Raccroche = Modele.LigneCoupee();
        return 0;
    }
    Zent::Lecture Lit(std::uint8_t& octet, int delaiMs, int&) override
    {
        Retablit();
        if (Raccroche)
            return Zent::Lecture::Raccroche;
        if (!Modele.Emet(octet)) {
            Horloge.maintenant += delaiMs;
            return Zent::Lecture::Silence;
        }
        return Zent::Lecture::Octet;
    }

private:
    // The test brought the line back.
    void Retablit()
    {
        if (!Raccroche && Modele.LigneCoupee())
            Modele.Rebranche();
    }

    HorlogeFactice& Horloge;
    Modeles::ModeleAppareil& Modele;
};

} // namespace ZentTest
