// A report of text lines: every line once, in order, under the title on
// every page, wrapped to the page; a failing printer prints nothing.
#include "support/CanvasEnregistre.h"

#include "print/MiseEnPage.h"
#include "print/RapportLignes.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace Zent::Impression;
using ZentTest::CanvasEnregistre;

// The body's texts (font size 11) of every page, in order, and the titles.
struct Lu {
    std::vector<std::string> corps;
    std::vector<int> pagesTitre;
};

Lu Relit(const CanvasEnregistre& c)
{
    Lu l;
    for (const auto& t : c.textes) {
        if (t.taille == 11)
            l.corps.push_back(t.texte);
        else if (t.taille == 16 && t.texte == "Titre")
            l.pagesTitre.push_back(t.page);
    }
    return l;
}

TEST(ImprimeLignes, EveryLineOnceInOrderUnderTheTitleOfEachPage)
{
    const struct {
        int lignes;
        int pages;
    } cas[] = {{3, 1}, {400, 0}};
    for (const auto& k : cas) {
        CanvasEnregistre c;
        std::vector<std::string> lignes;
        for (int i = 0; i < k.lignes; ++i)
            lignes.push_back("ligne " + std::to_string(i));
        ASSERT_TRUE(ImprimeLignes(c, "Travail", "Titre", lignes, Francais));
        EXPECT_TRUE(c.fini);
        EXPECT_EQ(c.titre, "Travail");
        const Lu l = Relit(c);
        EXPECT_EQ(l.corps, lignes);
        if (k.pages > 0)
            EXPECT_EQ(c.pages, k.pages);
        else
            EXPECT_GT(c.pages, 1);
        std::vector<int> attendues;
        for (int p = 1; p <= c.pages; ++p)
            attendues.push_back(p);
        EXPECT_EQ(l.pagesTitre, attendues);
        // Nothing drawn below the body's limit but the foot of the page.
        const Mesures me(CalculMargesImpression(c));
        for (const auto& t : c.textes) {
            if (t.taille == 11) {
                EXPECT_LE(t.y + 22, me.LimiteBasTableau) << t.texte;
            }
        }
    }
}

TEST(ImprimeLignes, ALongLineIsWrappedAndAnEmptyOneKeepsItsPlace)
{
    CanvasEnregistre c;
    std::string longue;
    for (int i = 0; i < 60; ++i)
        longue += "mot" + std::to_string(i) + " ";
    ASSERT_TRUE(ImprimeLignes(c, "T", "Titre", {"avant", "", longue, "apres"}, Anglais));
    const Lu l = Relit(c);
    ASSERT_GT(l.corps.size(), 3U);
    EXPECT_EQ(l.corps.front(), "avant");
    EXPECT_EQ(l.corps.back(), "apres");
    std::string recolle;
    for (std::size_t i = 1; i + 1 < l.corps.size(); ++i)
        recolle += l.corps[i];
    EXPECT_EQ(recolle, longue);
    // The empty line leaves a gap: "avant" and the long line's start are two lines apart.
    int yAvant = 0, yLongue = 0;
    for (const auto& t : c.textes) {
        if (t.texte == "avant")
            yAvant = t.y;
        if (t.texte == l.corps[1])
            yLongue = t.y;
    }
    EXPECT_EQ(yLongue - yAvant, 2 * 33);
}

TEST(ImprimeLignes, AFailingPrinterAbortsTheJob)
{
    CanvasEnregistre c;
    c.echecApres = 2;
    EXPECT_FALSE(ImprimeLignes(c, "T", "Titre", {"a", "b", "c"}, Francais));
    EXPECT_TRUE(c.abandonne);
    EXPECT_FALSE(c.fini);
}

} // namespace
