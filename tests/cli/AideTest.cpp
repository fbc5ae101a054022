// The verb list's help: what the help, the manual page and the completion
// read from each verb's usage line.
#include "../../tools/cli/Aide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace ZentCli;

std::string Options(const FicheVerbe& fiche)
{
    std::string texte;
    for (const OptionUsage& o : OptionsDe(fiche))
        texte += (texte.empty() ? "" : ",") + o.Nom + (o.Valeur.empty() ? "" : "=" + o.Valeur);
    return texte;
}

std::string Positionnels(const FicheVerbe& fiche)
{
    std::string texte;
    for (const std::string& mot : PositionnelsDe(fiche))
        texte += (texte.empty() ? "" : ",") + mot;
    return texte;
}

TEST(AideVerbes, UsageLinesGiveOptionsTheirValuesAndThePositionalWords)
{
    struct Cas {
        const char* usage;
        const char* options;
        const char* positionnels;
    };
    const Cas cas[] = {
        // A flag closed by its bracket takes no value; an alternative bar is no value either.
        {"salvo SHOW.tir -o OUT.tir [--manual OFFSET | --automatic] [--overwrite] [--priority total|delay]",
         "-o=OUT.tir,--manual=OFFSET,--automatic,--overwrite,--priority=total|delay", "SHOW.tir"},
        // A positional word after an option's value stays positional.
        {"password --port PATH CODE [--timeout SECONDS]", "--port=PATH,--timeout=SECONDS", "CODE"},
        // Continuation lines belong to the same line; a second usage line of
        // the verb adds its own words, each option once.
        {"list read --port PATH [-o FILE]\n       zentora-cli list write --port PATH FILE\n"
         "                  [--lang fr|en]",
         "--port=PATH,-o=FILE,--lang=fr|en", "read,write,FILE"},
        {"export-csv SHOW.tir [--separator ';'|','] [--landscape]", "--separator=';'|',',--landscape", "SHOW.tir"},
    };
    for (const Cas& c : cas) {
        const std::string usage = c.usage;
        const std::string nom = usage.substr(0, usage.find(' '));
        const FicheVerbe fiche{nom.c_str(), c.usage, {}};
        EXPECT_EQ(Options(fiche), c.options) << c.usage;
        EXPECT_EQ(Positionnels(fiche), c.positionnels) << c.usage;
    }
}

TEST(AideVerbes, EveryVerbSaysWhatItDoesItsOptionsItsExitsAndAnExampleOfItself)
{
    ASSERT_FALSE(LesFiches().empty());
    for (const FicheVerbe& fiche : LesFiches()) {
        SCOPED_TRACE(fiche.Nom);
        EXPECT_STRNE(fiche.Aide.Resume, "");
        EXPECT_STRNE(fiche.Aide.Sorties, "");
        for (const OptionUsage& option : OptionsDe(fiche))
            EXPECT_NE(SensOption(fiche, option.Nom), "") << option.Nom;
        // The example is the verb itself, with options its usage has.
        std::istringstream exemple(fiche.Aide.Exemple);
        std::string programme, verbe;
        exemple >> programme >> verbe;
        EXPECT_EQ(programme, "zentora-cli");
        EXPECT_EQ(verbe, fiche.Nom);
        const auto options = OptionsDe(fiche);
        for (std::string mot; exemple >> mot;) {
            if (mot.size() > 1 && mot[0] == '-') {
                EXPECT_TRUE(std::any_of(options.begin(), options.end(), [&](const OptionUsage& o) { return o.Nom == mot; }))
                    << mot;
            }
        }
    }
}

TEST(AideVerbes, AVerbsOwnMeaningOfAnOptionWinsOverTheSharedOne)
{
    const FicheVerbe pdf = *FicheDe("pdf");
    EXPECT_NE(SensOption(pdf, "--satellite").find("--report satellite"), std::string::npos);
    const FicheVerbe probe = *FicheDe("probe");
    EXPECT_NE(SensOption(probe, "--satellite").find("is a satellite"), std::string::npos);
    EXPECT_NE(SensOption(probe, "--port").find("serial port"), std::string::npos);
    EXPECT_EQ(FicheDe("nothing"), nullptr);
}

} // namespace
