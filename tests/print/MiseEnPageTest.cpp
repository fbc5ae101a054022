#include "support/CanvasEnregistre.h"

#include "model/CQ31.h"
#include "print/MiseEnPage.h"
#include "print/Rapports.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Zent;
using namespace Zent::Impression;
using ZentTest::CanvasEnregistre;

TEST(MiseEnPage, MarginsAimAtTenMillimetresFromThePaperEdge)
{
    CanvasEnregistre c; // 4 mm bands everywhere
    TypeMargesImpression m = CalculMargesImpression(c);
    EXPECT_EQ(m.MargeGauche, 60);
    EXPECT_EQ(m.MargeDroite, 60);
    EXPECT_EQ(m.MargeHaut, 60);
    EXPECT_EQ(m.MargeBas, 60);
    EXPECT_DOUBLE_EQ(m.PixelParMmX, 10.0);
    c.bandeGauche = 120; // 12 mm and 5 mm: both sides at 12 mm
    c.bandeDroite = 50;
    m = CalculMargesImpression(c);
    EXPECT_EQ(m.MargeGauche, 0);
    EXPECT_EQ(m.MargeDroite, 70);
}

TEST(MiseEnPage, TextIsCutAtASpaceAHyphenOrHard)
{
    CanvasEnregistre c; // size 10: 10 px a character
    struct Cas {
        const char* texte;
        int largeur;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        {"Bombe 75 mm", 200, {"Bombe 75 mm"}},
        {"Bombe pivoine rouge", 100, {"Bombe ", "pivoine ", "rouge"}},
        {"Chrysanthème-argent", 150, {"Chrysanthème-", "argent"}},
        {"Abcdefghijklmnop", 50, {"Abcde", "fghij", "klmno", "p"}},
        {"abc", 5, {"a", "b", "c"}}, // narrower than a character: one a line, never stuck
    };
    for (const Cas& x : cas)
        EXPECT_EQ(DecoupeLignes(c, x.texte, x.largeur), x.lignes) << x.texte;
    // Centred lines, each at the y the factor gives; the routine returns the y below.
    c.Police(10, false, false);
    const int y = ImprimeTexteDansRectangle(c, "Bombe pivoine rouge", {0, 100, 100, 300}, Horizontal::Centre, 1.5,
                                            Vertical::Haut);
    ASSERT_EQ(c.textes.size(), 3u);
    EXPECT_EQ(c.textes[0].y, 100);
    EXPECT_EQ(c.textes[1].y, 130);
    EXPECT_EQ(c.textes[1].x, 10); // "pivoine " is 80 wide in 100
    EXPECT_EQ(y, 190);
    EXPECT_EQ(ImprimeTexteDansRectangle(c, "", {0, 42, 100, 300}, Horizontal::Centre, 1.5, Vertical::Haut), 42);
}

TEST(MiseEnPage, ColumnsRowsAndTheLastColumn)
{
    CanvasEnregistre c;
    const TypeMargesImpression m = CalculMargesImpression(c);
    const Police p{10, false, false};
    const TypeLargeurColone l = CalculLargeurColones(c, {"N\xB0", "Voie", "Description"}, p, m);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], 20 + 30); // text + column extra (3 mm)
    EXPECT_EQ(l[0] + l[1] + l[2], 2000 - 60 - 60 - 30) << "the last column takes the rest";
    // An empty cell is 0 high; the row is as high as its tallest cell.
    EXPECT_EQ(HauteurLigneTableau(c, {"", "", ""}, l, {8, false, false}, m), 0);
    const int h = HauteurLigneTableau(c, {"1", "", std::string(400, 'x')}, l, {8, false, false}, m);
    const int lignes = static_cast<int>(DecoupeLignes(c, std::string(400, 'x'), l[2] - 30).size());
    EXPECT_EQ(h, 2 * 15 + lignes * 16);
    EXPECT_EQ(HauteurLigneTableau(c, {"1"}, l, p, m), 0) << "lists of different lengths";
    EXPECT_EQ(ImprimeLigneTitreTableau(c, 500, {"1"}, l, p, m), 500);
    EXPECT_TRUE(c.traits.empty());
}

// A table that overflows: page 2 under the header block and the header row,
// without the page-1 extras; the footer's date and page number on each page.
TEST(MiseEnPage, PaginationAndFooter)
{
    CanvasEnregistre c;
    c.Debut("job", 1);
    const TypeMargesImpression m = CalculMargesImpression(c);
    Tableau t;
    t.Titre = "Feu";
    t.Rapport = "Rapport";
    t.Version = "Version :  2";
    t.N = 200;
    t.Entetes = {"N°", "Description"};
    t.Ligne = [](int j) { return TypeListeTextColone{std::to_string(j), "Ligne " + std::to_string(j)}; };
    t.Extras = [&](int y) { return ImprimeChampEtiquete(c, "Extra :", " oui", y, m); };
    t.Largeurs = [&] { return CalculLargeurColones(c, t.Entetes, {10, false, false}, m); };
    ImprimeTableau(c, t, m, Francais);
    ASSERT_GE(c.pages, 2);
    for (int page = 1; page <= c.pages; ++page) {
        EXPECT_TRUE(c.Contient(page, "Feu")) << page;
        EXPECT_TRUE(c.Contient(page, "Description")) << page;
        EXPECT_TRUE(c.Contient(page, "Page n\xB0" + std::to_string(page))) << page;
        EXPECT_TRUE(c.Contient(page, "Date d'impression :  12/12/2026")) << page;
    }
    EXPECT_TRUE(c.Contient(1, "Extra :"));
    EXPECT_FALSE(c.Contient(2, "Extra :"));
    // No row crosses the table's limit, and every row is printed once.
    const Mesures me(m);
    int rangees = 0;
    for (const auto& x : c.textes) {
        if (x.texte.rfind("Ligne ", 0) == 0) {
            ++rangees;
            EXPECT_LT(x.y, me.LimiteBasTableau);
        }
    }
    EXPECT_EQ(rangees, 200);
    // The footer's page number ends at the right margin.
    for (const auto& x : c.textes) {
        if (x.texte == "Page n\xB0" "1") {
            EXPECT_EQ(x.x + static_cast<int>(x.texte.size()) * 8, 2000 - 60);
        }
    }
}

// The print date as the report's language writes it, whatever the system's
// locale: day first with four-digit years in French, the month's name in English.
TEST(MiseEnPage, TheDateFollowsTheReportsLanguage)
{
    struct Cas {
        Date date;
        Langue langue;
        const char* texte;
    };
    const Cas cas[] = {
        {{2026, 12, 13}, Francais, "13/12/2026"}, {{2027, 3, 7}, Francais, "07/03/2027"},
        {{2026, 12, 13}, Anglais, "13 Dec 2026"}, {{2027, 3, 7}, Anglais, "7 Mar 2027"},
        {{2028, 1, 31}, Anglais, "31 Jan 2028"},
    };
    for (const Cas& x : cas)
        EXPECT_EQ(TexteDate(x.date, x.langue), x.texte) << x.texte;
    CanvasEnregistre c;
    c.aujourdhui = {2027, 3, 7};
    c.Debut("job", 1);
    const TypeMargesImpression m = CalculMargesImpression(c);
    ImprimePiedDePage(c, 1, m, Francais);
    ImprimePiedDePage(c, 1, m, Anglais);
    EXPECT_TRUE(c.Contient(1, "Date d'impression :  07/03/2027"));
    EXPECT_TRUE(c.Contient(1, "Date of Printing :  7 Mar 2027"));
}

// The output board ends with the same footer as the tables, below its frame.
TEST(MiseEnPage, TheBoardHasTheFooter)
{
    CanvasEnregistre c;
    c.Debut("job", 1);
    const TypeMargesImpression m = CalculMargesImpression(c);
    const Sate::CQ31 nord("Nord", 400000001u, 0);
    ImprimeAffectationSatelite(c, m, {"Feu", "Version :  1", "", Anglais}, &nord);
    EXPECT_EQ(c.pages, 1);
    EXPECT_TRUE(c.Contient(1, "Date of Printing :  12 Dec 2026"));
    EXPECT_TRUE(c.Contient(1, "Page n\xB0" "1"));
    int basCadre = 0, piedDePage = 0;
    for (const auto& t : c.traits)
        basCadre = std::max({basCadre, t.y0, t.y1});
    for (const auto& t : c.textes)
        if (t.texte == "Page n\xB0" "1")
            piedDePage = t.y;
    EXPECT_GT(piedDePage, basCadre);
}

// A row taller than a whole page: alone on its page, cut at the limit, and
// the loop ends.
TEST(MiseEnPage, ARowTallerThanAPageEndsTheLoop)
{
    CanvasEnregistre c;
    c.Debut("job", 1);
    const TypeMargesImpression m = CalculMargesImpression(c);
    Tableau t;
    t.N = 3;
    t.Entetes = {"N°", "Texte"};
    t.Ligne = [](int j) { return TypeListeTextColone{std::to_string(j), j == 1 ? std::string(60000, 'x') : "court"}; };
    t.Largeurs = [&] { return CalculLargeurColones(c, t.Entetes, {10, false, false}, m); };
    ImprimeTableau(c, t, m, Francais);
    EXPECT_EQ(c.pages, 3);
    const Mesures me(m);
    for (const auto& x : c.textes) {
        if (x.page == 2 && x.texte.find('x') != std::string::npos) {
            EXPECT_LE(x.cadre.Bas, me.LimiteBasTableau);
        }
    }
}

} // namespace
