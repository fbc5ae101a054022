/*
 * Exercises the serial link Liaison against a scripted port and a fake clock, once for each
 * Variante through a parameterised fixture. The fixture keeps a raw pointer to the PortScripte it
 * hands to the link, so a test can queue the device's answers in reponses, call the link, and then
 * check the bytes recorded in ecrits, the open and close counts and how far the clock moved. Two
 * further suites build links by hand. One covers a satellite leaving programming mode. The other
 * shows that each ProfilLiaison field alone changes the link's default port, its closed-port code
 * or its address width.
 */
#include "support/PortScripte.h"

#include "device/Liaison.h"
#include "device/RegistrePorts.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Zent;
using namespace ZentTest;

namespace {

class Lien : public ::testing::TestWithParam<Variante> {
protected:
    void SetUp() override
    {
        // The raw pointer is taken before the std::move empties p. It stays valid only as long as
        // liaison owns the port.
        auto p = std::make_unique<PortScripte>(horloge);
        port = p.get();
        liaison = std::make_unique<Liaison>(GetParam(), std::move(p), horloge);
        // The registry is given to the link before the port number, because the number comes from
        // that same registry, and the link turns it back into the path when it opens.
        liaison->SetRegistre(registre);
        liaison->SetNumeroPort(registre.NumeroDe("/dev/ttyTEST0"));
    }
    // Queues a single accept byte and requires Connecte to return 0. It then empties ecrits so
    // later checks see only their own writes.
    void Connecte()
    {
        port->reponses.push_back(OctetAccepte);
        ASSERT_EQ(liaison->Connecte(1), 0u);
        port->ecrits.clear();
    }
    HorlogeFactice horloge;
    RegistrePorts registre;
    // Non-owning; points into the port that liaison owns.
    PortScripte* port = nullptr;
    std::unique_ptr<Liaison> liaison;
};

} // namespace

// A zero or negative port number falls back to the variant's default, 2 for the console and 1 for
// the satellite. A positive number such as 12 is kept even though the registry knows no path for
// it, so opening it fails.
TEST_P(Lien, DefaultPortNumbers)
{
    liaison->SetNumeroPort(0);
    EXPECT_EQ(liaison->GetNumeroPort(), GetParam() == Variante::Console ? 2 : 1);
    liaison->SetNumeroPort(-4);
    EXPECT_EQ(liaison->GetNumeroPort(), GetParam() == Variante::Console ? 2 : 1);
    liaison->SetNumeroPort(12);
    EXPECT_EQ(liaison->GetNumeroPort(), 12);
    EXPECT_EQ(liaison->OuvrePort(), static_cast<std::uint32_t>(ENOENT)); // no device known under 12
}

TEST_P(Lien, HandshakeAcceptedRefusedOrSilent)
{
    Connecte();
    EXPECT_TRUE(liaison->ConnexionEtablie);
    liaison->FermePort();

    // A refusal answer ends the attempt with ErrPortFerme and leaves the port closed rather than
    // open and unconnected.
    port->reponses = {OctetRefus};
    EXPECT_EQ(liaison->Connecte(1), ErrPortFerme);
    EXPECT_FALSE(port->ouvert);
    port->reponses = {0x33, OctetAccepte}; // other answers are ignored
    EXPECT_EQ(liaison->Connecte(0), 0u);
    // One opening per Connecte call: the first connection, the refused one, and this one. This
    // shows each earlier attempt released the port.
    EXPECT_EQ(port->ouvertures, 3);
    liaison->FermePort();

    // With nothing queued every read is silent. On the fake clock the whole attempt costs 2100,
    // which shows that only one read wait follows the pause.
    port->reponses.clear();
    const auto debut = horloge.maintenant;
    EXPECT_EQ(liaison->Connecte(1), ErrSilence);
    EXPECT_EQ(horloge.maintenant - debut, 1000 + 1100); // the purge pause, then one read time-out
    EXPECT_FALSE(liaison->ConnexionEtablie);
}

TEST_P(Lien, HexDecodingAndAcknowledgements)
{
    int v = 0;
    // The closed-port code follows the profile's SignalePortFerme, as the profile test below shows
    // by changing that field alone.
    EXPECT_EQ(liaison->LitHexa(v, true), liaison->GetVariante() == Variante::Console ? ErrPasDeConnexion : ErrPortFerme);
    Connecte();
    // Four characters serve two reads. '3' and 'F' give 0x3F, with an Ack written after each
    // character.
    port->reponses = {'3', 'F', 'a', '0'};
    ASSERT_EQ(liaison->LitHexa(v, true), 0u);
    EXPECT_EQ(v, 0x3F);
    EXPECT_EQ(port->ecrits, (std::vector<std::uint8_t>{Ack, Ack}));
    ASSERT_EQ(liaison->LitHexa(v, false), 0u);
    // 'a' is decoded with the upper-case offset, giving 42, and 42 * 16 + 0 = 672 = 0x2A0.
    EXPECT_EQ(v, 0x2A0); // lower case is not hexadecimal for the device
    v = 7;
    // On silence the output argument is left untouched, so the 7 set just before survives.
    EXPECT_EQ(liaison->LitHexa(v, true), ErrSilence);
    EXPECT_EQ(v, 7);
    port->ecrits.clear();
    EXPECT_EQ(liaison->EcritHexa(0x5A), 0u);
    EXPECT_EQ(port->EcritsTexte(), "5A");
}

// Each case gives the requested speed, the hex text each variant sends after the 0x9E byte, and
// the speed both link and port end at. 2400 is sent with the same text as 9600 and both sides end
// at 9600.
TEST_P(Lien, SpeedChangeDivisors)
{
    const bool console = GetParam() == Variante::Console;
    const struct {
        int baud;
        const char* console;
        const char* satelite;
        int resultat;
    } cas[] = {
        {2400, "0340", "81", 9600}, {4800, "0681", "FF", 4800},   {9600, "0340", "81", 9600},
        {14400, "022A", "56", 14400}, {56000, "008E", "15", 56000}, {115200, "0044", "0A", 115200},
        {128000, "003D", "09", 128000}, {256000, "001E", "04", 256000},
    };
    Connecte();
    for (const auto& c : cas) {
        port->ecrits.clear();
        // Each change is answered with an Ack followed by a zero byte.
        port->reponses = {Ack, 0x00};
        ASSERT_EQ(liaison->ChangeVitesse(c.baud), 0u) << c.baud;
        EXPECT_EQ(port->EcritsTexte(), std::string("\x9E") + (console ? c.console : c.satelite)) << c.baud;
        EXPECT_EQ(liaison->Vitesse(), c.resultat);
        EXPECT_EQ(port->vitesse, c.resultat);
    }
    // Any reply other than Ack makes the change fail with ErrPasAck.
    port->reponses = {0x55};
    EXPECT_EQ(liaison->ChangeVitesse(19200), ErrPasAck);
    EXPECT_EQ(liaison->SetVitesseLocale(1234), 0u);
    EXPECT_EQ(liaison->Vitesse(), 9600);
}

TEST_P(Lien, EndOfConnectionWithoutAnswer)
{
    Connecte();
    // Deconnecte ends by writing OctetFin. The console then returns 0 and closes the port with no
    // answer. The satellite reports the silence and stays open and connected.
    port->reponses = {Ack, 0x00}; // the speed change, then silence after the end byte
    const std::uint32_t code = liaison->Deconnecte();
    EXPECT_EQ(port->ecrits.back(), OctetFin);
    if (GetParam() == Variante::Console) {
        EXPECT_EQ(code, 0u);
        EXPECT_FALSE(port->ouvert);
    } else {
        EXPECT_EQ(code, ErrSilence);
        EXPECT_TRUE(port->ouvert);
        EXPECT_TRUE(liaison->ConnexionEtablie);
    }
}

TEST_P(Lien, AHangUpIsNotSilence)
{
    Connecte();
    // With raccroche set the read reports EIO, so a hang-up is told apart from a plain time-out.
    port->raccroche = true;
    std::uint8_t o = 0;
    EXPECT_EQ(liaison->LitOctet(o), static_cast<std::uint32_t>(EIO));
}

// A device that went away leaves the port closed, so that the next
// connection opens it again; other failures keep the port as it was.
TEST_P(Lien, AHungUpPortIsClosedAndTheNextConnectionReopensIt)
{
    const struct {
        const char* nom;
        int ecriture, lecture;
        bool raccroche, ferme;
    } cas[] = {
        {"write EIO", EIO, 0, false, true},
        {"write ENXIO", ENXIO, 0, false, true},
        {"write ENODEV", ENODEV, 0, false, true},
        {"write timed out", ETIMEDOUT, 0, false, false},
        {"write refused", EINVAL, 0, false, false},
        {"read hang-up", 0, 0, true, true},
        {"read ENODEV", 0, ENODEV, false, true},
        {"read EBADMSG", 0, EBADMSG, false, false},
    };
    // SetUp runs again for each case, replacing the port and the link, so every case starts from
    // one opening and a fresh connection.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        Connecte();
        liaison->ModeProgrammation = true;
        port->erreurEcriture = c.ecriture;
        port->erreurLecture = c.lecture;
        port->raccroche = c.raccroche;
        // One character is queued so the read has something to get if the injected fault lets it
        // through.
        port->reponses = {'3'};
        int valeur = 0;
        EXPECT_NE(liaison->LitHexa(valeur, true), 0u);
        // The port, the connection flag and programming mode are kept or cleared together.
        EXPECT_EQ(port->ouvert, !c.ferme);
        EXPECT_EQ(liaison->ConnexionEtablie, !c.ferme);
        EXPECT_EQ(liaison->ModeProgrammation, !c.ferme);
        if (!c.ferme)
            continue;
        // Still unplugged: every attempt fails, without a dead descriptor kept.
        EXPECT_NE(liaison->Connecte(1), 0u);
        EXPECT_FALSE(port->ouvert);
        // The failed attempt opened the port once more and closed it again, rather than keeping
        // the dead descriptor.
        EXPECT_EQ(port->ouvertures, 2);
        // Plugged back: the next attempt opens the port again and connects.
        port->erreurEcriture = port->erreurLecture = 0;
        port->raccroche = false;
        port->reponses = {OctetAccepte};
        EXPECT_EQ(liaison->Connecte(1), 0u);
        EXPECT_EQ(port->ouvertures, 3);
        EXPECT_TRUE(liaison->ConnexionEtablie);
    }
}

// The name lambda gives the test instances readable Console and Satellite suffixes.
INSTANTIATE_TEST_SUITE_P(ConsoleEtSatellite, Lien, ::testing::Values(Variante::Console, Variante::Satellite),
                         [](const auto& p) { return p.param == Variante::Console ? "Console" : "Satellite"; });

TEST(LienSatellite, ClosingTheProgrammingModeFirst)
{
    HorlogeFactice horloge;
    auto p = std::make_unique<PortScripte>(horloge);
    PortScripte* port = p.get();
    Liaison liaison(Variante::Satellite, std::move(p), horloge);
    RegistrePorts registre;
    liaison.SetRegistre(registre);
    liaison.SetNumeroPort(registre.NumeroDe("/dev/ttyTEST2"));
    port->reponses = {OctetAccepte};
    ASSERT_EQ(liaison.Connecte(1), 0u);
    port->ecrits.clear();
    liaison.ModeProgrammation = true;
    // Five answers cover the programming-mode shutdown, which sends 0x9B and then 0x99 before
    // anything else, followed by the end of the connection.
    port->reponses = {Ack, Ack, Ack, 0x00, 0x84};
    EXPECT_EQ(liaison.Deconnecte(), 0u);
    EXPECT_EQ(port->EcritsTexte().substr(0, 2), "\x9B\x99");
    EXPECT_FALSE(port->ouvert);
    EXPECT_FALSE(liaison.ModeProgrammation);
}

// The link follows its profile, not the device's name: a console profile
// changed field by field changes only what that field governs.
TEST(LienProfil, EachFieldGovernsItsOwnDifference)
{
    const struct {
        const char* nom;
        void (*change)(ProfilLiaison&);
        const char* lecture; // what a memory read of 0x1205 sends
        std::uint32_t portFerme; // a hex read on a closed port
        std::int32_t portParDefaut;
    } cas[] = {
        {"console as it is", [](ProfilLiaison&) {}, "\x89" "1205", ErrPasDeConnexion, 2},
        {"one address byte", [](ProfilLiaison& p) { p.OctetsAdresse = 1; }, "\x89" "05", ErrPasDeConnexion, 2},
        {"closed port said", [](ProfilLiaison& p) { p.SignalePortFerme = true; }, "\x89" "1205", ErrPortFerme, 2},
        {"another default port", [](ProfilLiaison& p) { p.PortParDefaut = 5; }, "\x89" "1205", ErrPasDeConnexion, 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // A copy, so that changing a field never alters the shared ProfilConsole used by the other
        // cases.
        ProfilLiaison profil = ProfilConsole;
        c.change(profil);
        HorlogeFactice horloge;
        auto p = std::make_unique<PortScripte>(horloge);
        PortScripte* port = p.get();
        Liaison liaison(profil, std::move(p), horloge);
        // Read before any SetNumeroPort call, so this is the profile's default.
        EXPECT_EQ(liaison.GetNumeroPort(), c.portParDefaut);
        int v = 0;
        EXPECT_EQ(liaison.LitHexa(v, true), c.portFerme);
        RegistrePorts registre;
        liaison.SetRegistre(registre);
        liaison.SetNumeroPort(registre.NumeroDe("/dev/ttyTEST3"));
        port->reponses = {OctetAccepte};
        ASSERT_EQ(liaison.Connecte(1), 0u);
        port->ecrits.clear();
        // RepondHexa queues 0x7E as the device's hex answer to the memory read.
        port->RepondHexa(0x7E);
        std::uint8_t valeur = 0;
        ASSERT_EQ(liaison.LitOctetMemoire(0x1205, valeur), 0u);
        EXPECT_EQ(valeur, 0x7E);
        // The address 0x1205 goes out as four hex characters, or as "05" alone when OctetsAdresse
        // is 1. One Ack follows for each of the two answer characters.
        EXPECT_EQ(port->EcritsTexte(), std::string(c.lecture) + "\x84\x84");
        // Cleared so that the link is destroyed without running its end sequence on the scripted
        // port.
        liaison.ConnexionEtablie = false;
    }
    // ProfilDe hands back the shared profile objects themselves, not copies.
    EXPECT_EQ(&ProfilDe(Variante::Console), &ProfilConsole);
    EXPECT_EQ(&ProfilDe(Variante::Satellite), &ProfilSatellite);
}
