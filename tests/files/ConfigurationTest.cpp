/*
 * Tests the language setting file. Reading creates the file for French on a first start and
 * otherwise never rewrites it. Writing stores "Langue=N;" followed by a newline and a carriage
 * return. The file's folder comes from ZENTORA_CONFIG_DIR, or else from XDG_CONFIG_HOME. The
 * fixture gives each test its own temporary folder and reads the file back as raw bytes.
 */
#include "support/DossierTemporaire.h"
#include "files/Configuration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Zent;

namespace {

class Configuration : public ::testing::Test {
protected:
    void Ecrit(const std::string& contenu) { std::ofstream(Chemin, std::ios::binary) << contenu; }
    std::string Lit()
    {
        std::ifstream f(Chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    ZentTest::DossierTemporaire Dossier{"zentora-cfg"};
    std::filesystem::path Racine = Dossier.Racine();
    std::string Chemin = Dossier.Chemin(NomConfiguration);
};

} // namespace

TEST_F(Configuration, AFirstStartCreatesTheFileForFrench)
{
    EXPECT_EQ(LitLangue(Chemin), 0);
    EXPECT_EQ(Lit(), std::string("Langue=0;\n\r"));
    // Eleven bytes: nine for "Langue=0;", then '\n' and '\r' in that order.
    EXPECT_EQ(Lit().size(), 11u);
}

TEST_F(Configuration, ReadingRules)
{
    const struct {
        const char* contenu;
        int langue;
    } cas[] = {
        {"Langue=1;\n\r", 1}, {"Langue = 1 ;", 1}, {"  x Langue=1;", 1}, {"Langue=2;", 2},
        {"Langue=x;", 0},     {"Langue=1", 0},     {"Langue 1;", 0},     {"", 0},
        {"langue=1;", 1}, // no key: the whole text is read
    };
    for (const auto& c : cas) {
        Ecrit(c.contenu);
        EXPECT_EQ(LitLangue(Chemin), c.langue) << c.contenu;
        EXPECT_EQ(Lit(), c.contenu); // reading never rewrites
    }
}

TEST_F(Configuration, WritingAndItsPlace)
{
    ASSERT_TRUE(EcritLangue(Chemin, 1));
    EXPECT_EQ(Lit(), std::string("Langue=1;\n\r"));
    ASSERT_TRUE(EcritLangue(Chemin, 0));
    EXPECT_EQ(Lit(), std::string("Langue=0;\n\r"));
    // A file under /proc cannot be made there, and reading it then gives no value at all rather
    // than a language.
    EXPECT_FALSE(LitLangue("/proc/zentora/ZentoraV1.CFG").has_value());

    setenv("ZENTORA_CONFIG_DIR", Racine.c_str(), 1);
    EXPECT_EQ(CheminConfiguration(), Chemin);
    // The first variable is unset before the next case, so the XDG fallback is what gets tested.
    unsetenv("ZENTORA_CONFIG_DIR");
    setenv("XDG_CONFIG_HOME", "/x/y", 1);
    EXPECT_EQ(CheminConfiguration(), "/x/y/ZentoraV1.CFG");
    unsetenv("XDG_CONFIG_HOME");
}
