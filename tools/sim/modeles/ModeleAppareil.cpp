/*
 * Implements the line behaviour shared by every device model. Recoit takes each byte from the
 * host: it paces the byte on the clock when Cadence is set, may cut the line, treats the byte as
 * an acknowledgement if a hex character is pending, and otherwise gathers it into Commande until
 * Taille says the command is complete. Complete then handles the commands common to all devices
 * and passes every complete command to Execute. Replies go into Ligne, each tagged with the speed
 * in force when it was queued, and Emet hands them out one at a time. Hex characters wait in
 * EnAttente, and Libere releases them one per acknowledgement.
 */
#include "modeles/ModeleAppareil.h"

#include <algorithm>

namespace Modeles {

bool ModeleAppareil::Recoit(std::uint8_t octet)
{
    if (Coupee)
        return false;
    // The next free time is the later of now and the previous free time, plus one character, so
    // back-to-back bytes queue up instead of overlapping. At 9600 a character is 11e9 / 9600 =
    // 1145833 ns.
    if (Cadence)
        Temps.DortJusqua(LibreReception = std::max(Temps.Nanosecondes(), LibreReception) + NanosecondesCaractere(Baud));
    // Recus only counts while RaccrocheApres is set. With RaccrocheApres 2, the third byte cuts
    // the line and is lost.
    if (RaccrocheApres >= 0 && ++Recus > RaccrocheApres) {
        Coupee = true;
        return false;
    }
    if (AttendAck) {
        // Whatever comes while a character waits is taken as its acknowledgement.
        AttendAck = false;
        Libere();
        return true;
    }
    // Before a connection, only a 0x80 can start a command. Bytes that continue a command already
    // begun are still taken.
    if (Commande.empty() && octet != 0x80 && !Connecte)
        return true; // nobody is listening before a connection
    Commande.push_back(octet);
    if (Commande.size() < Taille(Commande)) {
        EnCours(Commande);
        // The partial command is dropped, so the first byte after the line comes back starts a
        // fresh command.
        if (Coupee)
            Commande.clear();
        return true;
    }
    Complete();
    return true;
}

bool ModeleAppareil::Emet(std::uint8_t& octet)
{
    if (Ligne.empty())
        return false;
    // The speed stored with the byte is used, not the current one, so a reply queued before a
    // speed change keeps its old timing.
    const auto [premier, baud] = Ligne.front();
    Ligne.pop_front();
    if (Cadence)
        Temps.DortJusqua(LibreEmission = std::max(Temps.Nanosecondes(), LibreEmission) + NanosecondesCaractere(baud));
    octet = premier;
    return true;
}

void ModeleAppareil::Complete()
{
    // Clearing the moved-from vector guarantees it is empty, so the next byte received starts a
    // new command.
    const std::vector<std::uint8_t> c = std::move(Commande);
    Commande.clear();
    switch (c[0]) {
    case 0x80:
        if (!Muet()) {
            Envoie(Refus ? 0x85 : 0x81);
            Connecte = !Refus;
        }
        break;
    case 0x04:
        Envoie(0x84);
        Connecte = false;
        Baud = 9600; // a device always waits for the next connection at 9600
        break;
    case 0x86:
        for (char t : Type.substr(0, 3))
            EnvoieHexa(static_cast<std::uint8_t>(t));
        break;
    case 0x9E: {
        int diviseur = 0;
        // Each pair of hex characters adds one byte to the divisor, high byte first: "00" then
        // "0C" gives 12. A non-hex pair abandons the command without Execute or Libere.
        for (std::size_t i = 1; i < c.size(); i += 2) {
            const int v = Hexa(c, i);
            if (v < 0)
                return;
            diviseur = diviseur << 8 | v;
        }
        // The acknowledgement and the 0x00 are queued before Baud changes, so both go out at the
        // old speed.
        Acquitte();
        Envoie(0x00);
        Baud = VitesseDuDiviseur(diviseur);
        break;
    }
    default:
        break;
    }
    // Execute sees every complete command, even one already handled above. Libere then starts any
    // hex reply Execute queued.
    Execute(c);
    Libere();
}

void ModeleAppareil::Libere()
{
    // Only one hex character is ever on the line without its acknowledgement.
    if (AttendAck || EnAttente.empty())
        return;
    Envoie(EnAttente.front());
    EnAttente.pop_front();
    AttendAck = true;
}

void ModeleAppareil::Rebranche()
{
    OublieLigne();
    Coupee = false;
    Baud = 9600;
}

void ModeleAppareil::OublieLigne()
{
    Commande.clear();
    Ligne.clear();
    EnAttente.clear();
    AttendAck = false;
    Connecte = false;
}

void ModeleAppareil::EnvoieHexa(std::uint8_t valeur)
{
    static const char chiffres[] = "0123456789ABCDEF";
    // The high digit goes first: 0xA7 is sent as 'A' then '7'.
    EnAttente.push_back(static_cast<std::uint8_t>(chiffres[valeur >> 4]));
    EnAttente.push_back(static_cast<std::uint8_t>(chiffres[valeur & 0xF]));
}

void ModeleAppareil::Acquitte()
{
    // The count is never reset, so AckPerdu 2 turns only the second acknowledgement since
    // construction into 0x00.
    ++Acquittements;
    Envoie(Acquittements == AckPerdu ? 0x00 : 0x84);
}

bool ModeleAppareil::EcriturePerdue(int adresse)
{
    const auto it = EcrituresPerdues.find(adresse);
    // A count of 0 loses nothing. A positive count loses that many writes ({0x10: 2} loses the
    // first two at 0x10), and a negative count is never decremented.
    if (it == EcrituresPerdues.end() || it->second == 0)
        return false;
    if (it->second > 0)
        --it->second;
    return true;
}

int ModeleAppareil::Chiffre(std::uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ModeleAppareil::Hexa(const std::vector<std::uint8_t>& commande, std::size_t i)
{
    // Reads positions i and i + 1. Only uppercase digits count as hex, so "a0" gives -1.
    const int a = Chiffre(commande[i]), b = Chiffre(commande[i + 1]);
    return a < 0 || b < 0 ? -1 : a * 16 + b;
}

} // namespace Modeles
