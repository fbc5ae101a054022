#pragma once

#include "modeles/Horloge.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Modeles {

// A device as the host sees it on the line: bytes in (Recoit), bytes out
// (Emet), with the fault switches the tests and the simulator set. Commands
// are gathered until complete, then executed; a value sent in hexadecimal
// waits for the host's acknowledgement after each character. The line can
// go away (LigneCoupee); what the host still sends is then lost.
class ModeleAppareil {
public:
    explicit ModeleAppareil(Horloge& horloge) : Temps(horloge) {}
    virtual ~ModeleAppareil() = default;
    ModeleAppareil(const ModeleAppareil&) = delete;
    ModeleAppareil& operator=(const ModeleAppareil&) = delete;

    // A byte from the host; false when the line went before it was taken.
    bool Recoit(std::uint8_t octet);
    // The next byte on its way to the host, if there is one.
    bool Emet(std::uint8_t& octet);
    bool LigneCoupee() const { return Coupee; }
    // Bytes on the way to the host are lost (the host flushed its input).
    void PurgeLigne() { Ligne.clear(); }
    // The line comes back after a cut or a pulled bridge: the connection
    // and what was in flight are forgotten, the speed is back to 9600.
    virtual void Rebranche();
    // The host let the port go: the connection and what was in flight go.
    void OublieLigne();
    int Vitesse() const { return Baud; }

    std::string Type;
    bool Refus = false;       // answers a connection request with a refusal
    bool Cadence = false;     // every byte takes its time on the line, on the given clock
    long RaccrocheApres = -1; // the line goes when the host sends more bytes than this
    int AckPerdu = -1;        // the N-th acknowledgement (from 1) is sent as 0x00
    // Address -> byte writes acknowledged but not kept (negative: all of them).
    std::map<int, int> EcrituresPerdues;
    bool Connecte = false;
    long Recus = 0; // bytes the host sent, counted for RaccrocheApres

protected:
    virtual bool Muet() const = 0;
    // Bytes the command needs, from what has come of it (at least 1).
    virtual std::size_t Taille(const std::vector<std::uint8_t>& commande) const = 0;
    // After each byte of a command still incomplete (a device may cut the line there).
    virtual void EnCours(const std::vector<std::uint8_t>&) {}
    // A complete command, after what every device does with it (a connection
    // request comes here even when the device keeps silent).
    virtual void Execute(const std::vector<std::uint8_t>& commande) = 0;
    // The divisor of a speed change, from its hex characters.
    virtual int VitesseDuDiviseur(int diviseur) const = 0;

    void Envoie(std::uint8_t octet) { Ligne.emplace_back(octet, Baud); }
    void EnvoieHexa(std::uint8_t valeur);
    void Acquitte();
    void Coupe() { Coupee = true; }
    // A write at this address acknowledged but not kept, as the switches say.
    bool EcriturePerdue(int adresse);
    static int Chiffre(std::uint8_t c);
    // The value of the two hex characters at `i`, -1 when they are not hex.
    static int Hexa(const std::vector<std::uint8_t>& commande, std::size_t i);

    int Acquittements = 0;

private:
    void Complete();
    void Libere();
    // A character on the line at `baud`: 8 data bits, parity, start and stop bits.
    static long long NanosecondesCaractere(int baud) { return 11LL * 1000000000LL / baud; }

    Horloge& Temps;
    std::vector<std::uint8_t> Commande;
    std::deque<std::pair<std::uint8_t, int>> Ligne; // sent at a speed, not yet read by the host
    std::deque<std::uint8_t> EnAttente; // hex characters waiting for their turn
    bool AttendAck = false;
    bool Coupee = false;
    int Baud = 9600;
    std::int64_t LibreReception = 0, LibreEmission = 0;
};

} // namespace Modeles
