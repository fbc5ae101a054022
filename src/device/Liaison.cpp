/*
 * Drives one serial port for a device. It opens and closes the port, runs the connection
 * handshake, and writes and reads single bytes with time-outs. Parameters go out as two uppercase
 * hex characters, and the link handles speed changes and byte and word memory access. Every
 * operation records its code through SetErreur, so callers can read it later from
 * GetDerniereErreur. Memory and speed commands first require an established connection through
 * VerifieConnexion. A hang-up error reaches PerdPort, which drops the descriptor so the next
 * Connecte reopens the port.
 */
#include "device/Liaison.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Zent {

namespace {

constexpr int DelaiLectureOctet = 100 + 1000; // per byte plus the constant part

// Grows with the count: one byte gets 1100 ms, the same as a read, and two bytes get 1200 ms.
int DelaiEcriture(std::size_t nombre) { return static_cast<int>(100 * nombre + 1000); }

// The errors of a device that went away (a bridge pulled, the far end of a
// pseudo-terminal closed); a time-out or a refused setting is not one.
bool Raccrochage(int erreur) { return erreur == EIO || erreur == ENXIO || erreur == ENODEV; }

} // namespace

Liaison::Liaison(const ProfilLiaison& profil, std::unique_ptr<PortSerie> port, Horloge& horloge)
    : Profil(profil), Port(std::move(port)), LHorloge(horloge), NumeroPort(profil.PortParDefaut)
{
}

Liaison::~Liaison()
{
    // Deconnecte normally closes the port itself, and FermePort then only records success. When
    // the profile keeps the port after a missing end reply, this FermePort is what closes it.
    if (Port->Ouvert()) {
        if (ConnexionEtablie)
            Deconnecte();
        FermePort();
    }
}

void Liaison::Pause(int millisecondes) { LHorloge.Dort(millisecondes); }

void Liaison::Attend(int millisecondes)
{
    // In tick mode this is a busy wait in 1 ms sleeps until the tick has moved on by the full
    // amount; zero or a negative value returns at once.
    if (!Profil.AttenteSurTic) {
        Pause(millisecondes);
        return;
    }
    const auto debut = LHorloge.Tic();
    while (LHorloge.Tic() - debut < millisecondes)
        LHorloge.Dort(1);
}

void Liaison::SetNumeroPort(std::int32_t numero)
{
    (NumeroLie ? *NumeroLie : NumeroPort) = numero > 0 ? numero : Profil.PortParDefaut;
}

// With no registry the path is empty, and OuvrePort then fails with ENOENT.
std::string Liaison::CheminPort() const { return Registre ? Registre->CheminDe(GetNumeroPort()) : std::string(); }

CodeRetour Liaison::OuvrePort()
{
    // Closing first also ends any connection, so a reopen never inherits a handshake; a failure to
    // close is returned without trying to open.
    if (const std::uint32_t code = FermePort(); code != 0)
        return code;
    const std::string chemin = CheminPort();
    if (chemin.empty())
        return SetErreur(ENOENT);
    if (const int e = Port->Ouvre(chemin); e != 0)
        return SetErreur(static_cast<std::uint32_t>(e));
    // A fresh port always starts at 9600, whatever speed the last connection reached.
    return SetVitesseLocale(9600);
}

CodeRetour Liaison::FermePort()
{
    if (!Port->Ouvert())
        return SetErreur(0);
    if (ConnexionEtablie)
        Deconnecte();
    std::uint32_t code = 0;
    // Checked again because Deconnecte may already have closed the port, either through its own
    // FermePort or through PerdPort.
    if (Port->Ouvert()) {
        if (const int e = Port->Ferme(Profil.RestaureReglages); e != 0)
            code = static_cast<std::uint32_t>(e);
    }
    ConnexionEtablie = false;
    ModeProgrammation = false;
    return SetErreur(code);
}

CodeRetour Liaison::SetVitesseLocale(int baud)
{
    static const int admises[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};
    SetErreur(0);
    // A speed outside the table falls back to 9600; e.g. 250000 gives 9600. With the port closed
    // only the stored value changes.
    VitesseLigne = 9600;
    for (int v : admises)
        if (v == baud)
            VitesseLigne = baud;
    if (Port->Ouvert())
        if (const int e = Port->SetVitesse(VitesseLigne); e != 0)
            return SetErreur(static_cast<std::uint32_t>(e));
    return 0;
}

CodeRetour Liaison::VideLigne()
{
    if (!Port->Ouvert())
        return SetErreur(ErrPortFerme);
    Attend(Profil.PauseAvantVidage);
    const int e = Port->Purge();
    return SetErreur(static_cast<std::uint32_t>(e));
}

CodeRetour Liaison::Connecte(int secondes)
{
    if (!Port->Ouvert())
        if (const std::uint32_t code = OuvrePort(); code != 0)
            return code;
    const bool echeance = secondes != 0;
    // A value of zero means no deadline: the loop runs until an answer of acceptance or an error.
    const auto limite = LHorloge.Tic() + static_cast<std::int64_t>(secondes) * 1000;
    VideLigne();
    // VideLigne's result is discarded here, so the loop starts from a clean last error.
    SetErreur(0);
    std::uint8_t reponse = 0;
    bool expire = false;
    // A refusal or a broken line closes the port: that is said as such
    // (ErrPortFerme, or the line's error), even when the deadline passed meanwhile.
    std::uint32_t fermeture = 0;
    do {
        // A failed write leaves its code in DerniereErreur, which the function returns at the end.
        if (EcritOctet(OctetConnexion) != 0)
            break;
        const std::uint32_t lu = LitOctet(reponse);
        if (lu == 0) {
            if (reponse == OctetRefus) {
                VideLigne();
                Deconnecte();
                FermePort();
                fermeture = ErrPortFerme;
            }
        } else if (lu == ErrSilence) {
            // Silence is cleared so the loop condition holds and the connection byte is sent
            // again; each silent try costs about one read time-out.
            SetErreur(0);
        } else {
            VideLigne();
            Deconnecte();
            FermePort();
            fermeture = lu;
        }
        if (fermeture != 0)
            break;
        // The deadline is checked only after an exchange, so at least one try is always made even
        // with an expired limit.
        if (echeance && LHorloge.Tic() >= limite)
            expire = true;
    } while (!expire && DerniereErreur == 0 && reponse != OctetAccepte);

    if (DerniereErreur == 0 && reponse == OctetAccepte) {
        ConnexionEtablie = true;
        return SetErreur(0);
    }
    ConnexionEtablie = false;
    if (fermeture != 0)
        return SetErreur(fermeture);
    // Only a deadline that ran out with no other error is reported as silence.
    if (DerniereErreur == 0 && expire)
        return SetErreur(ErrSilence);
    return DerniereErreur;
}

CodeRetour Liaison::Deconnecte()
{
    if (!Port->Ouvert())
        return SetErreur(ErrPortFerme);
    if (!ConnexionEtablie) {
        FermePort();
        return SetErreur(0);
    }
    // Leaves the satellite's programming mode first, with each command's reply ignored, when the
    // profile asks for it.
    if (Profil.QuitteModeProgrammation && ModeProgrammation) {
        CommandeAck(0x9B);
        Pause(200);
        CommandeAck(0x99);
        Pause(100);
    }
    // Speed is brought back to 9600 before OctetFin; a failure here is ignored.
    ChangeVitesse(9600);
    Pause(Profil.PauseAvantOctetFin);
    std::uint32_t code = EcritOctet(OctetFin);
    if (code == 0) {
        std::uint8_t ignore = 0;
        code = LitOctet(ignore);
    }
    // With that profile flag, a failed end keeps the port and the connection flag; otherwise the
    // result is FermePort's code, and a lost reply is not reported.
    if (code != 0 && Profil.FinSansReponseGardeLePort)
        return SetErreur(code);
    ConnexionEtablie = false;
    ModeProgrammation = false;
    return FermePort();
}

CodeRetour Liaison::EcritOctet(std::uint8_t octet) { return EcritOctets(&octet, 1); }

CodeRetour Liaison::EcritOctets(const std::uint8_t* octets, std::size_t nombre)
{
    if (!Port->Ouvert())
        return SetErreur(ErrPortFerme);
    const int e = Port->Ecrit(octets, nombre, DelaiEcriture(nombre));
    // Only the hang-up errors drop the port; the platform error is recorded either way.
    if (Raccrochage(e))
        PerdPort();
    return SetErreur(static_cast<std::uint32_t>(e));
}

void Liaison::PerdPort()
{
    // Nothing more can be said to the device: the descriptor is let go, so
    // that the next connection opens the port afresh once it is back.
    Port->Ferme(false);
    ConnexionEtablie = false;
    ModeProgrammation = false;
}

CodeRetour Liaison::LitOctet(std::uint8_t& octet)
{
    if (!Port->Ouvert())
        return SetErreur(ErrPortFerme);
    int erreur = 0;
    std::uint8_t lu = 0;
    switch (Port->Lit(lu, DelaiLectureOctet, erreur)) {
    case Lecture::Octet:
        octet = lu;
        return SetErreur(0);
    case Lecture::Silence:
        return SetErreur(ErrSilence);
    case Lecture::Raccroche:
        PerdPort();
        return SetErreur(EIO); // the device went away: a platform error, not silence
    case Lecture::Erreur:
        break;
    }
    // An error with no code is treated as a hang-up and reported as EIO.
    if (erreur == 0 || Raccrochage(erreur))
        PerdPort();
    return SetErreur(static_cast<std::uint32_t>(erreur != 0 ? erreur : EIO));
}

CodeRetour Liaison::EcritHexa(std::uint8_t octet)
{
    char texte[3];
    // Two uppercase hex digits plus the terminating zero; e.g. 0x3C sends '3' then 'C'.
    std::snprintf(texte, sizeof texte, "%02X", octet);
    const auto* c = reinterpret_cast<const std::uint8_t*>(texte);
    if (Profil.HexaEnUneEcriture)
        return EcritOctets(c, 2);
    // In two-write mode a failed first digit keeps the second from being sent.
    if (const std::uint32_t code = EcritOctet(c[0]); code != 0)
        return code;
    return EcritOctet(c[1]);
}

CodeRetour Liaison::VerifieConnexion()
{
    // Only profiles that set SignalePortFerme report a closed port; the others fall through to the
    // connection flag.
    if (Profil.SignalePortFerme && !Port->Ouvert())
        return SetErreur(ErrPortFerme);
    if (!ConnexionEtablie)
        return SetErreur(ErrPasDeConnexion);
    return 0;
}

CodeRetour Liaison::LitHexa(int& valeur, bool acquitte)
{
    if (const std::uint32_t code = VerifieConnexion(); code != 0)
        return code;
    std::uint8_t c[2];
    // When acquitte is set, each character is acknowledged with Ack before the next is read.
    for (std::uint8_t& caractere : c) {
        if (const std::uint32_t code = LitOctet(caractere); code != 0)
            return code;
        if (acquitte)
            if (const std::uint32_t code = EcritOctet(Ack); code != 0)
                return code;
    }
    // The device's own decoder: anything above '9' counts from 'A'.
    const auto chiffre = [](std::uint8_t x) { return x <= 0x39 ? x - 0x30 : x - 0x37; };
    // E.g. "3C": '3' gives 3 and 'C' (0x43) gives 12, so the value is 60.
    valeur = 16 * chiffre(c[0]) + chiffre(c[1]);
    return SetErreur(0);
}

CodeRetour Liaison::ChangeVitesse(int baud)
{
    if (const std::uint32_t code = VerifieConnexion(); code != 0)
        return code;
    SetErreur(0);
    const int cible = VitesseConnue(baud);
    if (const std::uint32_t code = EcritOctet(CommandeVitesse); code != 0)
        return code;
    // The divisor comes from the profile for the target speed and goes out in OctetsDiviseur
    // bytes, high byte first.
    if (const std::uint32_t code = EcritHexaLarge(static_cast<std::uint16_t>(Profil.Diviseur(cible)), Profil.OctetsDiviseur); code != 0)
        return code;
    std::uint8_t reponse = 0;
    if (const std::uint32_t code = LitOctet(reponse); code != 0)
        return code;
    if (reponse != Ack)
        return SetErreur(ErrPasAck);
    std::uint8_t ignore = 0;
    // One more byte follows the Ack; its result is ignored.
    LitOctet(ignore);
    VitesseLigne = cible;
    // The local port switches only after the device has acknowledged, so both ends change in step.
    if (Port->Ouvert())
        Port->SetVitesse(cible);
    return SetErreur(0);
}

CodeRetour Liaison::CommandeAck(std::uint8_t commande)
{
    // A failed write is reported as ErrPasAck rather than as the port's own code.
    if (EcritOctet(commande) != 0)
        return SetErreur(ErrPasAck);
    std::uint8_t reponse = 0;
    if (const std::uint32_t code = LitOctet(reponse); code != 0)
        return code;
    return SetErreur(reponse == Ack ? 0 : ErrPasAck);
}

CodeRetour Liaison::LitTypeAppareil(std::array<char, 4>& type)
{
    // Cleared first, so a failure leaves zeros and the fourth byte always stays a terminator.
    type = {0, 0, 0, 0};
    if (const std::uint32_t code = VerifieConnexion(); code != 0)
        return code;
    if (const std::uint32_t code = EcritOctet(0x86); code != 0)
        return code;
    for (std::size_t i = 0; i < 3; ++i) {
        int v = 0;
        if (const std::uint32_t code = LitHexa(v, true); code != 0)
            return code;
        type[i] = static_cast<char>(v & 0xFF);
    }
    return SetErreur(0);
}

CodeRetour Liaison::VerifieTypeAppareil(const char* attendu)
{
    std::array<char, 4> type{};
    if (const std::uint32_t code = LitTypeAppareil(type); code != 0)
        return code;
    // Only the first three characters are compared.
    return SetErreur(std::memcmp(type.data(), attendu, 3) == 0 ? 0 : ErrTypeAppareil);
}

CodeRetour Liaison::EcritHexaLarge(std::uint16_t valeur, int octets)
{
    // E.g. 0x03F8 with two bytes sends "03" then "F8"; with one byte only "F8" is sent.
    if (octets > 1)
        if (const std::uint32_t code = EcritHexa(static_cast<std::uint8_t>(valeur >> 8)); code != 0)
            return code;
    return EcritHexa(static_cast<std::uint8_t>(valeur & 0xFF));
}

CodeRetour Liaison::LitOctetMemoire(std::uint16_t adresse, std::uint8_t& valeur)
{
    if (const std::uint32_t code = VerifieConnexion(); code != 0)
        return code;
    if (const std::uint32_t code = EcritOctet(0x89); code != 0)
        return code;
    if (const std::uint32_t code = EcritHexaLarge(adresse, Profil.OctetsAdresse); code != 0)
        return code;
    int v = 0;
    if (const std::uint32_t code = LitHexa(v, true); code != 0)
        return code;
    valeur = static_cast<std::uint8_t>(v & 0xFF);
    return 0;
}

CodeRetour Liaison::EcritOctetMemoire(std::uint16_t adresse, std::uint8_t valeur)
{
    bool envoye = false;
    return EcritOctetMemoire(adresse, valeur, envoye);
}

CodeRetour Liaison::EcritOctetMemoire(std::uint16_t adresse, std::uint8_t valeur, bool& envoye)
{
    envoye = false;
    if (const std::uint32_t code = VerifieConnexion(); code != 0)
        return code;
    if (const std::uint32_t code = EcritOctet(0x8B); code != 0)
        return code;
    if (const std::uint32_t code = EcritHexaLarge(adresse, Profil.OctetsAdresse); code != 0)
        return code;
    if (const std::uint32_t code = EcritHexa(valeur); code != 0)
        return code;
    // Set once the value is out, before the acknowledgement, so a lost Ack still tells the caller
    // the device may hold the byte.
    envoye = true;
    Attend(Profil.PauseAvantAcquitEcriture);
    std::uint8_t reponse = 0;
    if (const std::uint32_t code = LitOctet(reponse); code != 0)
        return code;
    return SetErreur(reponse == Ack ? 0 : ErrPasAck);
}

CodeRetour Liaison::LitMotMemoire(std::uint16_t adresse, std::uint16_t& mot)
{
    std::uint8_t bas = 0, haut = 0;
    if (const std::uint32_t code = LitOctetMemoire(adresse, bas); code != 0)
        return code;
    // Low byte at adresse and high byte at adresse + 1; a failure leaves mot unchanged.
    if (const std::uint32_t code = LitOctetMemoire(static_cast<std::uint16_t>(adresse + 1), haut); code != 0)
        return code;
    mot = static_cast<std::uint16_t>(bas | (haut << 8));
    return 0;
}

CodeRetour Liaison::EcritMotMemoire(std::uint16_t adresse, std::uint16_t mot)
{
    // Low byte first; if it fails the high byte is not tried, and if the high byte fails the low
    // one is already written.
    if (const std::uint32_t code = EcritOctetMemoire(adresse, static_cast<std::uint8_t>(mot & 0xFF)); code != 0)
        return code;
    return EcritOctetMemoire(static_cast<std::uint16_t>(adresse + 1), static_cast<std::uint8_t>(mot >> 8));
}

CodeRetour Liaison::LitNumeroSerie(std::uint16_t adresse, std::uint32_t& numero)
{
    std::uint16_t bas = 0, haut = 0;
    if (const std::uint32_t code = LitMotMemoire(adresse, bas); code != 0)
        return code;
    numero = bas;
    if (const std::uint32_t code = LitMotMemoire(static_cast<std::uint16_t>(adresse + 2), haut); code != 0)
        return code;
    // E.g. a low word of 0x1234 and a high word of 0x0001 give 70196 (0x11234).
    numero = bas + 65536u * haut;
    return 0;
}

} // namespace Zent
