#pragma once

#include "support/AppareilFactice.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ZentTest {

// A satellite module behind a port, in the process: byte memory, identity,
// versions, programming mode, answered as soon as the host writes.
class SateliteFactice : public AppareilFactice {
public:
    explicit SateliteFactice(HorlogeFactice& horloge) : AppareilFactice(horloge)
    {
        Memoire.assign(256, 0);
        SetSerie(400000123);
        SetVersion(3, 6);
    }
    std::vector<std::uint8_t> Memoire;
    std::string Type = "Q31";
    bool RefuseProgrammation = false;
    bool ModeProgrammation = false;
    bool Silencieux = false; // switched off: no answer to the connection request
    std::vector<std::uint8_t> Commandes; // the command bytes in order
    std::map<int, int> EcrituresPerdues; // address -> writes acknowledged but not kept
    int RaccrocheA = -1;                 // the line goes away when a write to this address arrives
    bool TableMuette = false;            // reads of the channel table get no answer

    void SetSerie(std::uint32_t n)
    {
        for (int i = 0; i < 4; ++i)
            Memoire[120 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    }
    void SetVersion(int majeure, int mineure)
    {
        Memoire[126] = static_cast<std::uint8_t>(majeure);
        Memoire[127] = static_cast<std::uint8_t>(mineure);
    }
    int Mot(std::size_t adresse) const { return Memoire[adresse] | Memoire[adresse + 1] << 8; }

private:
    void Traite() override
    {
        while (!Entree.empty()) {
            const std::uint8_t c = Entree.front();
            const std::size_t taille = c == 0x89 || c == 0x9E ? 3 : c == 0x8B ? 5 : 1;
            if (Entree.size() < taille)
                return;
            if (c == 0x80 || (Connectee && c != 0x84))
                Commande(c);
            Entree.erase(Entree.begin(), Entree.begin() + static_cast<long>(taille));
        }
    }
    void Commande(std::uint8_t c)
    {
        Commandes.push_back(c);
        switch (c) {
        case 0x80:
            if (!Silencieux) {
                Sortie.push_back(0x81);
                Connectee = true;
            }
            break;
        case 0x04: Sortie.push_back(0x84); Connectee = false; ModeProgrammation = false; break;
        case 0x86:
            for (char t : Type.substr(0, 3))
                EnvoieHexa(static_cast<std::uint8_t>(t));
            break;
        case 0x87: EnvoieHexa(2); break;
        case 0x9E: Sortie.push_back(0x84); Sortie.push_back(0x00); break;
        case 0x89:
            if (!TableMuette || Hexa(1) < 135)
                EnvoieHexa(Memoire[static_cast<std::size_t>(Hexa(1))]);
            break;
        case 0x8B:
            if (Hexa(1) == RaccrocheA) {
                Raccroche = true;
                break;
            }
            if (auto perdue = EcrituresPerdues.find(Hexa(1)); perdue != EcrituresPerdues.end() && perdue->second > 0)
                --perdue->second;
            else
                Memoire[static_cast<std::size_t>(Hexa(1))] = static_cast<std::uint8_t>(Hexa(3));
            Sortie.push_back(0x84);
            break;
        case 0x82:
            ModeProgrammation = !RefuseProgrammation;
            Sortie.push_back(RefuseProgrammation ? 0x85 : 0x84);
            break;
        case 0x9B:
        case 0x99:
            if (ModeProgrammation)
                Sortie.push_back(0x84);
            break;
        default: break;
        }
    }
};

} // namespace ZentTest
