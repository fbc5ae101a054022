// zentora-cli pdf: the printed reports as PDF files, checked with poppler's
// tools (page count, text) and turned into PNG pages.
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"

#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"
#include "model/FeuArtifice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;

// This is one directory made on first use and shared by the tests of this file; the names passed
// start with "-", as the other test files' names do.
std::string Temporaire(const std::string& nom)
{
    static const ZentTest::DossierTemporaire dossier("zentora-pdf");
    return dossier.Chemin(nom);
}

// stdout goes to a temporary file that is read back and then removed. When the command fails, a
// "(failed: …)" text is returned instead, so every later find() misses and its message shows the
// command that failed.
std::string Sortie(const std::string& commande)
{
    const std::string fichier = Temporaire("-sortie");
    if (std::system((commande + " >" + fichier + " 2>/dev/null").c_str()) != 0)
        return "(failed: " + commande + ")";
    std::ifstream f(fichier);
    std::string texte(std::istreambuf_iterator<char>(f), {});
    std::remove(fichier.c_str());
    return texte;
}

// std::stoi skips the spaces after "Pages:", so "Pages:           12" gives 12. The result is -1
// when pdfinfo failed or printed no such line, and any page-count expectation then fails.
int Pages(const std::string& pdf)
{
    const std::string info = Sortie("pdfinfo " + pdf);
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

const std::string Cli = ZENTORA_CLI;
const std::string Exemple = std::string(ZENTORA_SOURCES) + "/examples/feu-du-port.tir";

TEST(Pdf, TheSampleShowOnOnePageInBothLanguages)
{
    const std::string pdf = Temporaire("-exemple.pdf");
    ASSERT_EQ(std::system((Cli + " pdf " + Exemple + " -o " + pdf).c_str()), 0);
    EXPECT_EQ(Pages(pdf), 1);
    const std::string texte = Sortie("pdftotext -layout " + pdf + " -");
    for (const char* t : {"Feu du port", "Temps et voies en fonction des tirs", "Voie de secours pour la touche F8 : 599",
                          "Bouquet", "Page n°1", "Date d'impression :"})
        EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
    // The options come before the show's path here and after it above, so both orders are
    // exercised. A Letter page is 612 × 792 points, and pdfinfo names it so.
    ASSERT_EQ(std::system((Cli + " pdf --lang en --paper Letter -o " + pdf + " " + Exemple).c_str()), 0);
    const std::string anglais = Sortie("pdftotext -layout " + pdf + " -");
    EXPECT_NE(anglais.find("Times and ways according shots"), std::string::npos);
    EXPECT_NE(anglais.find("Date of Printing :"), std::string::npos);
    EXPECT_NE(Sortie("pdfinfo " + pdf).find("612 x 792 pts (letter)"), std::string::npos);
    std::remove(pdf.c_str());
}

// 600 shots and two satellites: the table runs over several pages, each with
// its header block and number; every report of a satellite; PNG pages.
TEST(Pdf, AFullShowAndItsSatelliteReports)
{
    Spectacle s;
    s.Titre = "Grande finale";
    s.Version = "3";
    // After the first shot, each shot's first field wraps with i % 596, so from i = 596 on it
    // repeats 0, 1, 2 and so on.
    std::vector<ZentTest::TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i < NbTirMax; ++i)
        tirs.push_back({i % 596, false, 0.5});
    ZentTest::Construit(s.Programme, tirs);
    // Only "Nord" gets an output given a channel and an output described. The satellite report
    // below is looked up for those two values, "125" and "Caisson cinq".
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    nord.AffecteVoieSortie(125, 37);
    nord.SetDescriptionSortie(5, "Caisson cinq");
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 400000002u, 1));
    const std::string show = Temporaire("-grand.tir"), pdf = Temporaire("-grand.pdf");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(show, s, ','));

    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf).c_str()), 0);
    const int pages = Pages(pdf);
    // At least 10 pages proves the table broke across pages, and the two-digit names pdftoppm
    // gives below ("-01.png") rest on there being ten or more pages.
    EXPECT_GE(pages, 10);
    const std::string texte = Sortie("pdftotext -layout " + pdf + " -");
    // The last page's number must be printed, so numbering runs to the end and doesn't stop on the
    // first page.
    EXPECT_NE(texte.find("Page n°" + std::to_string(pages)), std::string::npos);
    // pdftotext ends every page with a form feed, so their count must equal pdfinfo's page count;
    // a page lost in the text would show here.
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), pages) << "one form feed a page";
    EXPECT_NE(texte.find("599"), std::string::npos);
    const std::string png = Temporaire("-page");
    // At 30 dpi only pages 1 and 2 are rendered, which keeps the run short; each PNG is checked
    // and then deleted.
    ASSERT_EQ(std::system(("pdftoppm -r 30 -png -f 1 -l 2 " + pdf + " " + png).c_str()), 0);
    for (const char* n : {"-01.png", "-02.png"}) {
        EXPECT_TRUE(std::filesystem::exists(png + n)) << png + n;
        std::filesystem::remove(png + n);
    }

    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report satellite --satellite Nord --type 1").c_str()), 0);
    const std::string sorties = Sortie("pdftotext -layout " + pdf + " -");
    EXPECT_NE(sorties.find("Sorties du satellite \"Nord\""), std::string::npos);
    EXPECT_NE(sorties.find("Caisson cinq"), std::string::npos);
    EXPECT_NE(sorties.find("125"), std::string::npos);
    // The --type 2 report must fit on one page and is read without -layout, so its words come out
    // in reading order.
    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report satellite --satellite Nord --type 2").c_str()), 0);
    EXPECT_EQ(Pages(pdf), 1);
    const std::string planche = Sortie("pdftotext " + pdf + " -");
    EXPECT_NE(planche.find("des sorties du satellite \"Nord\""), std::string::npos);
    EXPECT_NE(planche.find("U9"), std::string::npos);
    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report outputs").c_str()), 0);
    EXPECT_NE(Sortie("pdftotext " + pdf + " -").find("Sorties des satellites en fonction des tirs"), std::string::npos);
    // An unknown satellite only has to fail, with no pinned code. An unknown report kind exits 64
    // and a missing show exits 2, as in the timeline verb.
    EXPECT_NE(std::system((Cli + " pdf " + show + " -o " + pdf + " --report satellite --satellite Est 2>/dev/null").c_str()), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((Cli + " pdf " + show + " --report bad -o " + pdf + " 2>/dev/null").c_str())), 64);
    EXPECT_EQ(WEXITSTATUS(std::system((Cli + " pdf /nonexistent.tir -o " + pdf + " 2>/dev/null").c_str())), 2);
    std::remove(show.c_str());
    std::remove(pdf.c_str());
}

// The press sheet reads the plan beside the show: a planned press at its
// time, an unplanned one after the previous sequence and the gap.
TEST(Pdf, ThePressSheetFromTheShowAndItsPlan)
{
    Spectacle s;
    s.Titre = "Appuis";
    // Shot 0's sequence ends at 4 s; shots 2 and 4 are manual.
    ZentTest::Construit(s.Programme, {{0, true, 0.0}, {1, false, 4.0}, {2, true, 1.0}, {3, false, 2.0}, {4, true, 0.5}});
    // The press before shot 2 is planned at 75 s, which is 1:15. The other manual shots stay
    // unplanned and are placed by the rule in the comment above the test.
    ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 2, 75.0), Succes);
    const std::string show = Temporaire("-appuis.tir"), pdf = Temporaire("-appuis.pdf");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(show, s, ','));
    ASSERT_TRUE(Fichier::EcritPlan(show, s.Plan, s.Programme));

    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report presses").c_str()), 0);
    EXPECT_EQ(Pages(pdf), 1);
    const std::string texte = Sortie("pdftotext -layout " + pdf + " -");
    // Press 1 at 1:15 (planned), its shot at 1:16, its sequence ends at 1:18;
    // press 2 follows by the 2 s gap at 1:20, its shot at 1:20,5.
    for (const char* t : {"Feuille des appuis", "Durée totale du spectacle : 1:20,5", "Nombre d'appuis : 3", "1:15",
                          "1:16", "1:20", "1:20,5", "le plan", "non planifié", "Prévu par"})
        EXPECT_NE(texte.find(t), std::string::npos) << t << "\n" << texte;
    ASSERT_EQ(std::system((Cli + " pdf --lang en " + show + " -o " + pdf + " --report presses").c_str()), 0);
    const std::string anglais = Sortie("pdftotext -layout " + pdf + " -");
    // Only the labels change with --lang en; the times in the text stay written with a comma, such
    // as 1:20,5.
    for (const char* t : {"Press sheet", "Total length of the show : 1:20,5", "Number of presses : 3", "the plan", "not planned"})
        EXPECT_NE(anglais.find(t), std::string::npos) << t << "\n" << anglais;
    std::remove(show.c_str());
    std::remove(Fichier::NomFichierPlan(show).c_str());
    std::remove(pdf.c_str());
}

// Every paper the print dialog offers, both ways; on A5 portrait the sample
// show's first page still holds at least 12 rows (one type cell a row).
TEST(Pdf, EveryPaperBothWays)
{
    const std::string pdf = Temporaire("-papier.pdf");
    for (const char* papier : {"A5", "A4", "A3", "Letter", "Legal"})
        for (const bool paysage : {false, true}) {
            // The orientation flag follows the paper name on the command line, so each of the five
            // papers is drawn portrait and then with --landscape.
            const std::string cas = std::string(papier) + (paysage ? " --landscape" : "");
            ASSERT_EQ(std::system((Cli + " pdf " + Exemple + " --paper " + cas + " -o " + pdf).c_str()), 0) << cas;
            const std::string info = Sortie("pdfinfo " + pdf);
            const auto p = info.find("Page size:");
            ASSERT_NE(p, std::string::npos) << cas;
            double largeur = 0, hauteur = 0;
            // sscanf starts at the "Page size:" line and reads the two numbers in points.
            // Landscape must give a width greater than the height and portrait the reverse; a
            // square page would count as portrait.
            ASSERT_EQ(std::sscanf(info.c_str() + p, "Page size: %lf x %lf", &largeur, &hauteur), 2) << info;
            EXPECT_EQ(largeur > hauteur, paysage) << cas << "\n" << info;
        }
    ASSERT_EQ(std::system((Cli + " pdf " + Exemple + " --paper A5 -o " + pdf).c_str()), 0);
    const std::string page1 = Sortie("pdftotext -f 1 -l 1 " + pdf + " -");
    // Each "Automatique" or "Manuel" found on page 1 counts as one row, because each row has one
    // type cell.
    int rangees = 0;
    for (const char* type : {"Automatique", "Manuel"})
        for (auto p = page1.find(type); p != std::string::npos; p = page1.find(type, p + 1))
            ++rangees;
    EXPECT_GE(rangees, 12) << page1;
    EXPECT_NE(page1.find("Description"), std::string::npos);
    // A paper outside the five above is a usage error, exit 64.
    EXPECT_EQ(WEXITSTATUS(std::system((Cli + " pdf " + Exemple + " --paper B5 -o " + pdf + " 2>/dev/null").c_str())), 64);
    std::remove(pdf.c_str());
}

// Words are stored as typed, so a PDF reader finds "effet" and "Affectation";
// the print date is in the report's language, on the board too.
TEST(Pdf, WordsAsTypedAndTheDateInTheReportsLanguage)
{
    Spectacle s;
    s.Titre = "Effets";
    ZentTest::Construit(s.Programme, {{0, true, 0.0}, {1, false, 1.0}});
    s.Programme.SetDescription(1, "Bouquet effet fichier");
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    const std::string show = Temporaire("-effet.tir"), pdf = Temporaire("-effet.pdf");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(show, s, ','));
    // Today's date is built here in both formats the report may print. The French one is
    // dd/mm/yyyy. The English one is the day without a leading zero, a three-letter month from the
    // table and the year, such as "5 Mar 2025". Both fit their 16-byte buffers.
    const std::time_t maintenant = std::time(nullptr);
    std::tm jour{};
    localtime_r(&maintenant, &jour);
    char francais[16], anglais[16];
    std::strftime(francais, sizeof francais, "%d/%m/%Y", &jour);
    const char* mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // tm_mon runs from 0 to 11, which indexes mois directly, and tm_year counts from 1900.
    std::snprintf(anglais, sizeof anglais, "%d %s %d", jour.tm_mday, mois[jour.tm_mon], jour.tm_year + 1900);

    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf).c_str()), 0);
    const std::string temps = Sortie("pdftotext " + pdf + " -");
    // The description must be found word for word, so the words are stored as typed, including
    // "effet".
    EXPECT_NE(temps.find("Bouquet effet fichier"), std::string::npos) << temps;
    EXPECT_NE(temps.find(francais), std::string::npos) << temps;
    for (const char* langue : {"fr", "en"}) {
        // The same satellite page is made in each language, and each must print its own date
        // label, the date in its own format, and "Page n°1" unchanged.
        ASSERT_EQ(std::system((Cli + " pdf " + show + " --report satellite --satellite Nord --type 2 --lang " + langue +
                               " -o " + pdf).c_str()),
                  0);
        const std::string planche = Sortie("pdftotext " + pdf + " -");
        const bool fr = std::string(langue) == "fr";
        EXPECT_NE(planche.find(fr ? "Affectation des sorties du satellite" : "Outputs addressed"), std::string::npos) << planche;
        EXPECT_NE(planche.find(fr ? "Date d'impression :" : "Date of Printing :"), std::string::npos) << planche;
        EXPECT_NE(planche.find(fr ? francais : anglais), std::string::npos) << planche;
        EXPECT_NE(planche.find("Page n°1"), std::string::npos) << planche;
    }
    std::remove(show.c_str());
    std::remove(pdf.c_str());
}

} // namespace
