// Every report printed from a show alone, as zentora-pdf and the benchmarks
// print it: no window between the show and the page.
#include "support/CanvasEnregistre.h"
#include "support/Programmes.h"

#include "model/FeuArtifice.h"
#include "print/Rapport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Zent;
using namespace Zent::Impression;
using ZentTest::CanvasEnregistre;

// Builds the show every test here prints from: three shots, a description on shot 1, and one
// satellite "Nord" whose output 37 is set to 2 and described "Caisson". Each test takes its own
// copy, and the press-sheet cases change theirs freely.
Spectacle Exemple()
{
    Spectacle s;
    s.Titre = "Feu du port";
    s.Version = "7";
    s.NumeroSerie = "1234";
    ZentTest::Construit(s.Programme, {{0, true, 0.0}, {1, false, 1.5}, {2, true, 2.0}});
    s.Programme.SetDescription(1, "Bombe 75 mm");
    // Ajoute hands back the added satellite, so its output can be set in place; its serial
    // 400000001 is what the single-satellite output report prints.
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, Sate::SoixantaineAucune));
    nord.SetVoieSortie(37, 2);
    nord.SetDescriptionSortie(37, "Caisson");
    return s;
}

// Matches whole drawn texts only, not substrings, so "1,5" passes only when it was drawn as a text
// of its own.
bool Contient(const CanvasEnregistre& c, const std::string& texte)
{
    return std::any_of(c.textes.begin(), c.textes.end(), [&](const auto& t) { return t.texte == texte; });
}

// Each case gives a report, its language, the job title expected at Debut ("feu : " then a part
// that depends on the report, or the satellite's name for per-satellite reports), texts that must
// be drawn and texts that must not.
TEST(Rapport, EachReportOfAShow)
{
    const Spectacle s = Exemple();
    const struct {
        Rapport rapport;
        Langue langue;
        const char* titre;            // the job's
        std::vector<const char*> oui; // printed
        // The lists of texts that must not be drawn keep each report to its own content: no
        // satellite name in the times table, no shot description on the satellite sheets.
        std::vector<const char*> non; // not printed
    } cas[] = {
        {Rapport::TableauTemps, Francais, "feu : Temps ",
         {"Temps et voies en fonction des tirs", "Version :  7", "Num\xE9ro de s\xE9rie :", " 1234", "1,5", "Bombe 75 mm",
          "Automatique", "Voie de secours pour la touche F8 :"},
         {"Nord"}},
        {Rapport::TableauTemps, Anglais, "feu : Time", {"Times and ways according shots", " Serial Number :", "Automatic"}, {}},
        {Rapport::SortiesSatelites, Francais, "feu : Sorties",
         {"Sorties des satellites en fonction des tirs", "N\xB0 Tir", "N\xB0 Voie", "Nord", "37"},
         {"Bombe 75 mm"}},
        {Rapport::SortiesSatelite, Anglais, "feu : Nord",
         {"Outputs of the satellite \"Nord\"", "Output n\xB0", "Caisson", " 400000001"},
         {"Way n\xB0", "Bombe 75 mm"}},
        {Rapport::SortiesEtVoiesSatelite, Francais, "feu : Nord", {"Voie n\xB0", "Caisson", "37", "2"}, {}},
        {Rapport::AffectationSatelite, Francais, "feu : Nord",
         {"Affectation des sorties du satellite \"Nord\"", "U7", "T3", "2"},
         {"Caisson"}},
    };
    for (const auto& x : cas) {
        SCOPED_TRACE(x.titre);
        TravailRapport t;
        t.Genre = x.rapport;
        t.Satelite = "Nord";
        t.LangueRapport = x.langue;
        t.Document = "feu";
        // Three copies checks that the job's copy count reaches Debut unchanged.
        t.Copies = 3;
        CanvasEnregistre c;
        ASSERT_TRUE(ImprimeRapport(c, s, t));
        EXPECT_TRUE(c.fini);
        EXPECT_EQ(c.titre, x.titre);
        EXPECT_EQ(c.copies, 3);
        for (const char* texte : x.oui)
            EXPECT_TRUE(Contient(c, texte)) << texte;
        for (const char* texte : x.non)
            EXPECT_FALSE(Contient(c, texte)) << texte;
    }
}

// Each key press at its time on the show's clock: shot 2's press follows
// shot 0's sequence (ends at 1,5 s) by the 2 s gap unless the plan sets it.
TEST(Rapport, ThePressSheetPutsEachPressOnTheShowsClock)
{
    const struct {
        const char* nom;
        // Worked times: shot 0's sequence ends at 1,5 s, so by default shot 2 is pressed at 1,5 +
        // 2 = 3,5 and, with its 2 s, the show lasts 5,5. A press planned at 10 gives 12, and one
        // at 1 gives 3 and overlaps the sequence still running.
        double appui; // planned press of shot 2, < 0: none
        Langue langue;
        std::vector<const char*> oui;
        std::vector<const char*> non;
    } cas[] = {
        {"default press", -1, Francais,
         {"Feuille des appuis", "Appui", "Dur\xE9" "e totale du spectacle :", " 5,5", "Nombre d'appuis :", " 2", "3,5", "5,5", "1,5", "non planifi\xE9",
          "le plan", "-"},
         {"10", "le plan, chevauche le suivant"}},
        {"planned press", 10.0, Anglais,
         {"Press sheet", "Press", "Total length of the show :", " 12", "10", "12",
          "the plan", "2"},
         {"not planned", "3,5"}},
        {"press before the sequence ends", 1.0, Francais,
         {"le plan, chevauche le suivant", " 3", "1"},
         {"non planifi\xE9"}},
    };
    for (const auto& x : cas) {
        SCOPED_TRACE(x.nom);
        Spectacle s = Exemple();
        if (x.appui >= 0) {
            // The plan must accept the press time; otherwise this case stops before printing.
            ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 2, x.appui), Succes);
        }
        TravailRapport t;
        t.Genre = Rapport::Appuis;
        t.LangueRapport = x.langue;
        t.Document = "feu";
        CanvasEnregistre c;
        ASSERT_TRUE(ImprimeRapport(c, s, t));
        // The press sheet's title follows the report's language, not the document name alone.
        EXPECT_EQ(c.titre, std::string("feu : ") + (x.langue == Anglais ? "Press sheet" : "Feuille des appuis"));
        for (const char* texte : x.oui)
            EXPECT_TRUE(Contient(c, texte)) << texte;
        for (const char* texte : x.non)
            EXPECT_FALSE(Contient(c, texte)) << texte;
    }
}

// The decimal mark is the job's; the channel column shows what the table
// shows when the caller says so (a channel refused at load).
TEST(Rapport, DecimalMarkAndShownChannels)
{
    const Spectacle s = Exemple();
    TravailRapport t;
    t.SeparateurDecimal = '.';
    // Shot 2's channel prints as "597" while every other shot prints its number, so the column
    // follows this callback and not the program.
    t.VoieAffichee = [](std::int32_t tir) { return tir == 2 ? std::string("597") : std::to_string(tir); };
    CanvasEnregistre c;
    ASSERT_TRUE(ImprimeRapport(c, s, t));
    // With '.' as the job's mark, the 1,5 s delay must print as "1.5" and never as "1,5".
    EXPECT_TRUE(Contient(c, "1.5"));
    EXPECT_FALSE(Contient(c, "1,5"));
    EXPECT_TRUE(Contient(c, "597"));
}

// A satellite that is not in the show prints an empty job; a failing
// printer aborts the job, whatever the report.
TEST(Rapport, UnknownSatelliteAndPrinterFailure)
{
    const Spectacle s = Exemple();
    // Every per-satellite report, asked for a satellite the show lacks, still succeeds and
    // finishes its job with no text drawn.
    for (const Rapport r : RapportsSatelite) {
        TravailRapport t;
        t.Genre = r;
        t.Satelite = "Sud";
        CanvasEnregistre c;
        ASSERT_TRUE(ImprimeRapport(c, s, t));
        EXPECT_TRUE(c.fini);
        EXPECT_TRUE(c.textes.empty());
    }
    for (const Rapport r : {Rapport::TableauTemps, Rapport::SortiesSatelites, Rapport::SortiesSatelite,
                            Rapport::SortiesEtVoiesSatelite, Rapport::AffectationSatelite, Rapport::Appuis}) {
        TravailRapport t;
        t.Genre = r;
        t.Satelite = "Nord";
        CanvasEnregistre c;
        // The counter starts at 0 and throws once it reaches 5, so the sixth drawing call fails.
        // Each report must then return false, abandon the job and never finish it.
        c.echecApres = 5;
        EXPECT_FALSE(ImprimeRapport(c, s, t)) << static_cast<int>(r);
        EXPECT_TRUE(c.abandonne);
        EXPECT_FALSE(c.fini);
    }
}

} // namespace
