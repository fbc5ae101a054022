// The device models the simulator and the in-process fakes share, driven
// byte by byte.
#include "modeles/ModeleConsole.h"
#include "modeles/ModeleSatelite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Modeles;

class HorlogeManuelle : public Horloge {
public:
    std::int64_t ns = 0;
    std::int64_t Nanosecondes() override { return ns; }
    void DortJusqua(std::int64_t instant) override { ns = std::max(ns, instant); }
};

void Envoie(ModeleAppareil& m, const std::string& octets)
{
    for (char c : octets)
        m.Recoit(static_cast<std::uint8_t>(c));
}

std::string Recu(ModeleAppareil& m)
{
    std::string r;
    for (std::uint8_t o = 0; m.Emet(o);)
        r += static_cast<char>(o);
    return r;
}

// Each hex character waits for the host's acknowledgement of the one before.
TEST(Modeles, AnswersInHexWaitForEachAcknowledgement)
{
    HorlogeManuelle h;
    ModeleSatelite s(h);
    Envoie(s, "\x86");
    EXPECT_EQ(Recu(s), "") << "nothing before a connection";
    Envoie(s, "\x80");
    EXPECT_EQ(Recu(s), "\x81");
    Envoie(s, "\x86");
    std::string type;
    for (int i = 0; i < 6; ++i) {
        const std::string c = Recu(s);
        ASSERT_EQ(c.size(), 1u) << "character " << i;
        type += c;
        Envoie(s, "\x84");
    }
    EXPECT_EQ(type, "513331"); // "Q31"
    EXPECT_EQ(Recu(s), "");
    // The serial number's first byte, address 120 = 0x78.
    Envoie(s, "\x89"
              "78");
    EXPECT_EQ(Recu(s), "7");
    Envoie(s, "\x84");
    EXPECT_EQ(Recu(s), "B"); // 400000123 = 0x17D7847B
}

// Paced, every byte takes its time at the line's speed on the given clock.
TEST(Modeles, PacingTakesTheLinesTimeOnTheGivenClock)
{
    HorlogeManuelle h;
    ModeleConsole c(h);
    c.Cadence = true;
    Envoie(c, "\x80");
    EXPECT_EQ(h.ns, 11LL * 1000000000LL / 9600);
    EXPECT_EQ(Recu(c), "\x81");
    EXPECT_EQ(h.ns, 2 * (11LL * 1000000000LL / 9600));
    Envoie(c, "\x9E"
              "0044"); // 115200
    EXPECT_EQ(Recu(c), std::string("\x84\x00", 2));
    EXPECT_EQ(c.Vitesse(), 115200);
    const std::int64_t avant = h.ns;
    Envoie(c, "\x84");
    EXPECT_EQ(h.ns - avant, 11LL * 1000000000LL / 115200);
}

// The faults of one block write: what the console keeps, what it answers
// and whether the line is still there.
TEST(Modeles, BlockWriteFaults)
{
    struct Cas {
        const char* nom;
        std::function<void(ModeleConsole&)> panne;
        bool garde;
        std::string reponse;
        bool coupee;
    };
    const Cas cas[] = {
        {"sound", [](ModeleConsole&) {}, true, "\x84", false},
        {"refused", [](ModeleConsole& c) { c.EcritureRefusee = 1; }, false, "\x85", false},
        {"wrong acknowledgement", [](ModeleConsole& c) { c.AckFaux = 1; }, true, std::string(1, '\0'), false},
        {"cut once its data came", [](ModeleConsole& c) { c.EcritureCoupee = 1; }, false, "", true},
        {"cut once stored", [](ModeleConsole& c) { c.AckCoupe = 1; }, true, "", true},
        {"cut after its header", [](ModeleConsole& c) { c.CoupureDansEcriture = 1; }, false, "", true},
        {"cut after two data bytes",
         [](ModeleConsole& c) {
             c.CoupureDansEcriture = 1;
             c.OctetsAvantCoupure = 2;
         },
         false, "", true},
        {"cut after all its data",
         [](ModeleConsole& c) {
             c.CoupureDansEcriture = 1;
             c.OctetsAvantCoupure = 4;
         },
         true, "", true},
        {"the second write's fault", [](ModeleConsole& c) { c.EcritureRefusee = 2; }, true, "\x84", false},
    };
    for (const Cas& x : cas) {
        SCOPED_TRACE(x.nom);
        HorlogeManuelle h;
        ModeleConsole c(h);
        x.panne(c);
        Envoie(c, "\x80");
        ASSERT_EQ(Recu(c), "\x81");
        // Four bytes at 0x0100: the address goes low byte first.
        Envoie(c, "\x99"
                  "04"
                  "0001"
                  "A1B2C3D4");
        EXPECT_EQ(Recu(c), x.reponse);
        EXPECT_EQ(c.Programme[0x100] == 0xA1 && c.Programme[0x103] == 0xD4, x.garde);
        EXPECT_EQ(c.LigneCoupee(), x.coupee);
        EXPECT_EQ(c.Recoit(0x80), !x.coupee) << "the line gone takes nothing more";
    }
}

} // namespace
