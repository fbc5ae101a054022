/*
 * Checks PortTrace, a port wrapper that passes opening, speed changes, reads, writes and closing
 * on to an owned port. For each transfer that carried bytes, it writes one hex line to a FILE*,
 * stamped by a supplied millisecond clock. TraceMemoire captures that text through open_memstream
 * so it can be compared after every operation. The tests drive the wrapper directly, run a Liaison
 * handshake through it, and check TraceSelonEnvironnement. That function wraps a port only when
 * ZENTORA_TRACE names a file, and then appends to that file.
 */
#include "support/DossierTemporaire.h"
#include "support/PortScripte.h"

#include "device/Liaison.h"
#include "device/PortTrace.h"
#include "device/RegistrePorts.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

using namespace Zent;
using namespace ZentTest;

namespace {

// A trace written to memory: the text is whole once the port is gone.
struct TraceMemoire {
    // The buffer pointer and size are declared before fichier, so they exist when open_memstream
    // receives their addresses. Texte reads them as of the last flush.
    char* tampon = nullptr;
    std::size_t taille = 0;
    std::FILE* fichier = open_memstream(&tampon, &taille);
    ~TraceMemoire() { std::free(tampon); }
    std::string Texte() const { return std::string(tampon, taille); }
};

// The offset that makes a fake-clock reading of 123 print as 1700000000.123.
constexpr std::int64_t Epoque = 1700000000000; // milliseconds

} // namespace

// Each operation on the traced port, what the scripted device does, and the
// line it leaves (none for what carried no byte).
TEST(PortTrace, OneTimeStampedHexLinePerTransferCarried)
{
    HorlogeFactice horloge;
    auto p = std::make_unique<PortScripte>(horloge);
    PortScripte* scripte = p.get();
    TraceMemoire trace;
    ASSERT_NE(trace.fichier, nullptr);
    std::string attendu;
    {
        // The trace's clock is Epoque plus the fake clock, so each case picks its stamp by setting
        // horloge.maintenant.
        PortTrace port(std::move(p), trace.fichier, [&] { return Epoque + horloge.maintenant; });
        ASSERT_EQ(port.Ouvre("/dev/ttyTEST9"), 0);
        EXPECT_TRUE(port.Ouvert());
        EXPECT_EQ(scripte->cheminOuvert, "/dev/ttyTEST9");
        EXPECT_EQ(port.SetVitesse(19200), 0);
        EXPECT_EQ(scripte->vitesse, 19200);

        // A silent read and a failed write leave no line, but a received 0x00 does. 61999 ms
        // prints as 1700000061.999, whole seconds and then three digits of milliseconds.
        const struct {
            const char* nom;
            std::int64_t instant;
            std::vector<std::uint8_t> ecrits; // empty: a read
            std::deque<std::uint8_t> reponses;
            int erreurEcriture;
            int resultat; // the write's error, or the read's Lecture
            const char* ligne;
        } cas[] = {
            {"one byte sent", 123, {0x80}, {}, 0, 0, "1700000000.123 /dev/ttyTEST9 > 80\n"},
            {"one byte received", 7, {}, {0x81}, 0, static_cast<int>(Lecture::Octet), "1700000000.007 /dev/ttyTEST9 < 81\n"},
            {"several bytes in one write", 1000, {0x9E, '0', '3', '4', '0'}, {}, 0, 0,
             "1700000001.000 /dev/ttyTEST9 > 9E 30 33 34 30\n"},
            {"a silent read", 2500, {}, {}, 0, static_cast<int>(Lecture::Silence), ""},
            {"a failed write", 3000, {0x04}, {}, EIO, EIO, ""},
            {"a byte 00 received", 61999, {}, {0x00}, 0, static_cast<int>(Lecture::Octet), "1700000061.999 /dev/ttyTEST9 < 00\n"},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.nom);
            horloge.maintenant = c.instant;
            scripte->ecrits.clear();
            scripte->reponses = c.reponses;
            scripte->erreurEcriture = c.erreurEcriture;
            if (!c.ecrits.empty()) {
                EXPECT_EQ(port.Ecrit(c.ecrits.data(), c.ecrits.size(), 1000), c.resultat);
                // A write that the port fails leaves nothing in ecrits.
                EXPECT_EQ(scripte->ecrits, c.erreurEcriture ? std::vector<std::uint8_t>{} : c.ecrits);
            } else {
                // 0xEE is a sentinel, so a read that hands back no byte is visible.
                std::uint8_t octet = 0xEE;
                int erreur = 0;
                EXPECT_EQ(static_cast<int>(port.Lit(octet, 100, erreur)), c.resultat);
                if (!c.reponses.empty()) {
                    EXPECT_EQ(octet, c.reponses.front());
                }
            }
            attendu += c.ligne;
            // Comparing after each operation requires the wrapper to flush every line as soon as
            // it writes it.
            EXPECT_EQ(trace.Texte(), attendu) << "each line is flushed at once";
        }
        // A zero-length write succeeds and adds no line, since attendu is not extended.
        EXPECT_EQ(port.Ecrit(nullptr, 0, 1000), 0);
        EXPECT_EQ(port.Ferme(true), 0);
        EXPECT_FALSE(scripte->ouvert);
    }
    // Destroying the wrapper leaves the trace exactly as it stood after the last transfer.
    EXPECT_EQ(trace.Texte(), attendu);
}

// The link works the same over a traced port, and the trace shows its
// handshake byte for byte.
TEST(PortTrace, AConnectionOverATracedPort)
{
    HorlogeFactice horloge;
    auto p = std::make_unique<PortScripte>(horloge);
    PortScripte* scripte = p.get();
    TraceMemoire trace;
    ASSERT_NE(trace.fichier, nullptr);
    {
        Liaison liaison(Variante::Console,
                        std::make_unique<PortTrace>(std::move(p), trace.fichier, [&] { return Epoque + horloge.maintenant; }),
                        horloge);
        RegistrePorts registre;
        liaison.SetRegistre(registre);
        liaison.SetNumeroPort(registre.NumeroDe("/dev/ttyTEST8"));
        // The trace shows the unexpected 0x33 answer being followed by a second 0x80, so the link
        // asks again rather than failing.
        scripte->reponses = {0x33, OctetAccepte}; // other answers are ignored
        ASSERT_EQ(liaison.Connecte(0), 0u);
        scripte->ecrits.clear();
        scripte->reponses = {'4', '2'};
        int valeur = 0;
        ASSERT_EQ(liaison.LitHexa(valeur, true), 0u);
        EXPECT_EQ(valeur, 0x42);
        // The trace below must also show each Ack sent after each received hex character.
        EXPECT_EQ(scripte->ecrits, (std::vector<std::uint8_t>{Ack, Ack}));
        scripte->reponses.clear();
        liaison.ConnexionEtablie = false; // let the port go without the end sequence
    }
    EXPECT_EQ(trace.Texte(), "1700000001.000 /dev/ttyTEST8 > 80\n"
                             "1700000001.000 /dev/ttyTEST8 < 33\n"
                             "1700000001.000 /dev/ttyTEST8 > 80\n"
                             "1700000001.000 /dev/ttyTEST8 < 81\n"
                             "1700000001.000 /dev/ttyTEST8 < 34\n"
                             "1700000001.000 /dev/ttyTEST8 > 84\n"
                             "1700000001.000 /dev/ttyTEST8 < 32\n"
                             "1700000001.000 /dev/ttyTEST8 > 84\n");
}

// ZENTORA_TRACE names the file the trace goes to the end of; unset or
// empty, the port is left as it is.
TEST(PortTrace, TheEnvironmentChoosesWhetherAndWhere)
{
    const ZentTest::DossierTemporaire dossier("zentora-trace");
    const std::string modele = dossier.Chemin("trace");
    // A line written beforehand shows that the trace appends to the file instead of truncating it.
    std::ofstream(modele) << "earlier line\n";
    const char* avant = std::getenv("ZENTORA_TRACE");
    // The variable's earlier value is kept so it can be restored after the cases.
    const std::string sauve = avant ? avant : "";
    HorlogeFactice horloge;
    const struct {
        const char* valeur; // nullptr: unset
        bool trace;
    } cas[] = {{nullptr, false}, {"", false}, {modele.c_str(), true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur ? c.valeur : "unset");
        if (c.valeur)
            ::setenv("ZENTORA_TRACE", c.valeur, 1);
        else
            ::unsetenv("ZENTORA_TRACE");
        auto p = std::make_unique<PortScripte>(horloge);
        PortSerie* brut = p.get();
        auto port = TraceSelonEnvironnement(std::move(p));
        // When no tracing is wanted, the very same port object comes back unwrapped.
        EXPECT_EQ(port.get() == brut, !c.trace);
        port->Ouvre("/dev/ttyTEST7");
        const std::uint8_t octet = 0xA5;
        // Every case writes 0xA5, but only the traced case may add a line to the file.
        EXPECT_EQ(port->Ecrit(&octet, 1, 1000), 0);
    }
    if (avant)
        ::setenv("ZENTORA_TRACE", sauve.c_str(), 1);
    else
        ::unsetenv("ZENTORA_TRACE");
    std::ifstream f(modele);
    const std::string texte(std::istreambuf_iterator<char>(f), {});
    const auto fin = texte.find('\n');
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(texte.substr(0, fin + 1), "earlier line\n");
    // One line added, on the wall clock: "<seconds>.<ms> path > A5".
    const std::string ligne = texte.substr(fin + 1);
    EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\n'), 1) << texte;
    const auto point = ligne.find('.');
    ASSERT_NE(point, std::string::npos) << ligne;
    // The slice starts four characters after the dot, which skips the three millisecond digits.
    EXPECT_EQ(ligne.substr(point + 4), " /dev/ttyTEST7 > A5\n");
    const long long secondes = std::stoll(ligne.substr(0, point));
    // The wrapper uses the wall clock here, so the seconds are only checked to lie within a minute
    // of MillisecondesMur.
    EXPECT_NEAR(static_cast<double>(secondes), static_cast<double>(MillisecondesMur() / 1000), 60.0);
}
