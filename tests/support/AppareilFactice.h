#pragma once

#include "support/PortScripte.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ZentTest {

// A device behind a port, in the process: what the host writes is kept
// until the device takes whole commands from it (Traite), and its answers
// are read back at once; silence waits out the read's time-out on the fake
// clock. A line can go away (a hang-up) and a port refuse to open.
class AppareilFactice : public Zent::PortSerie {
public:
    explicit AppareilFactice(HorlogeFactice& horloge) : Horloge(horloge) {}

    bool ouvert = false;
    int Ouvertures = 0;
    bool OuvertureRefusee = false;
    bool Raccroche = false;   // the line goes away: every read and write fails
    long RaccrocheApres = -1; // ... after this many bytes written by the host
    long Recus = 0;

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
        Connectee = false;
        Entree.clear();
        Sortie.clear();
        return 0;
    }
    bool Ouvert() const override { return ouvert; }
    int SetVitesse(int) override { return 0; }
    int Purge() override
    {
        Sortie.clear();
        return 0;
    }
    int Ecrit(const std::uint8_t* o, std::size_t n, int) override
    {
        if (Raccroche)
            return 5; // EIO
        for (std::size_t i = 0; i < n; ++i) {
            if (RaccrocheApres >= 0 && ++Recus > RaccrocheApres) {
                Raccroche = true;
                return 5;
            }
            Entree.push_back(o[i]);
        }
        Traite();
        return 0;
    }
    Zent::Lecture Lit(std::uint8_t& octet, int delaiMs, int&) override
    {
        if (Raccroche)
            return Zent::Lecture::Raccroche;
        if (Sortie.empty()) {
            Horloge.maintenant += delaiMs;
            return Zent::Lecture::Silence;
        }
        octet = Sortie.front();
        Sortie.pop_front();
        return Zent::Lecture::Octet;
    }

protected:
    // Consumes every complete command at the front of Entree.
    virtual void Traite() = 0;

    static int Chiffre(std::uint8_t c) { return c <= '9' ? c - '0' : c - 'A' + 10; }
    int Hexa(std::size_t i) const { return Chiffre(Entree[i]) * 16 + Chiffre(Entree[i + 1]); }
    // A value as the devices send it: two hex characters.
    void EnvoieHexa(std::uint8_t v)
    {
        static const char h[] = "0123456789ABCDEF";
        Sortie.push_back(static_cast<std::uint8_t>(h[v >> 4]));
        Sortie.push_back(static_cast<std::uint8_t>(h[v & 0xF]));
    }

    std::vector<std::uint8_t> Entree;
    std::deque<std::uint8_t> Sortie;
    bool Connectee = false;

private:
    HorlogeFactice& Horloge;
};

} // namespace ZentTest
