// A console slot against the show: each kind of difference found once and
// worded, the verdicts for one slot and for all.
#include "support/FeuxComplets.h"
#include "support/FeuExemple.h"

#include "model/texte/Cp1252.h"
#include "ui/core/appareils/ComparaisonEmplacement.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Zent;

namespace {

using Modif = std::function<void(ContenuEmplacement&)>;

// Writes a channel into entry i. The low byte goes to byte 2, and the bits above 8, masked by
// BitsHautsVoie, go to byte 3; byte 3's other bits are kept. For 215, byte 2 becomes 215 and byte
// 3's channel bits are cleared. For 257, byte 2 becomes 1 and byte 3 gets 257 >> 8 = 1 within the
// mask.
void PoseVoie(ContenuEmplacement& c, std::size_t i, std::int32_t voie)
{
    c.Entrees[i][2] = static_cast<std::uint8_t>(voie & 0xFF);
    // The mask's bits are cleared first so that a lower channel can replace a higher one. The
    // manual, backup and last-shot bits set on byte 3 by the cases below stay as they were.
    c.Entrees[i][3] = static_cast<std::uint8_t>((c.Entrees[i][3] & ~BitsHautsVoie) | ((voie >> 8) & BitsHautsVoie));
}

// The slot content built from the show's programme and title. Unchanged, it compares identical to
// the show, so each test alters it to produce the difference it expects.
ContenuEmplacement Image(const Spectacle& s) { return ImageDuProgramme(s.Programme, s.Titre); }

// Every difference's sentence, for a failure's message.
std::string Phrases(const VerdictEmplacement& v)
{
    std::string t;
    for (const Difference& d : v.Differences)
        t += d.Phrase(Anglais) + "\n";
    return t;
}

// The example (shots 0 to 2, last shot 2) changed in one field.
struct CasDifference {
    // Label printed with each failure, so a failing case can be told apart inside the loop.
    const char* nom;
    // Applied to a fresh image of the example before comparing.
    Modif modif;
    GenreDifference genre;
    // Expected shot of the difference, or -1 for differences that belong to the whole slot: name,
    // backup channel, mark, not programmed.
    std::int32_t tir;
    // The console's and the show's values as the difference words them, not raw bytes.
    const char* console;
    const char* show;
};

// Each case changes one field and expects exactly one difference. The strings imply delays in
// tenths over bytes 0 and 1: the show's 1.5 is 0x0F = 15, byte 0 set to 20 reads 2, and a high
// byte of 1 gives 256 + 15 = 271, read 27.1. Zeroing the name's padding after its 11 characters
// still differs, though both sides read "Feu du port". A slot with a zero mark reports only
// NonProgramme, hiding its changed entry 1.
const CasDifference Cas[] = {
    {"voie", [](auto& c) { PoseVoie(c, 2, 215); }, GenreDifference::Voie, 2, "215", "2"},
    {"voie haute", [](auto& c) { PoseVoie(c, 1, 257); }, GenreDifference::Voie, 1, "257", "1"},
    {"retard", [](auto& c) { c.Entrees[1][0] = 20; }, GenreDifference::Retard, 1, "2", "1.5"},
    {"retard haut", [](auto& c) { c.Entrees[2][1] = 1; }, GenreDifference::Retard, 2, "27.1", "1.5"},
    {"type", [](auto& c) { c.Entrees[1][3] |= BitManuel; }, GenreDifference::Type, 1, "manual", "automatic"},
    {"drapeau secours", [](auto& c) { c.Entrees[1][3] |= BitSecours; }, GenreDifference::DrapeauSecours, 1, "yes",
     "no"},
    {"sans dernier tir", [](auto& c) { c.Entrees[2][3] &= ~BitDernierTir; }, GenreDifference::DernierTir, 2, "no",
     "yes"},
    {"bit 5", [](auto& c) { c.Entrees[1][3] |= 0x20; }, GenreDifference::Entree, 1, "0F 00 01 20", "0F 00 01 00"},
    {"enregistrement libre", [](auto& c) { c.Entrees[400][0] = 7; }, GenreDifference::EntreeLibre, 400,
     "07 00 90 81", "00 00 90 81"},
    {"nom", [](auto& c) { c.Nom[0] = 'J'; }, GenreDifference::Nom, -1, "Jeu du port", "Feu du port"},
    {"nom sans blancs", [](auto& c) { std::fill(c.Nom.begin() + 11, c.Nom.end(), '\0'); }, GenreDifference::Nom,
     -1, "Feu du port", "Feu du port"},
    {"voie de secours", [](auto& c) { c.VoiesSecours[2] = 0x10; }, GenreDifference::VoieSecours, -1, "528", "597"},
    {"marque", [](auto& c) { c.Marque = {2, 2, 2}; }, GenreDifference::Marque, -1, "2", "1"},
    {"marque partielle", [](auto& c) { c.Marque[2] = 0; }, GenreDifference::Marque, -1, "1 1 0", "1"},
    {"vide", [](auto& c) { c.Marque = {0, 0, 0}; c.Entrees[1][0] = 99; }, GenreDifference::NonProgramme, -1, "0",
     "1"},
    {"effacé", [](auto& c) { c.Marque = {0xFF, 0xFF, 0xFF}; }, GenreDifference::NonProgramme, -1, "255", "1"},
};

// Each case starts from a fresh image, so no change leaks into the next case. The comparison is
// against slot 2 with no unsaved changes.
TEST(CompareEmplacement, EachKindOfDifferenceIsFoundAloneWithBothValues)
{
    const Spectacle s = ZentTest::SpectacleExemple();
    for (const auto& k : Cas) {
        ContenuEmplacement c = Image(s);
        k.modif(c);
        const VerdictEmplacement v = CompareEmplacement(c, 2, s, false);
        // An ASSERT inside the loop ends the whole test at the first case with a wrong count, so
        // later cases do not run until that one passes.
        ASSERT_EQ(v.Differences.size(), 1U) << k.nom << "\n" << Phrases(v);
        const Difference& d = v.Differences[0];
        EXPECT_EQ(d.Genre, k.genre) << k.nom;
        EXPECT_EQ(d.Tir, k.tir) << k.nom;
        EXPECT_EQ(d.Console, k.console) << k.nom;
        EXPECT_EQ(d.Spectacle, k.show) << k.nom;
        EXPECT_FALSE(v.Identique()) << k.nom;
    }
}

// The full bench show and a default, empty Spectacle are included, so a show with no shots must
// also compare identical.
TEST(CompareEmplacement, TheSlotAnUploadLeavesIsTheSame)
{
    Spectacle complet;
    ZentBench::SpectacleComplet(complet);
    for (const Spectacle& s : {ZentTest::SpectacleExemple(), complet, Spectacle{}}) {
        const VerdictEmplacement v = CompareEmplacement(Image(s), 1, s, false);
        EXPECT_TRUE(v.Identique()) << s.Titre << ": " << Phrases(v);
    }
}

TEST(CompareEmplacement, ShotsMoreOrFewerAreCountedFromTheLastShot)
{
    Spectacle court = ZentTest::SpectacleExemple();
    Spectacle long_ = court;
    // Adds shots 3 to 14, giving the long show a last shot of 14 against the short one's 2.
    for (std::int32_t i = 3; i <= 14; ++i)
        ASSERT_EQ(long_.Programme.CreerTirComplet(i, 100 + i, false, false), Succes);

    // A longer show left behind: the console holds 12 shots more.
    VerdictEmplacement v = CompareEmplacement(Image(long_), 0, court, false);
    // Twelve extra shots give one difference, not one per shot.
    ASSERT_EQ(v.Differences.size(), 1U) << Phrases(v);
    EXPECT_EQ(v.Differences[0].Genre, GenreDifference::TirsEnPlus);
    // Tir names the first shot past the show's last one (2 + 1), and the count 12 is 14 − 2.
    EXPECT_EQ(v.Differences[0].Tir, 3);
    EXPECT_EQ(v.Differences[0].Phrase(Anglais), "the console holds 12 shots more after the show's last shot");
    EXPECT_EQ(Cp1252VersUtf8(v.Differences[0].Phrase(Francais)),
              "la console contient 12 tirs de plus après le dernier tir du spectacle");

    // The other way round: the console stops 12 shots early.
    v = CompareEmplacement(Image(court), 0, long_, false);
    ASSERT_EQ(v.Differences.size(), 1U);
    EXPECT_EQ(v.Differences[0].Genre, GenreDifference::TirsEnMoins);
    // For missing shots, Console and Spectacle carry the two last-shot numbers rather than entry
    // values.
    EXPECT_EQ(v.Differences[0].Console, "2");
    EXPECT_EQ(v.Differences[0].Spectacle, "14");
    EXPECT_EQ(v.Differences[0].Phrase(Anglais), "the console holds 12 shots fewer: its last shot is shot 2, the show's "
                                                "is shot 14");

    // One shot more, and a difference before the end still found.
    Spectacle plusUn = court;
    ASSERT_EQ(plusUn.Programme.CreerTirComplet(3, 50, false, false), Succes);
    ContenuEmplacement c = Image(plusUn);
    PoseVoie(c, 1, 9);
    v = CompareEmplacement(c, 0, court, false);
    // Entry differences come before the count of extra shots, so index 0 is the channel change on
    // shot 1 and index 1 is the extra shot.
    ASSERT_EQ(v.Differences.size(), 2U);
    EXPECT_EQ(v.Differences[0].Genre, GenreDifference::Voie);
    EXPECT_EQ(v.Differences[1].Phrase(Anglais), "the console holds 1 shot more after the show's last shot");
}

TEST(CompareEmplacement, SentencesNumberShotsAsTheTimeTableDoes)
{
    Spectacle s;
    ZentBench::SpectacleComplet(s);
    ContenuEmplacement c = Image(s);
    // Entry index 37 is worded "shot 37": the sentence uses the index as the shot number, without
    // adding one.
    PoseVoie(c, 37, 215);
    const VerdictEmplacement v = CompareEmplacement(c, 2, s, false);
    ASSERT_EQ(v.Differences.size(), 1U);
    EXPECT_EQ(v.Differences[0].Phrase(Anglais), "shot 37: channel 215 in the console, 37 in the show");
    EXPECT_EQ(Cp1252VersUtf8(v.Differences[0].Phrase(Francais)), "tir 37 : voie 215 dans la console, 37 dans le spectacle");

    // Differences built by hand in field order: kind, slot, shot, backup-channel index, console
    // value, show value. -1 marks a field the kind does not use, and backup index 1 is worded F6.
    const struct {
        Difference d;
        const char* en;
        const char* fr;
    } cas[] = {
        {{GenreDifference::NonProgramme, 2, -1, -1, "0", "1"}, "slot n° 2 is not programmed",
         "l'emplacement mémoire n° 2 n'est pas programmé"},
        {{GenreDifference::Retard, 0, 4, -1, "2", "1.5"}, "shot 4: delay 2 s in the console, 1.5 s in the show",
         "tir 4 : retard 2 s dans la console, 1,5 s dans le spectacle"},
        {{GenreDifference::Type, 0, 4, -1, "manual", "automatic"}, "shot 4: manual in the console, automatic in the show",
         "tir 4 : manuel dans la console, automatique dans le spectacle"},
        {{GenreDifference::VoieSecours, 0, -1, 1, "528", "597"}, "backup channel F6: 528 in the console, 597 in the show",
         "voie de secours F6 : 528 dans la console, 597 dans le spectacle"},
        {{GenreDifference::Nom, 0, -1, -1, "Jeu", "Feu"}, "slot name: \"Jeu\" in the console, \"Feu\" in the show",
         "nom de l'emplacement : \"Jeu\" dans la console, \"Feu\" dans le spectacle"},
        {{GenreDifference::DernierTir, 0, 2, -1, "no", "yes"}, "shot 2: last-shot flag not set in the console, set in the show",
         "tir 2 : marque de dernier tir absente dans la console, présente dans le spectacle"},
    };
    // French uses a decimal comma (1,5) where English keeps the point. Both are converted from
    // Cp1252 to match the UTF-8 literals.
    for (const auto& k : cas) {
        EXPECT_EQ(Cp1252VersUtf8(k.d.Phrase(Anglais)), k.en);
        EXPECT_EQ(Cp1252VersUtf8(k.d.Phrase(Francais)), k.fr);
    }
}

// These names are ASCII and the same in every language, unlike Phrase.
TEST(CompareEmplacement, KindsHaveStableAsciiNames)
{
    const std::pair<GenreDifference, const char*> noms[] = {
        {GenreDifference::NonProgramme, "not_programmed"}, {GenreDifference::Nom, "name"},
        {GenreDifference::VoieSecours, "backup_channel"},  {GenreDifference::Voie, "channel"},
        {GenreDifference::Retard, "delay"},                {GenreDifference::Type, "type"},
        {GenreDifference::DrapeauSecours, "backup_flag"},  {GenreDifference::DernierTir, "last_shot"},
        {GenreDifference::TirsEnPlus, "extra_shots"},      {GenreDifference::TirsEnMoins, "missing_shots"},
    };
    for (const auto& [genre, nom] : noms)
        EXPECT_EQ(NomGenre(genre), nom);
}

TEST(VerdictEmplacement, SaysWhenTheMatchIsWithUnsavedChanges)
{
    const Spectacle s = ZentTest::SpectacleExemple();
    ContenuEmplacement autre = Image(s);
    PoseVoie(autre, 1, 8);
    const struct {
        ContenuEmplacement c;
        bool modifie;
        const char* en;
    } cas[] = {
        {Image(s), false, "Slot n° 1 holds this show."},
        {Image(s), true, "Slot n° 1 holds this show. The show has changes not saved: save it before closing it."},
        {autre, false, "Slot n° 1 does not hold this show."},
        {autre, true,
         "Slot n° 1 does not hold this show. The show has changes not saved: the editor's version was compared, "
         "not the file."},
    };
    // The fourth argument flags unsaved changes and adds a second sentence to either verdict. On a
    // match it warns to save; on a mismatch it says the editor's version was compared.
    for (const auto& k : cas)
        EXPECT_EQ(Cp1252VersUtf8(CompareEmplacement(k.c, 1, s, k.modifie).Texte(Anglais)), k.en);
    // The slot number passed in is the one printed.
    EXPECT_EQ(Cp1252VersUtf8(CompareEmplacement(Image(s), 3, s, false).Texte(Francais)),
              "L'emplacement mémoire n° 3 contient ce spectacle.");
}

TEST(CompareEmplacements, NamesEverySlotThatHoldsTheShow)
{
    const Spectacle s = ZentTest::SpectacleExemple();
    Spectacle autre = s;
    autre.Titre = "Autre";
    // A default-built content; it is left out of the slots compared.
    ContenuEmplacement vide;
    // Each case lists (slot, content) pairs in read order. identiques comes back in ascending slot
    // order whatever that order is (3, 0, 1 gives 0, 1, 3). compares leaves out the empty slot, so
    // four read with it give three. A show differing only in its title, "Autre", does not match.
    const struct {
        std::vector<std::pair<int, ContenuEmplacement>> lus;
        std::vector<int> identiques;
        std::size_t compares;
        const char* en;
    } cas[] = {
        {{{0, vide}, {1, Image(autre)}, {2, Image(s)}, {3, Image(s)}}, {2, 3}, 3, "Slots n° 2 and 3 hold this show."},
        {{{3, Image(s)}, {0, Image(s)}, {1, Image(s)}}, {0, 1, 3}, 3, "Slots n° 0, 1 and 3 hold this show."},
        {{{0, Image(autre)}, {1, Image(s)}}, {1}, 2, "Slot n° 1 holds this show."},
        {{{0, Image(autre)}, {1, vide}}, {}, 1, "No slot of the console holds this show."},
        {{}, {}, 0, "No slot of the console holds this show."},
    };
    for (const auto& k : cas) {
        const VerdictConsole v = CompareEmplacements(k.lus, s, false);
        EXPECT_EQ(v.EmplacementsIdentiques(), k.identiques) << k.en;
        EXPECT_EQ(v.Emplacements.size(), k.compares) << k.en;
        // The console matches as soon as at least one slot does.
        EXPECT_EQ(v.Identique(), !k.identiques.empty()) << k.en;
        EXPECT_EQ(Cp1252VersUtf8(v.Texte(Anglais)), k.en);
    }
    // With unsaved changes, the save warning follows the plural verdict.
    const VerdictConsole v = CompareEmplacements({{0, Image(s)}, {2, Image(s)}}, s, true);
    EXPECT_EQ(Cp1252VersUtf8(v.Texte(Francais)),
              "Les emplacements mémoire n° 0 et 2 contiennent ce spectacle. Le spectacle a des modifications non "
              "enregistrées : enregistrez-le avant de le fermer.");
}

} // namespace
