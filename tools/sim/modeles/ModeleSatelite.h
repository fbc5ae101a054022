#pragma once

#include "modeles/ModeleAppareil.h"

namespace Modeles {

// The satellite module: 256 bytes of memory (serial number at 120, the
// versions at 126 and 127, the channel table from 135) read and written a
// byte at a time, the board version, and a programming mode the host
// enters before writing and leaves with 0x9B then 0x99.
class ModeleSatelite : public ModeleAppareil {
public:
    explicit ModeleSatelite(Horloge& horloge);

    std::vector<std::uint8_t> Memoire;
    int Carte = 2;
    bool Silencieux = false;           // switched off: no answer to the connection request
    bool RefuseProgrammation = false;
    bool ModeProgrammation = false;
    int RaccrocheA = -1;               // the line goes when a write to this address arrives
    bool TableMuette = false;          // reads of the channel table get no answer
    int LectureFaussee = -1;           // reads of this address answer a wrong byte...
    int Faussees = 0;                  // ...this many times
    std::vector<std::uint8_t> Commandes; // the command bytes, in order
    // Byte-write commands received, kept or not: a read-only run leaves it at 0.
    long EcrituresMemoire() const { return NbEcritures; }

    void SetSerie(std::uint32_t n);
    void SetVersion(int majeure, int mineure);
    int Mot(std::size_t adresse) const { return Memoire[adresse] | Memoire[adresse + 1] << 8; }
    // Back on a new line, the module is out of programming mode.
    void Rebranche() override
    {
        ModeleAppareil::Rebranche();
        ModeProgrammation = false;
    }

protected:
    long NbEcritures = 0;
    bool Muet() const override { return Silencieux; }
    std::size_t Taille(const std::vector<std::uint8_t>& commande) const override;
    void Execute(const std::vector<std::uint8_t>& commande) override;
    int VitesseDuDiviseur(int diviseur) const override;
};

} // namespace Modeles
