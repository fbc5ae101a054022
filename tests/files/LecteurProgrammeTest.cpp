/*
 * Checks the program reader on text held in memory: the shared worked example, the header keys of
 * file versions 1 to 4, how shot fields are parsed and cleaned, which flaws give which
 * ErreurLecture, and how over-long lines are cut. Lit wraps a string in a stream for LitProgramme,
 * and Version3 builds a valid version 3 header with four backup keys so each test supplies only
 * the shot lines and the shot count. Most refusal cases replace one line of a valid text, naming
 * that line by its index.
 */
#include "support/Exemples.h"

#include "files/LecteurProgramme.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

// Reads from a string stream, so no file is involved.
ErreurLecture Lit(const std::string& contenu, ProgrammeLu& p)
{
    std::istringstream flux(contenu);
    return LitProgramme(flux, p);
}

// For tests that need only the error code.
ErreurLecture Lit(const std::string& contenu)
{
    ProgrammeLu p;
    return Lit(contenu, p);
}

// Line indices: 0 file version, 1 device, 2 title, 3 serial number, 4 version, 5 backup count, 6
// shot count, 7 to 10 backup keys 0 to 3 on channels 596 to 599, 11 column titles, and shot lines
// from 12.
std::vector<std::string> Version3(const std::vector<std::string>& tirs, const std::string& nbTir)
{
    std::vector<std::string> l = {"VersionFichier ; 3", "TypeAppareil ; Zentora", "TitreListeTir ; Finale",
                                  "NumeroSerie ; 77", "Version ; 1.2", "NbVoieSecours ; 4", "NbTir ; " + nbTir,
                                  "VoieSecour ; 0 ; 596", "VoieSecour ; 1 ; 597", "VoieSecour ; 2 ; 598",
                                  "VoieSecour ; 3 ; 599", "NumVoie ; TypeVoie ; Retard ; Description"};
    l.insert(l.end(), tirs.begin(), tirs.end());
    return l;
}

} // namespace

TEST(LecteurProgramme, ReadsTheWorkedExample)
{
    ProgrammeLu p;
    ASSERT_EQ(Lit(Texte(LignesExemple()), p), ErreurLecture::Aucune);
    // The example is read as version 4, with satellites, and shot 0 has an empty description.
    EXPECT_EQ(p.Version, 4);
    EXPECT_EQ(p.Titre, "Feu du port");
    EXPECT_EQ(p.NumeroSerie, "1234");
    EXPECT_EQ(p.VersionProgramme, "2");
    ASSERT_EQ(p.Secours.size(), 4u);
    EXPECT_EQ(p.Secours[3].Voie, 599);
    ASSERT_EQ(p.Tirs.size(), 3u);
    EXPECT_EQ(p.Tirs[1].Voie, 1);
    EXPECT_FALSE(p.Tirs[1].Manuel);
    EXPECT_DOUBLE_EQ(p.Tirs[1].Temps, 1.5);
    EXPECT_EQ(p.Tirs[2].Description, "Bouquet final");
    EXPECT_EQ(p.Tirs[0].Description, "");
    ASSERT_EQ(p.Satelites.size(), 1u);
    EXPECT_EQ(p.Satelites[0]->GetNomSatelite(), "Nord");
    EXPECT_EQ(p.Satelites[0]->GetNumSerie(), 400000000u);
    EXPECT_EQ(p.Satelites[0]->GetVoieSortie(1), 2);
    // Output 2 was never assigned and reads as -1.
    EXPECT_EQ(p.Satelites[0]->GetVoieSortie(2), -1);

    // CR LF line ends and a point as separator read the same.
    ProgrammeLu q;
    // Only the line end differs from the first read.
    ASSERT_EQ(Lit(Texte(LignesExemple(), "\r\n"), q), ErreurLecture::Aucune);
    EXPECT_DOUBLE_EQ(q.Tirs[1].Temps, 1.5);
}

TEST(LecteurProgramme, ReadsEveryVersionWithItsKeys)
{
    // These keys are spelled NbVoieSecour and VoieSecours, the reverse of the Version3 header, and
    // both spellings read.
    const std::vector<std::string> corps = {"NbVoieSecour ; 1", "NbTir ; 2", "VoieSecours ; 2 ; 100"};
    // Version 1 uses labels with colons and a longer column title, version 2 names the device
    // under another key, version 3 allows a comment line in the header and version 4 adds the
    // satellite count.
    const struct {
        std::vector<std::string> entete;
        std::string colonnes;
    } cas[] = {
        {{"Version Fichier ; 1", "Appareil ; Zentora Q52", "Titre : ; Bal", "Num\xE9ro de s\xE9rie : ; 12",
          "Version : ; 3"},
         "N\xB0 de la ligne ; Type de la voie ; Retard de la voie ; Description"},
        {{"VersionFichier ; 2", "TypeIgnarion ; Zentora", "TitreListeTir ; Bal", "NumeroSerie ; 12", "Version ; 3"},
         "NumVoie ; TypeVoie ; Retard ; Description"},
        {{"VersionFichier ; 3", "# a comment", "TypeAppareil ; Zentora", "TitreListeTir ; Bal", "NumeroSerie ; 12",
          "Version ; 3"},
         "NumVoie ; TypeVoie ; Retard ; Description"},
        {{"VersionFichier ; 4", "TypeAppareil ; Zentora", "TitreListeTir ; Bal", "NumeroSerie ; 12", "Version ; 3",
          "NbSatelite ; 0"},
         "NumVoie ; TypeVoie ; Retard ; Description"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entete[0]);
        std::vector<std::string> l = c.entete;
        l.insert(l.end(), corps.begin(), corps.end());
        l.push_back(c.colonnes);
        // A plain shot 0; the comment and the blank line after it are skipped.
        l.push_back("0 ; 0 ; 0 ; ");
        l.push_back("# between shots");
        l.push_back("");
        // Only the first semicolons separate fields; the rest belong to the description.
        l.push_back("5 ; 1 ; 2.5 ; Bombe; 75 mm");
        // Only the version 4 header line contains '4', and that version needs FinTir after the
        // shots.
        if (c.entete[0].find('4') != std::string::npos)
            l.push_back("FinTir");
        ProgrammeLu p;
        ASSERT_EQ(Lit(Texte(l), p), ErreurLecture::Aucune);
        EXPECT_EQ(p.Titre, "Bal");
        EXPECT_EQ(p.NumeroSerie, "12");
        EXPECT_EQ(p.VersionProgramme, "3");
        ASSERT_EQ(p.Secours.size(), 1u);
        EXPECT_EQ(p.Secours[0].Touche, 2);
        EXPECT_EQ(p.Secours[0].Voie, 100);
        ASSERT_EQ(p.Tirs.size(), 2u);
        // Tirs is filled in line order: the second shot line is Tirs[1] though its channel is 5.
        EXPECT_EQ(p.Tirs[1].Voie, 5);
        EXPECT_DOUBLE_EQ(p.Tirs[1].Temps, 2.5);
        EXPECT_EQ(p.Tirs[1].Description, "Bombe; 75 mm");
    }
}

TEST(LecteurProgramme, FieldRules)
{
    // Each line is the second of two shots, after a plain shot 0. Type 0 reads as manual and 1 as
    // automatic, times are rounded to tenths so 4,54 gives 4.5, and the description loses
    // surrounding blanks and semicolons so " ;x; " gives x.
    const struct {
        const char* ligne;
        bool accepte;
        int voie;
        bool manuel;
        double temps;
        const char* description;
    } cas[] = {
        {"3 ; 1 ; 4,5", true, 3, false, 4.5, ""},            // three fields
        {"3 ; 1 ; 4,54 ; ;x; ", true, 3, false, 4.5, "x"},  // stripped of blanks and semicolons
        {"v3 ; t1 ; 4 ; a", true, 3, false, 4.0, "a"},       // text before the number is dropped
        {"3 ; 2 ; 4 ; a", false, 0, false, 0, ""},           // type 2
        {"600 ; 0 ; 4 ; a", false, 0, false, 0, ""},         // channel beyond the console
        {"-1 ; 0 ; 4 ; a", false, 0, false, 0, ""},
        {"x ; 0 ; 4 ; a", false, 0, false, 0, ""},           // no number
        {"3 ; 0 ;  ; a", false, 0, false, 0, ""},            // empty time field with a separator
        {"3 ; 0 ; 0.05 ; a", true, 3, true, 0.0, "a"},       // ties go to the even tenth
        {"3 ; 0 ; 1e999 ; a", true, 3, true, std::numeric_limits<double>::infinity(), "a"}, // refused later
    };
    // Only accepted lines are checked further; channel 600 is refused as it is for backups, while
    // an infinite time passes the reader.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        ProgrammeLu p;
        // NbTir is 2 to match the two shot lines.
        const auto code = Lit(Texte(Version3({"0 ; 0 ; 0 ; ", c.ligne}, "2")), p);
        ASSERT_EQ(code, c.accepte ? ErreurLecture::Aucune : ErreurLecture::DonneesInvalides);
        if (!c.accepte)
            continue;
        EXPECT_EQ(p.Tirs[1].Voie, c.voie);
        EXPECT_EQ(p.Tirs[1].Manuel, c.manuel);
        EXPECT_DOUBLE_EQ(p.Tirs[1].Temps, c.temps);
        EXPECT_EQ(p.Tirs[1].Description, c.description);
    }

    ProgrammeLu p;
    auto l = Version3({"0 ; 0 ; 0 ; "}, "1");
    // Blanks and semicolons around a header value are stripped too.
    l[2] = "TitreListeTir ;  ;Finale;";
    ASSERT_EQ(Lit(Texte(l), p), ErreurLecture::Aucune);
    EXPECT_EQ(p.Titre, "Finale");
}

TEST(LecteurProgramme, RefusedFilesSayWhy)
{
    // ok is the valid base text; remplace swaps one line by its index.
    const std::string ok = Texte(Version3({"0 ; 0 ; 0 ; "}, "1"));
    auto remplace = [](std::vector<std::string> l, std::size_t i, const std::string& par) {
        l[i] = par;
        return Texte(l);
    };
    const auto v3 = Version3({"0 ; 0 ; 0 ; "}, "1");
    // The satellite cases change lines of the worked example by index, so they depend on its exact
    // layout.
    auto sat = LignesExemple();
    auto satAvec = [&](std::size_t i, const std::string& par) { return remplace(sat, i, par); };
    // An empty file or a first line of 18 plus 90 characters counts as not accessible rather than
    // bad data, and a comment is refused as first line. Shot counts outside 1 to 600, even one too
    // big for any integer, give NombreTirs; backup keys run 0 to 3 and channel 600 is refused.
    const struct {
        const char* nom;
        std::string contenu;
        ErreurLecture code;
    } cas[] = {
        {"empty file", "", ErreurLecture::NonAccessible},
        {"first line too long", "VersionFichier ; 3" + std::string(90, ' ') + "\n", ErreurLecture::NonAccessible},
        {"first line a comment", "# Programme de tir\n" + ok, ErreurLecture::DonneesInvalides},
        {"no version", remplace(v3, 0, "Fichier ; 3"), ErreurLecture::DonneesInvalides},
        {"version 0", remplace(v3, 0, "VersionFichier ; 0"), ErreurLecture::DonneesInvalides},
        {"version -2", remplace(v3, 0, "VersionFichier ; -2"), ErreurLecture::DonneesInvalides},
        {"other device", remplace(v3, 1, "TypeAppareil ; Autre"), ErreurLecture::Appareil},
        {"device line missing", "VersionFichier ; 3\n", ErreurLecture::Appareil},
        {"header line too long", remplace(v3, 2, "TitreListeTir ; " + std::string(90, 'x')),
         ErreurLecture::DonneesInvalides},
        {"no title key", remplace(v3, 2, "Titre ; x"), ErreurLecture::DonneesInvalides},
        {"0 shots", remplace(v3, 6, "NbTir ; 0"), ErreurLecture::NombreTirs},
        {"601 shots", remplace(v3, 6, "NbTir ; 601"), ErreurLecture::NombreTirs},
        {"huge shot count", remplace(v3, 6, "NbTir ; 99999999999999999999999"), ErreurLecture::NombreTirs},
        {"ends in the shot table", Texte(Version3({"0 ; 0 ; 0 ; "}, "2")), ErreurLecture::DonneesInvalides},
        {"backup key 4", remplace(v3, 8, "VoieSecour ; 4 ; 10"), ErreurLecture::DonneesInvalides},
        {"backup channel 600", remplace(v3, 8, "VoieSecour ; 1 ; 600"), ErreurLecture::DonneesInvalides},
        {"backup without channel", remplace(v3, 8, "VoieSecour ; 1"), ErreurLecture::DonneesInvalides},
        {"wrong columns", remplace(v3, 11, "NumVoie ; Type ; Retard"), ErreurLecture::DonneesInvalides},
        {"negative satellite count", satAvec(5, "NbSatelite ; -1"), ErreurLecture::DonneesInvalides},
        {"no FinTir", satAvec(19, "Fin"), ErreurLecture::DonneesInvalides},
        {"blank before satellite type", satAvec(23, "TypeSAt ; Q31"), ErreurLecture::DonneesInvalides},
        {"59 outputs", satAvec(24, "NombreLigneSat ;59"), ErreurLecture::DonneesInvalides},
        {"empty satellite name", satAvec(21, "NomSatelite ; "), ErreurLecture::DonneesInvalides},
        {"output 60", satAvec(27, "60 ; 2 ; "), ErreurLecture::DonneesInvalides},
        {"output channel twice", satAvec(28, "2 ; 1 ; "), ErreurLecture::DonneesInvalides},
        {"output line with one separator", satAvec(28, "2 ; -1"), ErreurLecture::DonneesInvalides},
        {"output channel 600", satAvec(28, "2 ; 600 ; "), ErreurLecture::DonneesInvalides},
        {"no FinSat", satAvec(86, "Fin"), ErreurLecture::DonneesInvalides},
        {"two satellites announced", satAvec(5, "NbSatelite ; 2"), ErreurLecture::DonneesInvalides},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Lit(c.contenu), c.code) << c.nom;
    // The untouched base text still reads, so each refusal comes from its one change.
    EXPECT_EQ(Lit(ok), ErreurLecture::Aucune);

    ProgrammeLu p;
    // A path that cannot be opened gives NonAccessible, as an empty file does.
    EXPECT_EQ(LitFichierProgramme("/nonexistent/x.tir", p), ErreurLecture::NonAccessible);
}

TEST(LecteurProgramme, LongLinesAreCutAndEndTheReading)
{
    // A description line over 1999 characters: the cut part is the line, and
    // nothing can be read after it.
    auto l = Version3({"0 ; 0 ; 0 ; ", "1 ; 0 ; 1 ; " + std::string(2100, 'd')}, "2");
    ProgrammeLu p;
    ASSERT_EQ(Lit(Texte(l), p), ErreurLecture::Aucune);
    // The line is cut to 1999 characters, and the 12 of "1 ; 0 ; 1 ; " leave 1987 for the
    // description.
    EXPECT_EQ(p.Tirs[1].Description.size(), 1999u - 12u);

    // Three shots are announced, but reading ends at the cut line, so the count is never reached
    // and the file is refused.
    l = Version3({"0 ; 0 ; 0 ; ", "1 ; 0 ; 1 ; " + std::string(2100, 'd'), "2 ; 0 ; 1 ; "}, "3");
    EXPECT_EQ(Lit(Texte(l)), ErreurLecture::DonneesInvalides);
}
