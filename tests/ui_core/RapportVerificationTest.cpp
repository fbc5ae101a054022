// The search list against the show's satellites, and a field check kept as
// text lines and as JSON.
#include "support/CanvasEnregistre.h"
#include "support/FeuExemple.h"

#include "model/CQ31.h"
#include "model/texte/Cp1252.h"
#include "ui/core/appareils/RapportVerification.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <ctime>
#include <memory>

using namespace Zent;

namespace {

// Builds the sample show with its satellite list replaced by one CQ31 per pair, in the given
// order. The third constructor argument counts up from 0, so three pairs get 0, 1 and 2. A number
// of 0 is passed through unchanged, and the tests use it for a satellite that has no serial
// number.
Spectacle AvecSatelites(const std::vector<std::pair<std::string, std::uint32_t>>& satelites)
{
    Spectacle s = ZentTest::SpectacleExemple();
    s.Satelites = Sate::TypeListeSatelites();
    int soixantaine = 0;
    for (const auto& [nom, numero] : satelites)
        s.Satelites.Ajoute(std::make_unique<Sate::CQ31>(nom, numero, soixantaine++));
    return s;
}

TEST(CompareListe, NamesTheSatellitesTheConsoleWouldNotFind)
{
    // "Sud" has number 0 and is in every case, so SansNumero is the same each time and no case
    // here can be complete.
    const Spectacle s = AvecSatelites({{"Nord", 412345678}, {"Sud", 0}, {"Est", 600000001}});
    // Each case pairs a search list with the satellites expected missing, in the show's order. In
    // "un absent", 412345678 is found and 600000001 is not, so only Est is reported; 800000000
    // matches no satellite and is ignored.
    const struct {
        const char* nom;
        std::vector<std::uint32_t> liste;
        std::vector<std::pair<std::string, std::uint32_t>> absents;
    } cas[] = {
        {"toute la liste", {400000000, 412345678, 600000001}, {}},
        {"un absent", {412345678, 800000000}, {{"Est", 600000001}}},
        {"liste vide", {}, {{"Nord", 412345678}, {"Est", 600000001}}},
        {"marque de liste vide", {400000000}, {{"Nord", 412345678}, {"Est", 600000001}}},
    };
    for (const auto& k : cas) {
        const VerdictListe v = CompareListe(k.liste, s);
        EXPECT_EQ(v.Absents, k.absents) << k.nom;
        // A satellite without a number is never found, whatever the list.
        EXPECT_EQ(v.SansNumero, std::vector<std::string>{"Sud"}) << k.nom;
        // Complet is false even for "toute la liste", because Sud is still reported as having no
        // number.
        EXPECT_FALSE(v.Complet()) << k.nom;
    }
    // The marker alone is an empty list, but 400000000 is a satellite's
    // number like another when the list holds more.
    const Spectacle premier = AvecSatelites({{"Ouest", 400000000}});
    // A list holding only 400000000 counts as empty, so Ouest is missing. Once a second number is
    // added, the same 400000000 matches Ouest and the list is complete.
    EXPECT_FALSE(CompareListe(std::vector<std::uint32_t>{400000000}, premier).Complet());
    EXPECT_TRUE(CompareListe(std::vector<std::uint32_t>{400000000, 412345678}, premier).Complet());
}

TEST(CompareListe, ReadsTheListAConsoleReadFilledAndWordsItInBothLanguages)
{
    const Spectacle s = AvecSatelites({{"Nord", 412345678}, {"Sud", 0}, {"Est", 600000001}});
    // The list is a TypeTableauNumSerie filled through AjouteNumSerie instead of a plain vector,
    // and it holds only Est's number.
    TypeTableauNumSerie liste;
    ASSERT_EQ(liste.AjouteNumSerie(600000001), Succes);
    const VerdictListe v = CompareListe(liste, s);
    // Here the findings are Nord as missing, then Sud as having no number, which gives two lines.
    const std::vector<std::string> en = v.Constats(Anglais);
    ASSERT_EQ(en.size(), 2U);
    // Findings come back as CP-1252 text, so lines containing "n°" are converted to UTF-8 before
    // comparing; en[1] is plain ASCII and is compared as it is.
    EXPECT_EQ(Cp1252VersUtf8(en[0]), "satellite \"Nord\" (n° 412345678) is not in the console's search list: the console would not "
                     "find it during the show");
    EXPECT_EQ(en[1], "satellite \"Sud\" has no serial number: the console cannot look for it");
    EXPECT_EQ(Cp1252VersUtf8(v.Constats(Francais)[1]),
              "le satellite \"Sud\" n'a pas de numéro de série : la console ne peut pas le rechercher");
    EXPECT_EQ(v.Texte(Anglais), "The console's search list does not hold every satellite of the show.");

    // With Est as the show's only satellite, the same one-number list is complete, so there are no
    // findings and the summary is the positive one.
    const VerdictListe complet = CompareListe(liste, AvecSatelites({{"Est", 600000001}}));
    EXPECT_TRUE(complet.Complet());
    EXPECT_TRUE(complet.Constats(Anglais).empty());
    EXPECT_EQ(complet.Texte(Anglais), "The console's search list holds every satellite of the show.");
}

// A check of slot 2 finding one channel, with the list short of a satellite.
Verification Exemple(bool tous)
{
    const Spectacle s = AvecSatelites({{"Nord", 412345678}});
    ContenuEmplacement c = ImageDuProgramme(s.Programme, s.Titre);
    // Sets one entry of the copied image to 9, so slot 2 differs from the show by exactly one
    // channel, reported as shot 1.
    c.Entrees[1][2] = 9;
    Verification v;
    v.Moment = 1'800'000'000; // 2027-01-15 08:00:00 UTC
    v.NumSerieConsole = 123456;
    v.Fichier = "/chantier/feu du port.tir";
    // With tous, slot 0 gets an untouched image and slot 2 the altered one, and they are compared
    // as a whole console with unsaved set to false. Otherwise only slot 2 is compared, flagged as
    // having unsaved changes, and the verdict line then mentions the editor's version.
    if (tous)
        v.Console = CompareEmplacements({{0, ImageDuProgramme(s.Programme, s.Titre)}, {2, c}}, s, false);
    else
        v.UnEmplacement = CompareEmplacement(c, 2, s, true);
    // An empty search list, so every report built from this check lists Nord as missing.
    v.Liste = CompareListe(std::vector<std::uint32_t>{}, s);
    return v;
}

TEST(LignesVerification, HoldEverythingTheSafetyFileNeeds)
{
    // The report prints Moment in local time, so forcing UTC makes the expected date and time the
    // same on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    const std::vector<std::string> en = LignesVerification(Exemple(false), Anglais);
    const std::vector<std::string> attendu = {
        "Console check",
        "Date and time: 2027-01-15 08:00:00",
        "Console serial number: 123456",
        "Show file: /chantier/feu du port.tir",
        "Slot: n° 2",
        "Verdict: Slot n° 2 does not hold this show. The show has changes not saved: the editor's version was "
        "compared, not the file.",
        "Differences:",
        "  shot 1: channel 9 in the console, 1 in the show",
        "Search list: The console's search list does not hold every satellite of the show.",
        "  satellite \"Nord\" (n° 412345678) is not in the console's search list: the console would not find it "
        "during the show",
    };
    // Lines leave LignesVerification in CP-1252, so they are converted before the whole-vector
    // comparison.
    std::vector<std::string> utf8;
    for (const auto& l : en)
        utf8.push_back(Cp1252VersUtf8(l));
    EXPECT_EQ(utf8, attendu);

    // In French the console-wide verdict is fr[5], and the lines after it repeat each compared
    // slot: slot 0 with no difference, then slot 2, whose channel difference appears at fr[10].
    const std::vector<std::string> fr = LignesVerification(Exemple(true), Francais);
    ASSERT_GE(fr.size(), 9U);
    EXPECT_EQ(fr[1], "Date et heure : 15/01/2027 08:00:00");
    EXPECT_EQ(Cp1252VersUtf8(fr[5]), "Verdict : L'emplacement mémoire n° 0 contient ce spectacle.");
    // Each slot compared, with its differences.
    EXPECT_EQ(Cp1252VersUtf8(fr[6]), "L'emplacement mémoire n° 0 contient ce spectacle.");
    EXPECT_EQ(Cp1252VersUtf8(fr[7]), "Aucune différence.");
    EXPECT_EQ(Cp1252VersUtf8(fr[8]), "L'emplacement mémoire n° 2 ne contient pas ce spectacle.");
    EXPECT_EQ(Cp1252VersUtf8(fr[10]), "  tir 1 : voie 9 dans la console, 1 dans le spectacle");
}

TEST(ImprimeVerification, PrintsTheLinesUnderTheCheckTitle)
{
    // The recording canvas keeps the title and the texts drawn on each page, so the test can read
    // page 1 back.
    ZentTest::CanvasEnregistre c;
    const Verification v = Exemple(false);
    ASSERT_TRUE(ImprimeVerification(c, v, Anglais));
    EXPECT_EQ(c.titre, "Console check : /chantier/feu du port.tir");
    const std::vector<std::string> page = c.TextesPage(1);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page[0], "Console check");
    EXPECT_TRUE(c.Contient(1, "  shot 1: channel 9 in the console, 1 in the show"));
    EXPECT_TRUE(c.Contient(1, "Console serial number: 123456"));
}

TEST(JsonVerification, GivesTheVerdictSlotAndDifferences)
{
    // JSON keys and verdict words are fixed English tokens, and no language is passed.
    const auto un = nlohmann::json::parse(JsonVerification(Exemple(false)));
    EXPECT_EQ(un["verdict"], "differs");
    EXPECT_EQ(un["slot"], 2);
    EXPECT_EQ(un["unsaved"], true);
    EXPECT_EQ(un["consoleSerial"], 123456);
    EXPECT_EQ(un["file"], "/chantier/feu du port.tir");
    ASSERT_EQ(un["differences"].size(), 1U);
    EXPECT_EQ(un["differences"][0],
              (nlohmann::json{{"kind", "channel"}, {"shot", 1}, {"console", "9"}, {"show", "1"}}));
    EXPECT_EQ(un["searchList"]["verdict"], "incomplete");
    EXPECT_EQ(un["searchList"]["missing"][0]["serial"], 412345678);

    // When every slot is compared, the top verdict is "same" because slot 0 matches, "slots" lists
    // the matching slots, and "compared" keeps each compared slot with its own verdict.
    const auto tous = nlohmann::json::parse(JsonVerification(Exemple(true)));
    EXPECT_EQ(tous["verdict"], "same");
    EXPECT_EQ(tous["slots"], nlohmann::json::array({0}));
    ASSERT_EQ(tous["compared"].size(), 2U);
    EXPECT_EQ(tous["compared"][1]["verdict"], "differs");
    EXPECT_EQ(tous["compared"][1]["slot"], 2);

    // Texts leave in UTF-8; a backup key is named.
    Verification v;
    // A file name containing a non-ASCII CP-1252 byte, which the JSON must carry as UTF-8.
    v.Fichier = "/f\xEAte.tir";
    VerdictEmplacement e;
    e.Emplacement = 1;
    // A backup-channel difference with shot -1: the JSON keeps -1 as the shot and names the key as
    // "F7".
    e.Differences.push_back({GenreDifference::VoieSecours, 1, -1, 2, "12", "598"});
    v.UnEmplacement = e;
    const auto j = nlohmann::json::parse(JsonVerification(v));
    EXPECT_EQ(j["file"], "/f\xC3\xAAte.tir");
    EXPECT_EQ(j["differences"][0]["kind"], "backup_channel");
    EXPECT_EQ(j["differences"][0]["shot"], -1);
    EXPECT_EQ(j["differences"][0]["key"], "F7");
    // No search list was compared in this check, so the searchList key is left out rather than
    // written empty.
    EXPECT_FALSE(j.contains("searchList"));
}

} // namespace
