/*
 * Checks the program writer: its exact text for a worked example, the version 3 form without
 * satellites, both decimal separators, texts that must read back through the reader unchanged or
 * cleaned, and the save that keeps the previous file as a .Bak backup. Document bundles a
 * Spectacle with references into its program and satellite list, Exemple fills it with two timed
 * shots and one satellite, and Vue stamps the header before each write. Tests on the Dossier
 * fixture work in a fresh temporary folder, and some drive the step callback of
 * EcritFichierProgramme to stop a save part way and check what is left on disk.
 */
#include "support/DossierTemporaire.h"
#include "support/Exemples.h"

#include "files/EcrivainProgramme.h"
#include "files/LecteurProgramme.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Zent;
using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

// The references bind to members of this same object, so a Document is used where it is built; an
// implicit copy would still refer to the source's members.
struct Document {
    Spectacle spectacle;
    // Declared after spectacle, so both references bind to a member that is already constructed.
    CQ52& modele = spectacle.Programme;
    Sate::TypeListeSatelites& satelites = spectacle.Satelites;
    // Resets title, serial number and version on every call, so a test that edits the header keeps
    // the returned reference instead of calling Vue again.
    Spectacle& Vue()
    {
        spectacle.Titre = "Feu du port";
        spectacle.NumeroSerie = "1234";
        spectacle.Version = "2";
        return spectacle;
    }
};

void Exemple(Document& d)
{
    // Both shots get 1.5, yet the version 3 test finds 1.5 and 3 in the written lines, so the
    // writer puts down running times.
    d.modele.CreerTirComplet(1, 1, false, false);
    d.modele.SetRetard(1, 1.5, false);
    d.modele.SetDescription(1, "Ouverture");
    d.modele.CreerTirComplet(2, 2, false, false);
    d.modele.SetRetard(2, 1.5, false);
    d.modele.SetDescription(2, "Bouquet final");
    // One satellite whose outputs 0 and 1 go to channels 1 and 2; the reader test finds its output
    // 2 unassigned, as -1.
    auto& nord = d.satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000000, Sate::SoixantaineAucune));
    nord.SetVoieSortie(0, 1);
    nord.SetVoieSortie(1, 2);
}

// Reads the whole file as bytes; a missing file gives an empty string.
std::string Contenu(const std::filesystem::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Each test gets its own temporary folder; Racine is declared after Temporaire so it is
// initialised from it.
class Dossier : public ::testing::Test {
protected:
    ZentTest::DossierTemporaire Temporaire{"zentora-fichier"};
    std::filesystem::path Racine = Temporaire.Racine();
};

} // namespace

// The shared example lines are the expected text, to the byte, with a comma as decimal mark.
TEST(EcrivainProgramme, WorkedExampleByteForByte)
{
    Document d;
    Exemple(d);
    EXPECT_EQ(ContenuProgramme(d.Vue(), ','), Texte(LignesExemple()));
}

// Once every satellite is removed the writer falls back to version 3, which has neither a
// satellite count nor the FinTir marker.
TEST(EcrivainProgramme, VersionThreeWithoutSatellitesAndTimesInBothSeparators)
{
    Document d;
    Exemple(d);
    d.satelites.Efface();
    const std::string virgule = ContenuProgramme(d.Vue(), ',');
    EXPECT_EQ(virgule.rfind("VersionFichier ; 3\n", 0), 0u);
    EXPECT_EQ(virgule.find("NbSatelite"), std::string::npos);
    EXPECT_EQ(virgule.find("FinTir"), std::string::npos);
    EXPECT_NE(virgule.find("\n1 ; 1 ; 1,5 ; Ouverture\n"), std::string::npos);
    EXPECT_NE(virgule.find("\n2 ; 1 ; 3 ; Bouquet final\n"), std::string::npos);
    // Only the decimal mark follows the separator argument.
    const std::string point = ContenuProgramme(d.Vue(), '.');
    EXPECT_NE(point.find("\n1 ; 1 ; 1.5 ; Ouverture\n"), std::string::npos);

    // Both decimal marks must read back to the same times.
    for (const std::string& contenu : {virgule, point}) {
        std::istringstream flux(contenu);
        ProgrammeLu lu;
        ASSERT_EQ(LitProgramme(flux, lu), ErreurLecture::Aucune);
        EXPECT_DOUBLE_EQ(lu.Tirs[1].Temps, 1.5);
        EXPECT_DOUBLE_EQ(lu.Tirs[2].Temps, 3.0);
    }
}

TEST(EcrivainProgramme, TextsSurviveARoundTripAndNeverBreakTheFormat)
{
    Document d;
    Exemple(d);
    // Semicolons in a description survive because the description is the last field of its line.
    const std::string riche = "Bombe; \xE9toile \xAB" "75\xBB; fin";
    d.modele.SetDescription(1, riche);
    d.modele.SetDescription(2, "ligne\ncoup\xE9" "e");
    d.satelites[0].SetDescriptionSortie(5, "Caisson; \xC9st");
    Spectacle& vue = d.Vue();
    // The title is cut to fit its line: 99 characters minus the 16 of "TitreListeTir ; " leaves
    // 83.
    vue.Titre = std::string(200, 'T');
    // Each line-break character in a value is written as a space, so the description's single
    // break gives one space and this version's two give "v  2".
    vue.Version = "v\r\n2";
    std::istringstream flux(ContenuProgramme(vue, ','));
    ProgrammeLu lu;
    ASSERT_EQ(LitProgramme(flux, lu), ErreurLecture::Aucune);
    EXPECT_EQ(lu.Tirs[1].Description, riche);
    EXPECT_EQ(lu.Tirs[2].Description, "ligne coup\xE9" "e");
    EXPECT_EQ(lu.VersionProgramme, "v  2");
    EXPECT_EQ(lu.Titre, std::string(99 - 16, 'T'));
    // Satellite output descriptions keep their semicolons as well.
    EXPECT_EQ(lu.Satelites[0]->GetDescriptionSortie(5), "Caisson; \xC9st");
}

// A value cut to fit its line must not end on what the reader strips: the
// show read back would differ from the show written.
TEST(EcrivainProgramme, AValueCutOnABlankReadsBackAsWritten)
{
    Document d;
    Exemple(d);
    Spectacle& vue = d.Vue();
    // With the 10 characters of "Version ; " the 86 v reach column 96, so the 99-character limit
    // falls inside the following " ; "; the reader strips that tail, and the check below requires
    // the writer to leave it out too.
    vue.Version = std::string(86, 'v') + " ; " + std::string(40, 'w'); // the line is cut just after ";"
    const std::string ecrit = ContenuProgramme(vue, ',');
    std::istringstream flux(ecrit);
    ProgrammeLu lu;
    ASSERT_EQ(LitProgramme(flux, lu), ErreurLecture::Aucune);
    EXPECT_EQ(lu.VersionProgramme, std::string(86, 'v'));
    // Writing the value read back must give the very text written from the longer one.
    vue.Version = lu.VersionProgramme;
    EXPECT_EQ(ContenuProgramme(vue, ','), ecrit);
}

// Only the extension of the file name is replaced, whatever its case; a dot in a folder name does
// not count, and a name without extension gets .Bak appended.
TEST(EcrivainProgramme, BackupNames)
{
    const struct {
        const char* chemin;
        const char* sauvegarde;
    } cas[] = {{"/a/show.tir", "/a/show.Bak"}, {"/a/show.v2.TIR", "/a/show.v2.Bak"},
               {"/a.b/show", "/a.b/show.Bak"}, {"show", "show.Bak"}};
    for (const auto& c : cas)
        EXPECT_EQ(NomSauvegarde(c.chemin), c.sauvegarde) << c.chemin;
}

TEST_F(Dossier, SavingOverAFileKeepsItAsTheBackup)
{
    Document d;
    Exemple(d);
    const auto chemin = Racine / "show.tir";
    const auto sauvegarde = Racine / "show.Bak";
    // An existing show and an older backup: the save must turn the show into the backup and drop
    // the older one.
    std::ofstream(chemin) << "ancien";
    std::ofstream(sauvegarde) << "plus ancien";
    ASSERT_TRUE(EcritFichierProgramme(chemin.string(), d.Vue(), ','));
    EXPECT_EQ(Contenu(sauvegarde), "ancien");
    EXPECT_EQ(Contenu(chemin), ContenuProgramme(d.Vue(), ','));

    // A folder that does not exist makes the save return false.
    EXPECT_FALSE(EcritFichierProgramme((Racine / "absent" / "x.tir").string(), d.Vue(), ','));
}

TEST_F(Dossier, AFailedWriteLeavesThePreviousVersionInPlace)
{
    Document d;
    Exemple(d);
    const auto chemin = Racine / "show.tir";
    std::ofstream(chemin) << "ancien";
    // The size limit is set in a child process so the test runner is not affected; the exit code
    // carries the result, 3 meaning a failed save.
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // A file size limit makes the write fail half way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is less than the example show, so the write stops part way.
        rlimit limite{100, 100};
        setrlimit(RLIMIT_FSIZE, &limite);
        // _exit skips the atexit handlers and buffered output the child shares with the runner
        // through fork.
        _exit(EcritFichierProgramme(chemin.string(), d.Vue(), ',') ? 0 : 3);
    }
    int etat = 0;
    ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 3);
    EXPECT_EQ(Contenu(chemin), "ancien");
    // Nothing but the show is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Racine), {}), 1);
}

TEST_F(Dossier, ASaveInterruptedAtAnyStepLeavesACompleteShow)
{
    Document d;
    Exemple(d);
    const std::string nouveau = ContenuProgramme(d.Vue(), ',');
    const auto chemin = Racine / "Feu d'été.tir";
    const auto sauvegarde = Racine / "Feu d'été.Bak";
    // The callback runs at each step and returning false there stops the save; the expectations
    // compare steps with <=, so they rely on the order Temporaire, Sauvegarde, Remplacement,
    // Dossier.
    for (const auto arret : {EtapeEcriture::Temporaire, EtapeEcriture::Sauvegarde, EtapeEcriture::Remplacement,
                             EtapeEcriture::Dossier}) {
        SCOPED_TRACE(static_cast<int>(arret));
        // The folder is rebuilt for each step so every run starts from the same old show and older
        // backup; the name with an apostrophe and accented letters also exercises path handling.
        std::filesystem::remove_all(Racine);
        std::filesystem::create_directory(Racine);
        std::ofstream(chemin) << "ancien";
        std::ofstream(sauvegarde) << "plus ancien";
        std::vector<EtapeEcriture> vues;
        const bool ok = EcritFichierProgramme(chemin.string(), d.Vue(), ',', [&](EtapeEcriture e) {
            vues.push_back(e);
            return e != arret;
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(vues.back(), arret);
        const std::string present = Contenu(chemin);
        // Before the rename the old show is there, after it the new one; the
        // backup never loses a version the show does not still hold.
        EXPECT_EQ(present, arret <= EtapeEcriture::Remplacement ? "ancien" : nouveau);
        // Stopped at Temporaire or Sauvegarde, the backup is not yet made; from Remplacement on,
        // the old show is already the backup.
        EXPECT_EQ(Contenu(sauvegarde), arret <= EtapeEcriture::Sauvegarde ? "plus ancien" : "ancien");
        // The next save, after the crash, goes through.
        ASSERT_TRUE(EcritFichierProgramme(chemin.string(), d.Vue(), ','));
        EXPECT_EQ(Contenu(chemin), nouveau);
        // The recovery save makes whatever the show held after the interruption the new backup.
        EXPECT_EQ(Contenu(sauvegarde), present);
    }
}

TEST_F(Dossier, AShowOpenedFromItsBackupIsSavedInPlace)
{
    Document d;
    Exemple(d);
    const auto sauvegarde = Racine / "show.Bak";
    std::ofstream(sauvegarde) << "copie";
    // The backup name of this path is the path itself, so the save replaces it and leaves no
    // second file.
    ASSERT_TRUE(EcritFichierProgramme(sauvegarde.string(), d.Vue(), ','));
    EXPECT_EQ(Contenu(sauvegarde), ContenuProgramme(d.Vue(), ','));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Racine), {}), 1);
}

TEST_F(Dossier, ASavedFileKeepsItsPermissions)
{
    Document d;
    Exemple(d);
    const auto chemin = Racine / "show.tir";
    std::ofstream(chemin) << "ancien";
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    ASSERT_TRUE(EcritFichierProgramme(chemin.string(), d.Vue(), ','));
    // Masking with perms::all keeps only permission bits; the 0644 set above must survive the
    // replacement of the file.
    EXPECT_EQ(std::filesystem::status(chemin).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}
