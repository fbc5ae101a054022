/*
 * These tests exercise ConsoleZent against a scripted port and a fake clock. Each test queues the
 * console's replies in port->reponses and reads what the console sent in port->ecrits, as bytes or
 * through EcritsTexte. Connecte queues one accepted byte, connects, then clears ecrits, so each
 * test sees only its own commands. The tests cover the port number shared by the program and the
 * link, the four-byte shot entry, block commands and the page rule, identity, shot pages, and the
 * chunked write and read of the search list.
 */
#include "support/PortScripte.h"

#include "device/ConsoleZent.h"
#include "model/CQ31.h"
#include "device/RegistrePorts.h"

#include <gtest/gtest.h>

using namespace Zent;
using namespace ZentTest;

namespace {

class Console : public ::testing::Test {
protected:
    // The raw pointer is taken before the port is moved into the console. From then on the console
    // owns the port, and the pointer stays valid only while the console lives.
    void SetUp() override
    {
        auto p = std::make_unique<PortScripte>(horloge);
        port = p.get();
        programme.SetNumeroPort(registre.NumeroDe("/dev/ttyTEST1"));
        console = std::make_unique<ConsoleZent>(programme, std::move(p), horloge);
        console->Lien().SetRegistre(registre);
    }
    // ASSERT works here because the helper returns void. Clearing ecrits hides the connection
    // exchange from the checks that follow.
    void Connecte()
    {
        port->reponses.push_back(OctetAccepte);
        ASSERT_EQ(console->Connecte(1), 0u);
        port->ecrits.clear();
    }
    HorlogeFactice horloge;
    RegistrePorts registre;
    PortScripte* port = nullptr;
    CQ52 programme;
    // Members are destroyed in reverse order, so the console and the port it owns go first, while
    // programme, registre and horloge are still alive.
    std::unique_ptr<ConsoleZent> console;
};

} // namespace

TEST_F(Console, OnePortNumberForTheProgramAndTheLink)
{
    // A dialog sets the number on the link: the next connection opens it,
    // and the program says the same.
    const std::int32_t autre = registre.NumeroDe("/dev/ttyTEST2");
    // Setting the number on the link changes what the program reports, so both read one value. The
    // connection then opens the path registered under that number.
    console->Lien().SetNumeroPort(autre);
    EXPECT_EQ(programme.GetNumeroPort(), autre);
    Connecte();
    EXPECT_EQ(port->cheminOuvert, "/dev/ttyTEST2");
    // The program is given 0, yet the link still reports 2, so 0 does not clear the number.
    programme.SetNumeroPort(0);
    EXPECT_EQ(console->Lien().GetNumeroPort(), 2);
}

TEST(Satelite, SerialNumbersOfASatellite)
{
    // The bounds on both sides: 400000000 through 499999999 are accepted, while 399999999,
    // 500000000 and 0 are refused.
    for (const auto& [numero, valide] : std::initializer_list<std::pair<std::uint32_t, bool>>{
             {399999999u, false}, {400000000u, true}, {499999999u, true}, {500000000u, false}, {0u, false}})
        EXPECT_EQ(Sate::NumSerieSateliteValide(numero), valide) << numero;
}

// Bytes 0 and 1 hold the tenths of a second, low byte first: 2.5 s becomes 25, which is 0x19. Byte
// 2 is the low byte of the channel, and the rest of the channel goes in the low bits of byte 3:
// 300 is 0x12C, giving 0x2C and 0x01. In byte 3, 0x80 is manual and 0x40 is last shot. An unused
// record carries its own index as its channel.
TEST_F(Console, ShotEntryEncoding)
{
    programme.CreerTirComplet(1, 300, false, false);
    programme.SetRetard(1, 2.5, false);
    programme.CreerTirVoie(2, 5);
    const struct {
        std::int32_t index;
        std::array<std::uint8_t, 4> entree;
    } cas[] = {
        {1, {0x19, 0x00, 0x2C, 0x01}}, // automatic, channel 300, 2.5 s
        {2, {0x00, 0x00, 0x05, 0xC0}}, // manual, last shot, channel 5
        {42, {0x00, 0x00, 0x2A, 0x80}}, // inactive record
        {598, {0x00, 0x00, 0x56, 0x92}}, // inactive, its number is the F7 channel
        {0, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(console->CodeEntreeTir(c.index), c.entree) << c.index;

    // With shot 2's channel set as a backup channel, byte 3 gains 0x10: 0xC0 becomes 0xD0.
    programme.SetVoieSecours(0, 5); // a shot on a backup channel carries the flag
    EXPECT_EQ(console->CodeEntreeTir(2), (std::array<std::uint8_t, 4>{0x00, 0x00, 0x05, 0xD0}));
    // 6553.5 s is 65535 tenths, the largest value the two bytes can hold.
    programme.SetRetard(1, 6553.5, false);
    EXPECT_EQ(console->CodeEntreeTir(1)[0], 0xFF);
    EXPECT_EQ(console->CodeEntreeTir(1)[1], 0xFF);
}

TEST_F(Console, BlockCommandsAndThePageRule)
{
    std::uint8_t tampon[300] = {};
    // Before any connection every command fails with ErrPasDeConnexion. After connecting, a zero
    // length or a null buffer gives ErrBlocVide and sends nothing.
    EXPECT_EQ(console->LitBloc(0x100, tampon, 4), ErrPasDeConnexion);
    Connecte();
    EXPECT_EQ(console->LitBloc(0x100, tampon, 0), ErrBlocVide);
    EXPECT_EQ(console->EcritBloc(0x100, nullptr, 3), ErrBlocVide);
    EXPECT_TRUE(port->ecrits.empty());

    port->reponses = {Ack};
    // The write is cut at the 128-byte page boundary. 200 bytes from 0x2805 become 123 (0x7B),
    // ending at 0x2880, and the address is sent low byte first as "0528". Each byte then takes two
    // hex characters.
    EXPECT_EQ(console->EcritBloc(0x2805, tampon, 200), 0u);
    EXPECT_EQ(port->EcritsTexte().substr(0, 7), "\x99" "7B0528");
    EXPECT_EQ(port->ecrits.size(), 7u + 2 * 123);

    port->ecrits.clear();
    for (int i = 0; i < 255; ++i)
        port->RepondHexa(static_cast<std::uint8_t>(i));
    // Reads are not cut at the page boundary, but the count is capped at 255 (0xFF). So 300 bytes
    // from 0x0080 read only 255.
    EXPECT_EQ(console->LitBloc(0x0080, tampon, 300), 0u);
    EXPECT_EQ(port->EcritsTexte().substr(0, 7), "\x98" "FF8000");
    EXPECT_EQ(tampon[254], 254);
    EXPECT_EQ(port->ecrits.size(), 7u + 2 * 255); // one acknowledgement per character
}

TEST_F(Console, IdentityNamesAndSerialNumber)
{
    Connecte();
    for (char c : {'Q', '5', '2'})
        port->RepondHexa(static_cast<std::uint8_t>(c));
    // The identity must be Q52 to match the CQ52 program. Q31 gives ErrTypeAppareil.
    EXPECT_EQ(console->VerifieTypeAppareil(), 0u);
    for (char c : {'Q', '3', '1'})
        port->RepondHexa(static_cast<std::uint8_t>(c));
    EXPECT_EQ(console->VerifieTypeAppareil(), ErrTypeAppareil);

    port->ecrits.clear();
    for (int o : {0x01, 0x84, 0xD7, 0x17}) // 400000001 = 0x17D78401
        port->RepondHexa(static_cast<std::uint8_t>(o));
    std::uint32_t numero = 0;
    // The serial number arrives low byte first.
    EXPECT_EQ(console->LitNumeroSerie(numero), 0u);
    EXPECT_EQ(numero, 400000001u);
    EXPECT_EQ(port->EcritsTexte().substr(0, 5), "\x89" "03F8"); // byte commands: high byte first

    port->ecrits.clear();
    port->reponses = {Ack};
    // A 30-character name is cut to 24 characters plus a terminating zero: 25 bytes written to
    // 0x1483, with the address sent low byte first. The cached name is updated at the same time.
    EXPECT_EQ(console->EcritNomEmplacement(2, std::string(30, 'N')), 0u);
    const std::string ecrit = port->EcritsTexte();
    EXPECT_EQ(ecrit.substr(0, 7), "\x99" "198314"); // 25 bytes at 0x1483
    std::string nom;
    for (int i = 0; i < 24; ++i)
        nom += "4E";
    EXPECT_EQ(ecrit.substr(7), nom + "00"); // 24 characters, then the terminating zero
    EXPECT_EQ(console->NomEnCache(2)[23], 'N');
    EXPECT_EQ(console->NomEnCache(2)[24], 0);
    // Slot index 4 is out of range.
    EXPECT_EQ(console->EcritNomEmplacement(4, "x"), ErrIndexEmplacement);
}

TEST_F(Console, ShotPagesCoverTheSlotAndTheReadBackIsJudged)
{
    programme.CreerTirComplet(1, 7, false, false);
    Connecte();
    std::vector<std::int32_t> debuts;
    // EcritPageTirs leaves debut on the last shot it wrote, and the loop's ++debut moves to the
    // next page. The first page holds shots 0 to 22, the end of a page that slot 0 shares. Each
    // later page holds 32 shots of 4 bytes, until 599 is left alone on page 20: 23 + 18 × 32 + 1 =
    // 600.
    for (std::int32_t debut = 0; debut < NbTirMax; ++debut) {
        debuts.push_back(debut);
        port->reponses = {Ack};
        ASSERT_EQ(console->EcritPageTirs(0, debut), 0u);
    }
    ASSERT_EQ(debuts.size(), 20u);
    EXPECT_EQ(debuts[1], 23);
    EXPECT_EQ(debuts[2], 55);
    EXPECT_EQ(debuts.back(), 599);

    // The read-back of the first page: 23 entries, the second one corrupted.
    port->reponses.clear();
    // Shot 1 was created on channel 7. Replying 8 for that byte corrupts only its channel.
    for (std::int32_t i = 0; i < 23; ++i)
        for (std::uint8_t o : console->CodeEntreeTir(i))
            port->RepondHexa(i == 1 && o == 7 ? 8 : o);
    std::int32_t debut = 0;
    // A bad read-back gives ErrRelecture and leaves debut on the first shot that did not match.
    EXPECT_EQ(console->VerifiePageTirs(0, debut), ErrRelecture);
    EXPECT_EQ(debut, 1);
    std::int32_t horsTable = 600;
    EXPECT_EQ(console->EcritPageTirs(0, horsTable), ErrIndexHorsTable);
}

TEST_F(Console, SearchListRulesAndChunks)
{
    TypeTableauNumSerie& liste = programme.ListeRecherche;
    // Duplicates and numbers such as 500000000 or 900000000 are refused, each with its own error.
    // After that the list is filled to NbNumSerieMax, and one more number gives ErrListePleine.
    EXPECT_EQ(liste.AjouteNumSerie(400000000), 0u);
    EXPECT_EQ(liste.AjouteNumSerie(899999999), 0u);
    EXPECT_EQ(liste.AjouteNumSerie(500000000), ErrTypeAppareil);
    EXPECT_EQ(liste.AjouteNumSerie(900000000), ErrTypeAppareil);
    EXPECT_EQ(liste.AjouteNumSerie(400000000), ErrNumSerieDansListe);
    for (std::uint32_t n = 1; liste.Nombre() < NbNumSerieMax; ++n)
        liste.AjouteNumSerie(600000000 + n);
    EXPECT_TRUE(liste.ListeRecherchePleine());
    EXPECT_EQ(liste.AjouteNumSerie(699999999), ErrListePleine);

    Connecte();
    // A count of 0xFF read from the console is longer than the list allows, so the read stops
    // before any numbers are asked for.
    port->RepondHexa(0xFF);
    EXPECT_EQ(console->DebutLectureListe(), ErrListeConsoleTropLongue);

    // Writing 100 numbers: the count is zeroed first and written last.
    port->reponses = {Ack};
    // Each SuiteEcritureListe sends one chunk and returns true while more remain. The chunk size
    // is read from the command's hex count. 123 bytes first reach the page boundary, then come
    // full 128-byte pages, 400 bytes in all for 100 numbers.
    ASSERT_EQ(console->DebutEcritureListe(), 0u);
    std::vector<std::size_t> morceaux;
    bool suite = true;
    while (suite) {
        port->ecrits.clear();
        port->reponses = {Ack, Ack};
        suite = console->SuiteEcritureListe();
        ASSERT_EQ(console->GetDerniereErreur(), 0u);
        morceaux.push_back(std::stoul(port->EcritsTexte().substr(1, 2), nullptr, 16));
    }
    EXPECT_EQ(morceaux, (std::vector<std::size_t>{123, 128, 128, 21}));
    const std::string fin = port->EcritsTexte();
    // The last call also writes the count, 100 = 0x64, as one byte at 0x2804. That is why each
    // call is given two acknowledgements.
    EXPECT_EQ(fin.substr(fin.size() - 9), "\x99" "010428" "64"); // the count, 100, at 0x2804

    CQ52 vide;
    // This second console is never connected, so even the start of a list write fails with
    // ErrPasDeConnexion.
    ConsoleZent autre(vide, std::make_unique<PortScripte>(horloge), horloge);
    EXPECT_EQ(autre.DebutEcritureListe(), ErrPasDeConnexion);
}

TEST_F(Console, SearchListWriteCalledAgainSendsNothing)
{
    // 32 numbers fit one chunk with the count; 64 need three chunks. A caller
    // that calls again after the end, or after a failed chunk, must not make
    // the console object read past its buffer or send anything.
    for (const std::size_t nombre : {std::size_t{32}, std::size_t{64}}) {
        for (const bool echec : {false, true}) {
            SCOPED_TRACE(testing::Message() << nombre << (echec ? " failed chunk" : " finished"));
            // The list is emptied and the console reconnected on every round, so the four rounds
            // do not depend on each other.
            programme.ListeRecherche.Vide();
            for (std::uint32_t n = 0; n < nombre; ++n)
                programme.ListeRecherche.AjouteNumSerie(400000001 + n);
            Connecte();
            port->reponses = {Ack};
            ASSERT_EQ(console->DebutEcritureListe(), 0u);
            if (echec) {
                port->reponses.clear(); // silent console: the first chunk fails
                // A failed chunk still returns true, and the error is only visible through
                // GetDerniereErreur.
                EXPECT_TRUE(console->SuiteEcritureListe());
                EXPECT_NE(console->GetDerniereErreur(), 0u);
            } else {
                for (bool suite = true; suite;) {
                    port->reponses = {Ack, Ack};
                    suite = console->SuiteEcritureListe();
                }
            }
            port->ecrits.clear();
            // After the end or a failure, further calls return false and send nothing at all.
            EXPECT_FALSE(console->SuiteEcritureListe());
            EXPECT_FALSE(console->SuiteEcritureListe());
            EXPECT_TRUE(port->ecrits.empty());
        }
    }
}

// The program's list changes only once the console's whole list is read;
// the numbers it refuses are counted.
TEST_F(Console, SearchListReadLandsOnlyWhenWhole)
{
    // Replies with each number as four bytes, low byte first.
    const auto repond = [this](const std::vector<std::uint32_t>& numeros) {
        for (const std::uint32_t n : numeros)
            for (int b = 0; b < 4; ++b)
                port->RepondHexa(static_cast<std::uint8_t>(n >> (8 * b)));
    };
    programme.ListeRecherche.AjouteNumSerie(400000007);
    Connecte();
    // A count of 70 numbers. The first call reads 63 of them and returns true. While the read is
    // unfinished, the program keeps its single earlier number.
    port->RepondHexa(70);
    ASSERT_EQ(console->DebutLectureListe(), 0u);
    std::vector<std::uint32_t> premiers;
    for (std::uint32_t i = 0; i < 63; ++i)
        premiers.push_back(400000100 + i);
    repond(premiers);
    EXPECT_TRUE(console->SuiteLectureListe());
    EXPECT_EQ(programme.ListeRecherche.Nombre(), 1u);
    EXPECT_FALSE(console->SuiteLectureListe()) << "the second chunk never comes";
    // The second chunk's silence gives ErrSilence, and the program's list is still untouched.
    EXPECT_EQ(console->GetDerniereErreur(), ErrSilence);
    ASSERT_EQ(programme.ListeRecherche.Nombre(), 1u);
    EXPECT_EQ(programme.ListeRecherche.GetNumSerie(0), 400000007u);

    port->RepondHexa(4);
    ASSERT_EQ(console->DebutLectureListe(), 0u);
    // Of these four numbers, the repeated 400000001 and the refused 500000000 are set aside. The
    // list is replaced by the two that are left, and NumerosEcartes counts the other two.
    repond({400000001, 500000000, 400000001, 400000002});
    EXPECT_FALSE(console->SuiteLectureListe());
    EXPECT_EQ(console->GetDerniereErreur(), 0u);
    ASSERT_EQ(programme.ListeRecherche.Nombre(), 2u);
    EXPECT_EQ(programme.ListeRecherche.GetNumSerie(1), 400000002u);
    EXPECT_EQ(console->NumerosEcartes(), 2u);
}
