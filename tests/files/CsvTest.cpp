/*
 * Tests import and export of a show as delimited text. Export writes a UTF-8 BOM, a header in the
 * chosen language and one row per shot, quoting cells that hold the separator or quotes. Import
 * finds columns by name, in either language and in any order, and adds a start shot 0 when the
 * first row is not one. Each row is kept, kept with a remark, or refused with its file line. Show,
 * Egaux, Voies and Messages build a show and compare or list the results.
 */
#include "support/Programmes.h"

#include "files/Csv.h"
#include "model/texte/Cp1252.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace Zent;
using namespace Zent::Fichier;

void Show(Spectacle& s)
{
    // Each entry is a channel, a manual flag and a delay, as the expected row
    // "1;5;Automatique;1,5…" confirms.
    ZentTest::Construit(s.Programme, {{0, true, 0.0}, {5, false, 1.5}, {6, false, 2.0}, {7, true, 20.0}, {8, false, 0.5}});
    // Adjacent literals end the hex escape before the 'e', which would otherwise be read as a
    // further hex digit.
    s.Programme.SetDescription(1, "Bombe \xE9toil\xE9" "e; 75 mm");
    s.Programme.SetDescription(2, "Dit \"la grosse\"");
}

void Egaux(CQ52& a, CQ52& b)
{
    // ASSERT_EQ returns from this helper on a count mismatch, so the loop never reads past the
    // shorter program.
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
    // Each language is paired with its own decimal mark, and the reimport uses the other language,
    // so columns must be found whatever the header's language.
    for (const auto& [langue, decimal] : {std::pair{Francais, ','}, {Anglais, '.'}}) {
        SCOPED_TRACE(decimal);
        Spectacle s;
        Show(s);
        const std::string csv = ExporteCsv(s, langue, SeparateurCsvPour(decimal), decimal);
        // An export always starts with the UTF-8 byte order mark.
        EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        Spectacle relu;
        const ImportCsv r = ImporteCsv(csv, relu, langue == Francais ? Anglais : Francais);
        ASSERT_TRUE(r.Lu) << r.Message;
        EXPECT_TRUE(r.Refusees.empty());
        // Remplaces counts characters that could not be kept; a file the program wrote itself
        // needs none.
        EXPECT_EQ(r.Remplaces, 0);
        Egaux(s.Programme, relu.Programme);
    }
    Spectacle s;
    Show(s);
    const std::string csv = ExporteCsv(s, Francais, ';', ',');
    // The French header with CRLF line ends: the description holding ';' is quoted, and the one
    // holding quotes has them doubled.
    EXPECT_NE(csv.find("Tir n°;Voie N°;Type Voie;Retard Voie;Total en Sec;Total;Description\r\n"), std::string::npos);
    EXPECT_NE(csv.find("1;5;Automatique;1,5;1,5;1,5;\"Bombe étoilée; 75 mm\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"Dit \"\"la grosse\"\"\""), std::string::npos);
}

// A spreadsheet typed by hand in French: semicolons, decimal commas,
// Windows-1252 accents, a quoted description holding a semicolon, no shot
// number or h:mm:ss,d columns, the columns in another order, a start row.
TEST(Csv, AHandMadeFrenchFile)
{
    const std::string fichier = "Description;VOIE;type;Retard\r\n"
                                "D\xE9part;0;Manuel;0\r\n"
                                "\"Bombe; rouge\";11;Automatique;1,5\r\n"
                                "Com\xE8te;12;a;2,0\r\n"
                                "\r\n"
                                "Final;13;manuel;30\r\n";
    Spectacle s;
    // Column names match in any letter case, such as "VOIE" and "type", and the blank line is
    // skipped, leaving four shots.
    const ImportCsv r = ImporteCsv(fichier, s, Francais);
    ASSERT_TRUE(r.Lu) << r.Message;
    EXPECT_TRUE(r.Refusees.empty());
    CQ52& m = s.Programme;
    ASSERT_EQ(m.GetNbTirs(), 4u);
    EXPECT_EQ(m.GetNumeroVoie(0), 0) << "shot 0, the start, keeps channel 0";
    EXPECT_EQ(m.GetNumeroVoie(1), 11);
    EXPECT_EQ(m.GetDescription(0), "D\xE9part");
    EXPECT_EQ(m.GetDescription(1), "Bombe; rouge");
    EXPECT_FALSE(m.GetTypeTir(2)) << "a letter for automatic";
    // With no time column, times add up from the delays: 1.5 + 2.0 = 3.5 for shot 2.
    EXPECT_NEAR(m.GetRetardAbsolu(2), 3.5, 1e-9);
    EXPECT_TRUE(m.GetTypeTir(3));
    EXPECT_NEAR(m.GetRetardAbsolu(3), 30.0, 1e-9);
}

TEST(Csv, RefusedRowsAreReportedWithTheirLines)
{
    const std::string fichier = "\xEF\xBB\xBFShot n°\tChannel\tWay mode\tTotal Time (s)\tDescription\n"
                                "0\t0\tManual\t0\tStart\n"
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
    // The last character of this description has no single-byte form in the program's text, so it
    // becomes '?' and Remplaces counts it.
    EXPECT_EQ(s.Programme.GetDescription(2), "Caf\xE9 ?");
    EXPECT_EQ(r.Remplaces, 1);
    // The row numbered 5 becomes shot 2, its place among the kept rows, and it keeps its time of
    // 4.
    EXPECT_NEAR(s.Programme.GetRetardAbsolu(2), 4.0, 1e-9);
    ASSERT_EQ(r.Remarques.size(), 1u) << "its number was 5";
    EXPECT_EQ(r.Remarques[0].Message, "line 7: shot number 5 is not the row's place: the row becomes shot 2.");
}

TEST(Csv, AFileWithoutAChannelColumnIsRefused)
{
    Spectacle s;
    s.Titre = "Garde";
    // Without a channel column nothing is imported and the show keeps its title; an empty text is
    // refused as well.
    const ImportCsv r = ImporteCsv("Description;Retard\nA;1\n", s, Francais);
    EXPECT_FALSE(r.Lu);
    EXPECT_EQ(Cp1252VersUtf8(r.Message), "Le fichier n'a pas de colonne des voies (\"Voie N°\", \"Voie\" ou \"Channel\") : "
                                         "il ne peut pas être importé.");
    EXPECT_EQ(s.Titre, "Garde") << "the show untouched";
    EXPECT_FALSE(ImporteCsv("", s, Anglais).Lu);
}

std::vector<std::int32_t> Voies(CQ52& m)
{
    std::vector<std::int32_t> v;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(m.GetNbTirs()); ++i)
        v.push_back(m.GetNumeroVoie(i));
    return v;
}

// Messages are turned into UTF-8 so they compare with the literal texts in this source.
std::vector<std::string> Messages(const std::vector<LigneCsvRefusee>& lignes)
{
    std::vector<std::string> v;
    for (const auto& l : lignes)
        v.push_back(Cp1252VersUtf8(l.Message));
    return v;
}

// A French spreadsheet with a first cue on channel 5, "M" types, an
// unquoted ";" in a description, a delay the time contradicts and an empty
// type: every row is kept or reported, none is changed silently.
TEST(Csv, AFrenchSpreadsheetKeepsOrReportsEveryRow)
{
    // Reads a sample spreadsheet from the test-data folder, as raw bytes.
    std::ifstream f(std::string(ZENTORA_FICHIERS_TEST) + "/tableur-francais.csv", std::ios::binary);
    const std::string fichier{std::istreambuf_iterator<char>(f), {}};
    ASSERT_FALSE(fichier.empty());
    Spectacle s;
    const ImportCsv r = ImporteCsv(fichier, s, Francais);
    ASSERT_TRUE(r.Lu) << r.Message;
    CQ52& m = s.Programme;
    // The first cue, on channel 5, is not a start row, so a shot 0 on channel 0 is added before
    // it: seven shots for six kept rows.
    EXPECT_EQ(Voies(m), (std::vector<std::int32_t>{0, 5, 6, 7, 8, 9, 11})) << "a start shot, then the rows in order";
    EXPECT_TRUE(m.GetTypeTir(1)) << "the first cue stays a manual hold";
    EXPECT_TRUE(m.GetTypeTir(3));
    EXPECT_NEAR(m.GetRetardAbsolu(3), 10.0, 1e-9);
    EXPECT_TRUE(m.GetTypeTir(6)) << "\"Manuelle\"";
    EXPECT_EQ(m.GetDescription(4), "Com\xE8te; argent");
    // Shot 5's time of 13 is kept and its delay becomes 2.5, measured from shot 4, instead of the
    // file's 2.
    EXPECT_NEAR(m.GetRetardAbsolu(5), 13.0, 1e-9) << "the time wins";
    EXPECT_NEAR(m.GetRetard(5), 2.5, 1e-9);
    EXPECT_EQ(Messages(r.Refusees), std::vector<std::string>{"ligne 7 : le type est vide : manuel ou automatique ?"});
    EXPECT_EQ(Messages(r.Remarques),
              (std::vector<std::string>{
                  "ligne 5 : plus de champs que de colonnes : la description reprend le texte coupé par \";\".",
                  "ligne 6 : retard, temps et h:mm:ss,d ne concordent pas (retard 2 ; temps 13) : le temps l'emporte, "
                  "retard 2,5, temps 13."}));
    // Lignes counts the rows kept; with the single refused row they make the seven data rows of
    // the file.
    EXPECT_EQ(r.Lignes + static_cast<int>(r.Refusees.size()), 7) << "every row accounted for";
}

// Without a shot-number column the first row is shot 0 only when it is a
// start row (channel 0, manual), its delay kept; with one, a number that is
// not the row's place is reported, and rows keep the file's order.
TEST(Csv, ShotZeroAndShotNumbers)
{
    const struct {
        const char* nom;
        const char* fichier;
        std::vector<std::int32_t> voies;
        std::vector<std::string> remarques;
    } cas[] = {
        {"a start row", "Voie;Type;Retard\n0;Manuel;2\n3;A;1\n", {0, 3}, {}},
        {"a first cue on channel 5", "Voie;Type;Retard\n5;M;0\n3;A;1\n", {0, 5, 3}, {}},
        {"channel 0, automatic", "Voie;Type;Retard\n0;A;1\n", {0, 0}, {}},
        {"numbered in order", "Tir;Voie;Type;Retard\n0;0;M;0\n1;5;A;1\n2;6;A;1\n", {0, 5, 6}, {}},
        {"numbered from 1", "Tir;Voie;Type;Retard\n1;5;M;0\n2;6;A;1\n", {0, 5, 6}, {}},
        {"a gap", "Tir;Voie;Type;Retard\n0;0;M;0\n1;5;A;1\n3;6;A;1\n", {0, 5, 6},
         {"ligne 4 : le numéro de tir 3 n'est pas celui de sa place : la ligne devient le tir 2."}},
        {"a repeat", "Tir;Voie;Type;Retard\n0;0;M;0\n1;5;A;1\n1;6;A;1\n", {0, 5, 6},
         {"ligne 4 : le numéro de tir 1 n'est pas celui de sa place : la ligne devient le tir 2."}},
        {"above 599", "Tir;Voie;Type;Retard\n0;0;M;0\n600;5;A;1\n", {0, 5},
         {"ligne 3 : le numéro de tir 600 n'est pas celui de sa place : la ligne devient le tir 1."}},
        {"an empty number", "Tir;Voie;Type;Retard\n0;0;M;0\n;5;A;1\n", {0, 5},
         {"ligne 3 : le numéro de tir est vide : la ligne devient le tir 1."}},
        {"shot 0 not a start row", "Tir;Voie;Type;Retard\n0;5;M;0\n1;6;A;1\n", {0, 5, 6},
         {"ligne 2 : le tir 0 doit être un tir de départ (voie 0, manuel) : la ligne devient le tir 1.",
          "ligne 3 : le numéro de tir 1 n'est pas celui de sa place : la ligne devient le tir 2."}},
        {"never reordered", "Tir;Voie;Type;Retard\n0;0;M;0\n2;6;A;1\n1;5;A;1\n", {0, 6, 5},
         {"ligne 3 : le numéro de tir 2 n'est pas celui de sa place : la ligne devient le tir 1.",
          "ligne 4 : le numéro de tir 1 n'est pas celui de sa place : la ligne devient le tir 2."}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Spectacle s;
        const ImportCsv r = ImporteCsv(c.fichier, s, Francais);
        ASSERT_TRUE(r.Lu);
        EXPECT_TRUE(r.Refusees.empty());
        EXPECT_EQ(Voies(s.Programme), c.voies);
        EXPECT_EQ(Messages(r.Remarques), c.remarques);
        // Shot 0 is manual in every case, whether it was read or inserted.
        EXPECT_TRUE(s.Programme.GetTypeTir(0));
    }
    Spectacle s;
    ImporteCsv("Voie;Type;Retard\n0;Manuel;2\n3;A;1\n", s, Francais);
    // The start row's delay of 2 stays on shot 0, so shot 1's delay of 1 puts it at 3.
    EXPECT_NEAR(s.Programme.GetRetard(0), 2.0, 1e-9) << "the start row's delay kept";
    EXPECT_NEAR(s.Programme.GetRetardAbsolu(1), 3.0, 1e-9);
}

// The type words and letters of both languages and the program file's
// numbers; anything else, an empty cell included, is refused with its line.
TEST(Csv, TypeTexts)
{
    const struct {
        const char* type;
        int manuel; // -1 refused
    } cas[] = {
        {"Manuel", 1}, {"MANUAL", 1}, {"Manuelle", 1}, {"man.", 1}, {"M", 1},  {"m", 1},         {"0", 1},
        {"Automatique", 0}, {"automatic", 0}, {"Auto", 0}, {"A", 0},  {"1", 0}, {"", -1},         {"x", -1},
        {"2", -1},     {"Manuel ?", -1}, {"mauel", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.type);
        Spectacle s;
        const ImportCsv r = ImporteCsv(std::string("Voie;Type;Retard\n0;M;0\n5;") + c.type + ";1\n", s, Francais);
        if (c.manuel < 0) {
            ASSERT_EQ(r.Refusees.size(), 1u);
            EXPECT_EQ(r.Refusees[0].Ligne, 3);
            EXPECT_EQ(Cp1252VersUtf8(r.Refusees[0].Message),
                      *c.type ? "ligne 3 : le type \"" + std::string(c.type) + "\" n'est ni manuel ni automatique"
                              : std::string("ligne 3 : le type est vide : manuel ou automatique ?"));
            EXPECT_EQ(s.Programme.GetNbTirs(), 1u);
        } else {
            EXPECT_TRUE(r.Refusees.empty());
            ASSERT_EQ(s.Programme.GetNbTirs(), 2u);
            EXPECT_EQ(s.Programme.GetTypeTir(1), c.manuel == 1);
        }
    }
    Spectacle s;
    const ImportCsv r = ImporteCsv("Voie;Retard\n1;1\n", s, Anglais);
    EXPECT_EQ(Messages(r.Remarques), std::vector<std::string>{"line 1: the file has no type column: every shot is automatic."});
    EXPECT_FALSE(s.Programme.GetTypeTir(1));
}

// The time wins over the delay and the h:mm:ss,d text; a row where they
// disagree is listed with what the shot kept.
TEST(Csv, DelayTimeAndClockTextThatDisagree)
{
    const struct {
        const char* ligne; // Retard;Temps;h:mm:ss,d, after shot 1 at 10.0
        double retard, temps;
        const char* remarque; // null: none
    } cas[] = {
        {"2;12;0:12", 2.0, 12.0, nullptr},
        {"2,0;12.0;12", 2.0, 12.0, nullptr},
        {"3;12;", 2.0, 12.0, "line 3: delay, time and h:mm:ss,d disagree (delay 3 ; time 12): the time wins, delay 2, time 12."},
        {";12;0:13", 2.0, 12.0, "line 3: delay, time and h:mm:ss,d disagree (time 12 ; h:mm:ss,d 0:13): the time wins, delay 2, time 12."},
        {"4;;", 4.0, 14.0, nullptr},
        {";;1:00:02,5", 3592.5, 3602.5, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        Spectacle s;
        const ImportCsv r =
            ImporteCsv(std::string("Channel;Type;Delay;Time;Total\n4;M;10;10;10\n5;A;") + c.ligne + "\n", s, Anglais);
        ASSERT_TRUE(r.Refusees.empty()) << r.Refusees[0].Message;
        ASSERT_EQ(s.Programme.GetNbTirs(), 3u);
        EXPECT_NEAR(s.Programme.GetRetard(2), c.retard, 1e-9);
        EXPECT_NEAR(s.Programme.GetRetardAbsolu(2), c.temps, 1e-9);
        EXPECT_EQ(Messages(r.Remarques), c.remarque ? std::vector<std::string>{c.remarque} : std::vector<std::string>{});
    }
    Spectacle s;
    // A clock text with a field of 75 is not read as a time, and the row is refused.
    const ImportCsv r = ImporteCsv("Channel;Type;Total\n4;M;1:75\n", s, Anglais);
    EXPECT_EQ(Messages(r.Refusees), std::vector<std::string>{"line 2: \"1:75\" is not a number."});
}

// More fields than the header: a description cut by an unquoted separator
// is taken back whole when it is the last column; elsewhere the values
// after the cut would move, so the row is refused.
TEST(Csv, RowsWithMoreFieldsThanTheHeader)
{
    Spectacle s;
    ImportCsv r = ImporteCsv("Voie;Type;Retard;Description\n0;M;0;D\xE9part\n5;A;1;Bombe; rouge; 75\n6;A;1;Fin;;\n", s,
                             Francais);
    // Description is the last column, so the extra fields rejoin it with their ';' kept, and
    // trailing empty fields add nothing.
    EXPECT_EQ(s.Programme.GetDescription(1), "Bombe; rouge; 75");
    EXPECT_EQ(s.Programme.GetDescription(2), "Fin") << "empty fields at the end hold nothing";
    EXPECT_EQ(Messages(r.Remarques),
              std::vector<std::string>{"ligne 3 : plus de champs que de colonnes : la description reprend le texte coupé par \";\"."});
    // With Description first, the extra field would shift the channel and type, so the row is
    // refused. s is reused here, so a count of one also shows that the import replaced the earlier
    // three shots.
    r = ImporteCsv("Description;Voie;Type;Retard\nD\xE9part;0;M;0\nBombe; rouge;5;A;1\n", s, Francais);
    EXPECT_EQ(Messages(r.Refusees),
              std::vector<std::string>{"ligne 3 : 5 champs pour 4 colonnes : un séparateur hors guillemets décale les valeurs"});
    EXPECT_EQ(s.Programme.GetNbTirs(), 1u);
}

// The export's decimal mark follows the user's locale; under C or POSIX
// (nothing chosen) the interface language, French by default.
TEST(Csv, TheExportsDecimalMark)
{
    const struct {
        const char* locale;
        char decimal;
        Langue langue;
        char attendu;
    } cas[] = {
        {"fr_FR.UTF-8", ',', Anglais, ','}, {"en_GB.UTF-8", '.', Francais, '.'}, {"de_DE", ',', Anglais, ','},
        {"C", '.', Francais, ','},          {"POSIX", '.', Anglais, '.'},         {"C.UTF-8", '.', Francais, ','},
        {"", '.', Francais, ','},
    };
    // Under a named locale, that locale's decimal mark wins. Under C, POSIX, C.UTF-8 or an empty
    // name, the language decides, and French gives ','.
    for (const auto& c : cas)
        EXPECT_EQ(DecimalCsvPour(c.locale, c.decimal, c.langue), c.attendu) << c.locale;
}

} // namespace
