#include "../model/Programmes.h"

#include "files/Csv.h"
#include "model/Cp1252.h"

#include <gtest/gtest.h>

namespace {

using namespace Zent;
using namespace Zent::Fichier;

void Show(Spectacle& s)
{
    ZentTest::Construit(s.Programme, {{0, true, 0.0}, {5, false, 1.5}, {6, false, 2.0}, {7, true, 20.0}, {8, false, 0.5}});
    s.Programme.SetDescription(1, "Bombe \xE9toil\xE9" "e; 75 mm");
    s.Programme.SetDescription(2, "Dit \"la grosse\"");
}

void Egaux(CQ52& a, CQ52& b)
{
    ASSERT_EQ(a.GetNbTirs(), b.GetNbTirs());
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(a.GetNbTirs()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.GetNumeroVoie(i), b.GetNumeroVoie(i));
        EXPECT_EQ(a.GetTypeTir(i), b.GetTypeTir(i));
        EXPECT_NEAR(a.GetRetard(i), b.GetRetard(i), 1e-9);
        EXPECT_NEAR(a.GetRetardAbsolu(i), b.GetRetardAbsolu(i), 1e-9);
        EXPECT_EQ(a.GetDescription(i), b.GetDescription(i));
    }
}

TEST(Csv, AnExportImportedAgainGivesTheSameShow)
{
    for (const auto& [langue, decimal] : {std::pair{Francais, ','}, {Anglais, '.'}}) {
        SCOPED_TRACE(decimal);
        Spectacle s;
        Show(s);
        const std::string csv = ExporteCsv(s, langue, SeparateurCsvPour(decimal), decimal);
        EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        Spectacle relu;
        const ImportCsv r = ImporteCsv(csv, relu, langue == Francais ? Anglais : Francais);
        ASSERT_TRUE(r.Lu) << r.Message;
        EXPECT_TRUE(r.Refusees.empty());
        EXPECT_EQ(r.Remplaces, 0);
        Egaux(s.Programme, relu.Programme);
    }
    Spectacle s;
    Show(s);
    const std::string csv = ExporteCsv(s, Francais, ';', ',');
    EXPECT_NE(csv.find("Tir n°;Voie N°;Type Voie;Retard Voie;Total en Sec;Total;Description\r\n"), std::string::npos);
    EXPECT_NE(csv.find("1;5;Automatique;1,5;1,5;1,5;\"Bombe étoilée; 75 mm\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"Dit \"\"la grosse\"\"\""), std::string::npos);
}

// A spreadsheet typed by hand in French: semicolons, decimal commas,
// Windows-1252 accents, a quoted description holding a semicolon, no shot
// number or h:mm:ss,d columns, the columns in another order.
TEST(Csv, AHandMadeFrenchFile)
{
    const std::string fichier = "Description;VOIE;type;Retard\r\n"
                                "D\xE9part;10;Manuel;0\r\n"
                                "\"Bombe; rouge\";11;Automatique;1,5\r\n"
                                "Com\xE8te;12;;2,0\r\n"
                                "\r\n"
                                "Final;13;manuel;30\r\n";
    Spectacle s;
    const ImportCsv r = ImporteCsv(fichier, s, Francais);
    ASSERT_TRUE(r.Lu) << r.Message;
    EXPECT_TRUE(r.Refusees.empty());
    CQ52& m = s.Programme;
    ASSERT_EQ(m.GetNbTirs(), 4u);
    EXPECT_EQ(m.GetNumeroVoie(0), 0) << "shot 0, the start, keeps channel 0";
    EXPECT_EQ(m.GetNumeroVoie(1), 11);
    EXPECT_EQ(m.GetDescription(0), "D\xE9part");
    EXPECT_EQ(m.GetDescription(1), "Bombe; rouge");
    EXPECT_FALSE(m.GetTypeTir(2)) << "automatic by default";
    EXPECT_NEAR(m.GetRetardAbsolu(2), 3.5, 1e-9);
    EXPECT_TRUE(m.GetTypeTir(3));
    EXPECT_NEAR(m.GetRetardAbsolu(3), 30.0, 1e-9);
}

TEST(Csv, RefusedRowsAreReportedWithTheirLines)
{
    const std::string fichier = "\xEF\xBB\xBFShot n°\tChannel\tWay mode\tTotal Time (s)\tDescription\n"
                                "0\t1\tManual\t0\tStart\n"
                                "1\t2\tAutomatic\t1.5\tOne\n"
                                "2\t650\tAutomatic\t2.5\tNo such channel\n"
                                "3\tx\tAutomatic\t3\tNot a number\n"
                                "4\t597\tAutomatic\t3.5\tBackup channel\n"
                                "5\t3\tAutomatic\t4\tCaf\xC3\xA9 \xE2\x9C\xB9\n";
    Spectacle s;
    const ImportCsv r = ImporteCsv(fichier, s, Anglais);
    ASSERT_TRUE(r.Lu);
    ASSERT_EQ(r.Refusees.size(), 3u);
    EXPECT_EQ(r.Refusees[0].Ligne, 4);
    EXPECT_EQ(r.Refusees[0].Message, "line 4: channel 650 does not exist");
    EXPECT_EQ(r.Refusees[1].Message, "line 5: \"x\" is not a number.");
    EXPECT_EQ(r.Refusees[2].Message, "line 6: channel 597 is a backup channel");
    EXPECT_EQ(s.Programme.GetNbTirs(), 3u) << "the rows kept";
    EXPECT_EQ(s.Programme.GetDescription(2), "Caf\xE9 ?");
    EXPECT_EQ(r.Remplaces, 1);
    EXPECT_NEAR(s.Programme.GetRetardAbsolu(2), 4.0, 1e-9);
}

TEST(Csv, AFileWithoutAChannelColumnIsRefused)
{
    Spectacle s;
    s.Titre = "Garde";
    const ImportCsv r = ImporteCsv("Description;Retard\nA;1\n", s, Francais);
    EXPECT_FALSE(r.Lu);
    EXPECT_EQ(Cp1252VersUtf8(r.Message), "Le fichier n'a pas de colonne des voies (\"Voie N°\", \"Voie\" ou \"Channel\") : "
                                         "il ne peut pas être importé.");
    EXPECT_EQ(s.Titre, "Garde") << "the show untouched";
    EXPECT_FALSE(ImporteCsv("", s, Anglais).Lu);
}

} // namespace
