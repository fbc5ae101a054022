/*
 * Models the satellite on top of ModeleAppareil: a 256-byte memory read and written one byte at a
 * time, with a one-pair address. Its serial number is stored low byte first at 120 to 123 and its
 * version at 126 and 127. A 0x82 enters programming mode, and 0x99 and 0x9B are only acknowledged
 * in that mode. Commandes records the first byte of every command except 0x84.
 */
#include "modeles/ModeleSatelite.h"

#include "modeles/Vitesses.h"

namespace Modeles {

ModeleSatelite::ModeleSatelite(Horloge& horloge) : ModeleAppareil(horloge)
{
    Type = "Q31";
    Memoire.assign(256, 0);
    SetSerie(400000123);
    SetVersion(3, 6);
}

void ModeleSatelite::SetSerie(std::uint32_t n)
{
    for (std::size_t i = 0; i < 4; ++i)
        Memoire[120 + i] = static_cast<std::uint8_t>(n >> (8 * i));
}

void ModeleSatelite::SetVersion(int majeure, int mineure)
{
    Memoire[126] = static_cast<std::uint8_t>(majeure);
    Memoire[127] = static_cast<std::uint8_t>(mineure);
}

std::size_t ModeleSatelite::Taille(const std::vector<std::uint8_t>& c) const
{
    // 0x89 and 0x9E carry one hex pair, and 0x8B carries an address pair and a value pair.
    return c[0] == 0x89 || c[0] == 0x9E ? 3 : c[0] == 0x8B ? 5 : 1;
}

void ModeleSatelite::Execute(const std::vector<std::uint8_t>& c)
{
    if (c[0] == 0x84)
        return; // a late acknowledgement
    // Recorded before the hex check, so malformed commands and their 0x8B writes are counted too.
    Commandes.push_back(c[0]);
    if (c[0] == 0x8B)
        ++NbEcritures;
    for (std::size_t i = 1; i + 1 < c.size(); i += 2)
        if (Hexa(c, i) < 0)
            return;
    switch (c[0]) {
    case 0x04:
        ModeProgrammation = false;
        break;
    case 0x82:
        if (RefuseProgrammation) {
            Envoie(0x85);
            break;
        }
        ModeProgrammation = true;
        Acquitte();
        break;
    case 0x87:
        EnvoieHexa(static_cast<std::uint8_t>(Carte));
        break;
    case 0x89: {
        const int adresse = Hexa(c, 1);
        // From address 135 on, a muted table gives no reply at all.
        if (TableMuette && adresse >= 135)
            break;
        std::uint8_t octet = Memoire[static_cast<std::size_t>(adresse)];
        // With Faussees 3, the reply is XORed with 0x13, then 0x12, then 0x11, and then comes back
        // correct.
        if (adresse == LectureFaussee && Faussees > 0)
            octet ^= static_cast<std::uint8_t>(0x10 + Faussees--); // each wrong answer unlike the last
        EnvoieHexa(octet);
        break;
    }
    case 0x8B: {
        const int adresse = Hexa(c, 1);
        // The line is cut before the byte is stored or acknowledged.
        if (adresse == RaccrocheA) {
            Coupe();
            break;
        }
        if (!EcriturePerdue(adresse))
            Memoire[static_cast<std::size_t>(adresse)] = static_cast<std::uint8_t>(Hexa(c, 3));
        Acquitte();
        break;
    }
    case 0x9B:
    case 0x99:
        // Outside programming mode, these get no reply at all.
        if (ModeProgrammation)
            Acquitte();
        break;
    default:
        break;
    }
}

int ModeleSatelite::VitesseDuDiviseur(int diviseur) const { return Modeles::VitesseDuDiviseur(diviseur, false); }

} // namespace Modeles
