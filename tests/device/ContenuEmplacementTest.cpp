// A slot's image computed without a port: what an upload writes, byte for
// byte, and the slot's bytes as one value both ways.
#include "support/ImageEmplacement.h"
#include "support/FeuExemple.h"

#include "device/ContenuEmplacement.h"
#include "files/ChargementFeu.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Zent;

namespace {

using Entree = std::array<std::uint8_t, OctetsEntreeTir>;

TEST(ImageDuProgramme, TheWorkedExampleGivesTheBytesAnUploadWrites)
{
    const Spectacle s = ZentTest::SpectacleExemple();
    const ContenuEmplacement c = ImageDuProgramme(s.Programme, s.Titre);
    EXPECT_EQ(c.Marque, (std::array<std::uint8_t, 3>{1, 1, 1}));
    // The title padded with blanks to 24 characters, then the zero.
    EXPECT_EQ(std::string(c.Nom.data(), 24), "Feu du port             ");
    EXPECT_EQ(c.Nom[24], '\0');
    EXPECT_EQ(c.VoiesSecours, (std::array<std::uint8_t, 8>{0x54, 2, 0x55, 2, 0x56, 2, 0x57, 2}));
    const struct {
        std::size_t index;
        Entree entree;
    } cas[] = {
        {0, {0, 0, 0, 0x80}},      // the start: manual, channel 0
        {1, {15, 0, 1, 0x00}},     // automatic, 1.5 s
        {2, {15, 0, 2, 0x40}},     // the last shot, 1.5 s after shot 1
        {3, {0, 0, 3, 0x80}},      // a free record
        {300, {0, 0, 0x2C, 0x81}}, // a free record past 255
        {598, {0, 0, 0x56, 0x92}}, // a free record numbered as a backup channel
    };
    for (const auto& k : cas)
        EXPECT_EQ(c.Entrees[k.index], k.entree) << k.index;
}

TEST(ImageDuProgramme, NamesAreCutAtTheirZeroOrAt24Characters)
{
    const CQ52 p;
    const struct {
        std::string titre, nom;
    } cas[] = {
        {"", std::string(24, ' ')},
        {"Une finale beaucoup trop longue", "Une finale beaucoup trop"},
        {std::string("Avant\0apres", 11), "Avant" + std::string(19, ' ')},
    };
    for (const auto& k : cas) {
        const ContenuEmplacement c = ImageDuProgramme(p, k.titre);
        EXPECT_EQ(std::string(c.Nom.data(), 24), k.nom) << k.titre;
        EXPECT_EQ(c.Nom[24], '\0');
    }
}

// The support's image builds the bytes through the console object and a
// file: the two must agree on a whole slot.
TEST(ImageDuProgramme, AgreesWithTheSlotTheTransferTestsExpect)
{
    const std::string chemin = ::testing::TempDir() + "/image_exemple.tir";
    {
        std::ofstream f(chemin, std::ios::binary);
        f << ZentTest::Texte(ZentTest::LignesExemple());
    }
    Spectacle s;
    ASSERT_TRUE(Fichier::ChargeSpectacle(chemin, s, Francais, '.').Charge);
    const auto octets = OctetsEmplacement(ImageDuProgramme(s.Programme, s.Titre));
    EXPECT_EQ(std::vector<std::uint8_t>(octets.begin(), octets.end()), ZentTest::ImageAttendue(chemin));
}

TEST(ContenuEmplacement, BytesInMemoryOrderAndBack)
{
    ContenuEmplacement c;
    c.Marque = {1, 2, 3};
    c.Nom[0] = 'N';
    c.VoiesSecours[7] = 0x02;
    c.Entrees[0][0] = 0x11;
    c.Entrees[599][3] = 0xC0;
    const auto octets = OctetsEmplacement(c);
    ASSERT_EQ(octets.size(), 2436U);
    EXPECT_EQ(octets[2], 3);
    EXPECT_EQ(octets[3], 'N');
    EXPECT_EQ(octets[35], 0x02);
    EXPECT_EQ(octets[36], 0x11);
    EXPECT_EQ(octets[2435], 0xC0);
    EXPECT_EQ(ContenuDeOctets(octets), c);
}

TEST(DecodeEntree, SplitsEveryFieldOfTheLastByte)
{
    const struct {
        Entree entree;
        std::int32_t voie;
        std::uint16_t dixiemes;
        bool manuel, secours, dernier;
        std::uint8_t inconnus;
    } cas[] = {
        {{0x19, 0x00, 0x2C, 0x01}, 300, 25, false, false, false, 0},
        {{0x00, 0x00, 0x05, 0xC0}, 5, 0, true, false, true, 0},
        {{0xFF, 0xFF, 0x56, 0x92}, 598, 65535, true, true, false, 0},
        {{0x00, 0x01, 0xFF, 0x2F}, 1023, 256, false, false, false, 0x2C},
    };
    for (const auto& k : cas) {
        const EntreeDecodee d = DecodeEntree(k.entree);
        EXPECT_EQ(d.Voie, k.voie);
        EXPECT_EQ(d.Dixiemes, k.dixiemes);
        EXPECT_EQ(d.Manuel, k.manuel);
        EXPECT_EQ(d.DrapeauSecours, k.secours);
        EXPECT_EQ(d.DernierTir, k.dernier);
        EXPECT_EQ(d.BitsInconnus, k.inconnus);
    }
}

} // namespace
