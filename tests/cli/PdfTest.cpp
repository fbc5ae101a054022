// zentora-cli pdf: the printed reports as PDF files, checked with poppler's
// tools (page count, text) and turned into PNG pages.
#include "../model/Programmes.h"

#include "files/EcrivainProgramme.h"
#include "model/FeuArtifice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;

std::string Temporaire(const std::string& nom)
{
    return (std::filesystem::temp_directory_path() / ("zentora-pdf-" + std::to_string(getpid()) + nom)).string();
}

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
    ASSERT_EQ(std::system((Cli + " pdf --lang en --paper Letter -o " + pdf + " " + Exemple).c_str()), 0);
    const std::string anglais = Sortie("pdftotext -layout " + pdf + " -");
    EXPECT_NE(anglais.find("Times and ways according shots"), std::string::npos);
    EXPECT_NE(anglais.find("Date of Printing :"), std::string::npos);
    EXPECT_NE(Sortie("pdfinfo " + pdf).find("612 x 792 pts (letter)"), std::string::npos);
    std::remove(pdf.c_str());
}

// Texts are looked for without "fi" or "ff": the PDF writes them as ligatures.
// 600 shots and two satellites: the table runs over several pages, each with
// its header block and number; every report of a satellite; PNG pages.
TEST(Pdf, AFullShowAndItsSatelliteReports)
{
    Spectacle s;
    s.Titre = "Grande finale";
    s.Version = "3";
    std::vector<ZentTest::TirVoulu> tirs = {{0, true, 0.0}};
    for (int i = 1; i < NbTirMax; ++i)
        tirs.push_back({i % 596, false, 0.5});
    ZentTest::Construit(s.Programme, tirs);
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    nord.AffecteVoieSortie(125, 37);
    nord.SetDescriptionSortie(5, "Caisson cinq");
    s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Sud", 400000002u, 1));
    const std::string show = Temporaire("-grand.tir"), pdf = Temporaire("-grand.pdf");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(show, s, ','));

    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf).c_str()), 0);
    const int pages = Pages(pdf);
    EXPECT_GE(pages, 10);
    const std::string texte = Sortie("pdftotext -layout " + pdf + " -");
    EXPECT_NE(texte.find("Page n°" + std::to_string(pages)), std::string::npos);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), '\f'), pages) << "one form feed a page";
    EXPECT_NE(texte.find("599"), std::string::npos);
    const std::string png = Temporaire("-page");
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
    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report satellite --satellite Nord --type 2").c_str()), 0);
    EXPECT_EQ(Pages(pdf), 1);
    const std::string planche = Sortie("pdftotext " + pdf + " -");
    EXPECT_NE(planche.find("des sorties du satellite \"Nord\""), std::string::npos);
    EXPECT_NE(planche.find("U9"), std::string::npos);
    ASSERT_EQ(std::system((Cli + " pdf " + show + " -o " + pdf + " --report outputs").c_str()), 0);
    EXPECT_NE(Sortie("pdftotext " + pdf + " -").find("Sorties des satellites en fonction des tirs"), std::string::npos);
    EXPECT_NE(std::system((Cli + " pdf " + show + " -o " + pdf + " --report satellite --satellite Est 2>/dev/null").c_str()), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((Cli + " pdf " + show + " --report bad -o " + pdf + " 2>/dev/null").c_str())), 64);
    EXPECT_EQ(WEXITSTATUS(std::system((Cli + " pdf /nonexistent.tir -o " + pdf + " 2>/dev/null").c_str())), 2);
    std::remove(show.c_str());
    std::remove(pdf.c_str());
}

} // namespace
