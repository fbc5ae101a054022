// Where Help > User guide finds its page.
#include "support/DossierTemporaire.h"

#include "ui/core/principal/Guide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;

// Each case builds a fresh install tree with a bin folder and a share/zentora-suite/guide folder
// beside it, writes only the listed pages, and asks CheminGuide, starting from bin, for the page
// in the given language.
TEST(Guide, ThePageOfTheLanguageBesideTheProgramsElseTheOtherOne)
{
    struct Cas {
        const char* nom;
        std::vector<const char*> pages; // under share/zentora-suite/guide
        Langue langue;
        const char* attendu;             // under share/zentora-suite/guide; empty: none
    };
    const Cas cas[] = {
        {"French", {"guide-fr.html", "guide-en.html"}, Francais, "guide-fr.html"},
        {"English", {"guide-fr.html", "guide-en.html"}, Anglais, "guide-en.html"},
        {"English missing", {"guide-fr.html"}, Anglais, "guide-fr.html"},
        {"French missing", {"guide-en.html"}, Francais, "guide-en.html"},
        {"no guide", {}, Francais, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A new temporary folder for each case keeps one case's pages from being found by the
        // next.
        ZentTest::DossierTemporaire dossier;
        const auto guide = dossier.Racine() / "share" / "zentora-suite" / "guide";
        std::filesystem::create_directories(guide);
        std::filesystem::create_directories(dossier.Racine() / "bin");
        for (const char* page : c.pages)
            std::ofstream(guide / page) << "<html></html>";
        const std::string trouve = CheminGuide((dossier.Racine() / "bin").string(), c.langue);
        // An empty expected name means CheminGuide must return an empty string: in "no guide" the
        // folder exists but holds no page.
        EXPECT_EQ(trouve, *c.attendu ? (guide / c.attendu).string() : std::string());
    }
}

} // namespace
