#pragma once

#include "device/Horloge.h"
#include "device/PortSerie.h"
#include "device/ProfilLiaison.h"
#include "device/RegistrePorts.h"
#include "model/CodesErreur.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Zent {

inline constexpr std::uint8_t OctetConnexion = 0x80;
inline constexpr std::uint8_t OctetAccepte = 0x81;
inline constexpr std::uint8_t OctetRefus = 0x85;
inline constexpr std::uint8_t Ack = 0x84;
inline constexpr std::uint8_t OctetFin = 0x04;
inline constexpr std::uint8_t CommandeVitesse = 0x9E;

// The serial link carried by a console or a satellite object: one port,
// fixed line settings and time-outs, the connection handshake, raw bytes
// and hex parameters, speed changes. Every operation returns its code and
// leaves it in DerniereErreur. The device's profile holds what differs
// between the console and the satellite.
class Liaison {
public:
    Liaison(const ProfilLiaison& profil, std::unique_ptr<PortSerie> port, Horloge& horloge);
    Liaison(Variante variante, std::unique_ptr<PortSerie> port, Horloge& horloge)
        : Liaison(ProfilDe(variante), std::move(port), horloge)
    {
    }
    // Ends the connection and closes the port.
    ~Liaison();
    Liaison(const Liaison&) = delete;
    Liaison& operator=(const Liaison&) = delete;

    void SetNumeroPort(std::int32_t numero);
    std::int32_t GetNumeroPort() const { return NumeroLie ? *NumeroLie : NumeroPort; }
    // The port number then lives in `numero` (the console's program holds
    // it): the dialogs and the link can never disagree on it.
    void LieNumeroPort(std::int32_t& numero) { NumeroLie = &numero; }
    // Where the port numbers are resolved: the port source's registry.
    void SetRegistre(const RegistrePorts& registre) { Registre = &registre; }
    // The path of the port number; empty when the number names none.
    std::string CheminPort() const;
    CodeRetour OuvrePort();
    CodeRetour FermePort();
    CodeRetour SetVitesseLocale(int baud);
    CodeRetour VideLigne();
    CodeRetour Connecte(int secondes);
    CodeRetour Deconnecte();
    CodeRetour EcritOctet(std::uint8_t octet);
    CodeRetour EcritOctets(const std::uint8_t* octets, std::size_t nombre);
    CodeRetour LitOctet(std::uint8_t& octet);
    CodeRetour EcritHexa(std::uint8_t octet);
    CodeRetour LitHexa(int& valeur, bool acquitte);
    CodeRetour ChangeVitesse(int baud);
    // A command byte answered by ACK (satellite programming mode and its end).
    CodeRetour CommandeAck(std::uint8_t commande);

    // Identification and byte memory, the same on both devices but for the
    // address width (console 16 bits, high byte first; satellite 8 bits) and
    // the pause before a write's acknowledgement.
    CodeRetour LitTypeAppareil(std::array<char, 4>& type);
    CodeRetour VerifieTypeAppareil(const char* attendu);
    CodeRetour LitOctetMemoire(std::uint16_t adresse, std::uint8_t& valeur);
    CodeRetour EcritOctetMemoire(std::uint16_t adresse, std::uint8_t valeur);
    // The same; `envoye` tells whether the value itself went out (the device
    // may hold it even when its acknowledgement is lost).
    CodeRetour EcritOctetMemoire(std::uint16_t adresse, std::uint8_t valeur, bool& envoye);
    CodeRetour LitMotMemoire(std::uint16_t adresse, std::uint16_t& mot);
    CodeRetour EcritMotMemoire(std::uint16_t adresse, std::uint16_t mot);
    // Two little-endian words from the address; the low word is kept when the high one fails.
    CodeRetour LitNumeroSerie(std::uint16_t adresse, std::uint32_t& numero);
    CodeRetour GetDerniereErreur() const { return DerniereErreur; }
    CodeRetour SetErreur(std::uint32_t code) { return DerniereErreur = code; }

    bool PortOuvert() const { return Port->Ouvert(); }
    bool ConnexionEtablie = false;
    bool ModeProgrammation = false;
    int Vitesse() const { return VitesseLigne; }
    Variante GetVariante() const { return Profil.Appareil; }
    const ProfilLiaison& GetProfil() const { return Profil; }
    Horloge& GetHorloge() { return LHorloge; }
    // No connection: ErrPasDeConnexion (a satellite with its port closed: ErrPortFerme); else Succes.
    CodeRetour VerifieConnexion();

private:
    void Pause(int millisecondes);
    // A hang-up: the port is closed and the connection is over.
    void PerdPort();
    // A sleep, or a wait on the tick, as the profile says.
    void Attend(int millisecondes);
    // `octets` bytes of `valeur` as hex, the high one first.
    CodeRetour EcritHexaLarge(std::uint16_t valeur, int octets);

    // A copy: a profile handed in by a caller need not outlive the link.
    const ProfilLiaison Profil;
    std::unique_ptr<PortSerie> Port;
    Horloge& LHorloge;
    std::int32_t NumeroPort;
    std::int32_t* NumeroLie = nullptr;
    const RegistrePorts* Registre = nullptr;
    int VitesseLigne = 9600;
    CodeRetour DerniereErreur = 0;
};

} // namespace Zent
