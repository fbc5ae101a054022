/*
 * Tests the recovery copy of a show: its byte format, its atomic write, and the lock files that
 * tell a dead editor's copy from a running one's. Exemple builds a Recuperation with every field
 * filled. ContenuRecuperation turns it into bytes and LitRecuperation reads them back into a
 * record plus a reason code. EcritRecuperation puts the bytes on disk, and Relit reads them back.
 * NouvelleRecuperation, ListeRecuperations and SupprimeRecuperation share one folder: a copy is
 * listed only when its lock can be taken, and the listed entry then keeps that lock until it is
 * released or the copy is deleted. The last tests cover the folder chosen from the environment and
 * the file fingerprint.
 */
#include "support/DossierTemporaire.h"

#include "files/FichierRecuperation.h"
#include "files/VerrouRecuperation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace Zent::Fichier;
using ZentTest::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Every field gets a value that differs from a default-built Recuperation, so a round trip that
// drops or swaps a field fails the equality check. Nom is stored as Windows-1252 bytes and the
// path as UTF-8 bytes, so neither encoding may be rewritten.
Recuperation Exemple()
{
    Recuperation r;
    r.Nom = "Feu d'\xe9t\xe9"; // Windows-1252
    r.CheminUtilisateur = "/home/artificier/spectacles/\xc3\xa9t\xc3\xa9.tir";
    r.Empreinte = {1234, 1700000000123456789};
    r.DernierChangement = 1700000005000000000;
    // Field separators and a NUL inside the fields must come back as they were.
    r.Programme = std::string("VersionFichier ; 3\nnom 99\n\0fin\n", 31);
    // Plan holds text with quotes, braces and newlines, so the format cannot rely on any of them
    // to end a field.
    r.Plan = "{\n  \"music\": \"/son/finale.wav\"\n}\n";
    return r;
}

// The file is opened in binary mode, so bytes are written without newline translation. The stream
// is a temporary, so it is closed and flushed before the next statement reads the file.
void Ecrit(const std::string& chemin, const std::string& octets) { std::ofstream(chemin, std::ios::binary) << octets; }

// A missing file and a refused read both give nullopt. Comparing the result with a Recuperation
// therefore fails on damage as well as on wrong contents.
std::optional<Recuperation> Relit(const std::string& chemin)
{
    std::string octets;
    Recuperation r;
    if (!LitOctets(chemin, octets) || LitRecuperation(octets, r) != LectureRecuperation::Lue)
        return std::nullopt;
    return r;
}

} // namespace

// lu starts with Nom set to "garbage", so the equality check shows that LitRecuperation replaced
// it. The record with only Nom set checks that empty fields also come back empty.
TEST(FichierRecuperation, EveryFieldComesBackAsWrittenEvenEmptyOrBinary)
{
    const Recuperation plein = Exemple();
    Recuperation vide;
    vide.Nom = "NONAME1";
    for (const Recuperation& r : {plein, vide}) {
        Recuperation lu;
        lu.Nom = "garbage";
        ASSERT_EQ(LitRecuperation(ContenuRecuperation(r), lu), LectureRecuperation::Lue);
        EXPECT_EQ(lu, r);
    }
}

TEST(FichierRecuperation, DamagedBytesAreRefusedWithTheirReasonAndLeaveTheResultUntouched)
{
    // Each damaged input is the good bytes with one edit, found with find, so everything else
    // stays a valid copy.
    const std::string bon = ContenuRecuperation(Exemple());
    const std::size_t debutProgramme = bon.find("VersionFichier");
    std::string versionFuture = bon;
    // The first " 1\n" is the header's version number; raising it to 2 must give VersionFuture
    // rather than a plain format error.
    versionFuture.replace(versionFuture.find(" 1\n"), 3, " 2\n");
    std::string programmeAbime = bon;
    // XOR with 0x20 flips the letter case of the fourth character of "VersionFichier" inside the
    // program field. No length changes, so only the checksum can catch it.
    programmeAbime[debutProgramme + 3] ^= 0x20;
    std::string longueurEnorme = bon;
    // "programme 31" is the length field for the 31-byte Programme of Exemple. Replacing those 12
    // characters changes only the announced length.
    longueurEnorme.replace(longueurEnorme.find("programme 31"), 12, "programme 99999999999");
    std::string longueurNegative = bon;
    longueurNegative.replace(longueurNegative.find("programme 31"), 12, "programme -1");
    std::string champsIntervertis = bon;
    champsIntervertis.replace(champsIntervertis.find("taille"), 6, "tailla");

    const struct {
        const char* nom;
        std::string octets;
        LectureRecuperation attendue;
    } cas[] = {
        {"empty", "", LectureRecuperation::Inconnue},
        {"a show file", "VersionFichier ; 3\n", LectureRecuperation::Inconnue},
        {"later version", versionFuture, LectureRecuperation::VersionFuture},
        {"header only", "ZENTORA-RECUPERATION 1\n", LectureRecuperation::Tronquee},
        {"no version", "ZENTORA-RECUPERATION x\n", LectureRecuperation::Malformee},
        {"one byte of the show changed", programmeAbime, LectureRecuperation::SommeFausse},
        {"length past any show", longueurEnorme, LectureRecuperation::Malformee},
        {"negative length", longueurNegative, LectureRecuperation::Malformee},
        {"unknown field", champsIntervertis, LectureRecuperation::Malformee},
        {"bytes after the checksum", bon + "x", LectureRecuperation::Malformee},
        {"cut before its checksum line ends", bon.substr(0, bon.size() - 1), LectureRecuperation::Tronquee},
    };
    // r is filled and its Nom marked before each read, so a refused read that wrote anything into
    // r shows up in the second check. The third check requires a non-empty English message for
    // every reason code.
    for (const auto& c : cas) {
        Recuperation r = Exemple();
        r.Nom = "untouched";
        EXPECT_EQ(LitRecuperation(c.octets, r), c.attendue) << c.nom;
        EXPECT_EQ(r.Nom, "untouched") << c.nom;
        EXPECT_FALSE(TexteLectureRecuperation(c.attendue, Zent::Anglais).empty()) << c.nom;
    }
    // A power cut in the middle of a write that was not atomic: no prefix is taken for a copy.
    for (std::size_t n = 0; n < bon.size(); ++n) {
        Recuperation r;
        // All prefixes are tried, from n = 0 (the empty case) up to the full size minus one, so no
        // cut point may parse as Lue.
        EXPECT_NE(LitRecuperation(std::string_view(bon).substr(0, n), r), LectureRecuperation::Lue) << n;
    }
}

// The callback is consulted at each EtapeEcriture; returning false stops the write at that step
// and EcritRecuperation returns false. Stopping at Temporaire or Remplacement must leave the old
// copy readable. Stopping at Dossier must already show the new copy.
TEST(FichierRecuperation, AWriteStoppedAtAnyStepLeavesThePreviousCopyWhole)
{
    DossierTemporaire dossier("zentora-recup");
    const std::string chemin = dossier.Chemin("feu.recup");
    Recuperation ancienne = Exemple();
    ASSERT_TRUE(EcritRecuperation(chemin, ancienne));
    Recuperation nouvelle = Exemple();
    nouvelle.Programme += "0 ; 0 ; 1.5 ; nouveau\n";

    for (const EtapeEcriture arret : {EtapeEcriture::Temporaire, EtapeEcriture::Remplacement}) {
        EXPECT_FALSE(EcritRecuperation(chemin, nouvelle, [arret](EtapeEcriture e) { return e != arret; }));
        EXPECT_EQ(Relit(chemin), ancienne);
    }
    // Past the rename the new copy is the file, whole.
    EXPECT_FALSE(EcritRecuperation(chemin, nouvelle, [](EtapeEcriture e) { return e != EtapeEcriture::Dossier; }));
    EXPECT_EQ(Relit(chemin), nouvelle);
    // After the interrupted writes, a normal write still succeeds and replaces the file, so no
    // leftover from a stopped write gets in its way.
    ASSERT_TRUE(EcritRecuperation(chemin, ancienne));
    EXPECT_EQ(Relit(chemin), ancienne);
}

// While NouvelleRecuperation's lock is held, the copy is skipped. After Relache, the listed entry
// holds the lock itself, so a second listing skips the copy again. SupprimeRecuperation removes
// both the copy and its lock file.
TEST(VerrouRecuperation, ACopyWhoseLockAnotherOpenFileHoldsIsNotListed)
{
    DossierTemporaire dossier("zentora-recup");
    auto [chemin, verrou] = NouvelleRecuperation(dossier.Chemin("etat/zentora-suite"));
    ASSERT_FALSE(chemin.empty());
    ASSERT_TRUE(verrou.Tenu());
    ASSERT_TRUE(EcritRecuperation(chemin, Exemple()));

    // flock belongs to the open file description: this process's own second
    // open is another editor as far as the lock goes.
    EXPECT_TRUE(ListeRecuperations(dossier.Chemin("etat/zentora-suite")).empty());
    // A fresh Prend on the same lock file fails while the first lock is held.
    EXPECT_FALSE(VerrouFichier::Prend(NomVerrou(chemin)).Tenu());

    verrou.Relache(); // the editor died: its lock went with it
    auto liste = ListeRecuperations(dossier.Chemin("etat/zentora-suite"));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Chemin, chemin);
    EXPECT_EQ(liste[0].Lecture, LectureRecuperation::Lue);
    EXPECT_EQ(liste[0].Contenu, Exemple());
    EXPECT_TRUE(liste[0].Verrou.Tenu());
    EXPECT_TRUE(ListeRecuperations(dossier.Chemin("etat/zentora-suite")).empty()) << "the lister owns it now";

    SupprimeRecuperation(liste[0].Chemin, liste[0].Verrou);
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_FALSE(fs::exists(NomVerrou(chemin)));
    EXPECT_TRUE(ListeRecuperations(dossier.Chemin("etat/zentora-suite")).empty());
}

// What dead editors left: a lock taken before the first copy, temporary
// files of writes cut short. They go once their lock is ours; a running
// editor's files stay.
TEST(VerrouRecuperation, LeftoversOfADeadEditorGoOnceTheirLockIsFree)
{
    // There are three editors: one locked but never written, one still running and one that dies.
    // Their temporaries sit in the same folder, named "." plus the copy's file name plus a suffix.
    // Once its lock is free, a temporary is removed whether or not a copy exists.
    DossierTemporaire dossier("zentora-recup");
    const std::string etat = dossier.Chemin("etat/zentora-suite");
    const auto nom = [](const std::string& chemin) { return fs::path(chemin).filename().string(); };
    auto [sansCopie, verrouSansCopie] = NouvelleRecuperation(etat);
    auto [vivante, verrouVivant] = NouvelleRecuperation(etat);
    auto [morte, verrouMort] = NouvelleRecuperation(etat);
    ASSERT_TRUE(verrouSansCopie.Tenu() && verrouVivant.Tenu() && verrouMort.Tenu());
    ASSERT_TRUE(EcritRecuperation(vivante, Exemple()));
    ASSERT_TRUE(EcritRecuperation(morte, Exemple()));
    const std::string tempSansCopie = etat + "/." + nom(sansCopie) + ".4242-0";
    const std::string tempVivant = etat + "/." + nom(vivante) + ".4242-0";
    const std::string tempMort = etat + "/." + nom(morte) + ".4242-1";
    for (const std::string& t : {tempSansCopie, tempVivant, tempMort})
        Ecrit(t, "cut short");

    // With every lock held, nothing is listed and nothing is removed.
    EXPECT_TRUE(ListeRecuperations(etat).empty());
    for (const std::string& f : {NomVerrou(sansCopie), tempSansCopie, tempVivant, tempMort})
        EXPECT_TRUE(fs::exists(f)) << f << " belongs to a running editor";

    verrouSansCopie.Relache();
    verrouMort.Relache();
    // Only the dead editor that wrote a copy is listed. The editor without a copy leaves nothing
    // to list, but its lock file and temporary are removed.
    const auto liste = ListeRecuperations(etat);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].Chemin, morte);
    EXPECT_TRUE(fs::exists(morte));
    for (const std::string& f : {NomVerrou(sansCopie), tempSansCopie, tempMort})
        EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::exists(tempVivant));
    EXPECT_TRUE(fs::exists(NomVerrou(vivante)));
}

// These files have no lock files. A copy cut to 40 bytes and a show file are both listed with
// their reasons. The temporary and the unrelated .txt file are not listed.
TEST(VerrouRecuperation, UnreadableCopiesAreListedWithTheirReasonAndKept)
{
    DossierTemporaire dossier("zentora-recup");
    Ecrit(dossier.Chemin("feu-abime.recup"), ContenuRecuperation(Exemple()).substr(0, 40));
    Ecrit(dossier.Chemin("feu-inconnu.recup"), "VersionFichier ; 3\n");
    Ecrit(dossier.Chemin(".feu-temporaire.recup.12-0"), "left by a write cut short");
    Ecrit(dossier.Chemin("autre.txt"), "not ours");
    auto liste = ListeRecuperations(dossier.Racine().string());
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Lecture, LectureRecuperation::Tronquee);
    EXPECT_EQ(liste[1].Lecture, LectureRecuperation::Inconnue);
    // The entries are dropped before the checks, which shows that listing and then releasing an
    // unreadable copy does not delete it.
    liste.clear();
    EXPECT_TRUE(fs::exists(dossier.Chemin("feu-abime.recup")));
    EXPECT_TRUE(fs::exists(dossier.Chemin("feu-inconnu.recup")));
}

// The current HOME and XDG_STATE_HOME are saved first and set back at the end. An absolute
// XDG_STATE_HOME gets "zentora-suite" appended. A relative or unset value falls back to HOME plus
// ".local/state/zentora-suite".
TEST(FichierRecuperation, TheFolderFollowsXdgStateHomeWhenItIsAbsolute)
{
    const char* etat = std::getenv("XDG_STATE_HOME");
    const std::optional<std::string> avant = etat ? std::optional<std::string>(etat) : std::nullopt;
    const char* maison = std::getenv("HOME");
    const std::string home = maison ? maison : "";
    ::setenv("HOME", "/maison/artificier", 1);
    ::setenv("XDG_STATE_HOME", "/etat", 1);
    EXPECT_EQ(DossierRecuperation(), "/etat/zentora-suite");
    ::setenv("XDG_STATE_HOME", "relatif", 1);
    EXPECT_EQ(DossierRecuperation(), "/maison/artificier/.local/state/zentora-suite");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DossierRecuperation(), "/maison/artificier/.local/state/zentora-suite");
    if (avant)
        ::setenv("XDG_STATE_HOME", avant->c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
}

// A missing file gives Taille -1, and "abc" gives 3. Moving only the modification time by 2 s,
// with the size still 3, must change the fingerprint, so the time is part of it.
TEST(FichierRecuperation, TheFingerprintTellsAChangedFileFromTheSameOne)
{
    DossierTemporaire dossier("zentora-recup");
    const std::string chemin = dossier.Chemin("feu.tir");
    EXPECT_EQ(EmpreinteDe(chemin).Taille, -1);
    Ecrit(chemin, "abc");
    const EmpreinteFichier avant = EmpreinteDe(chemin);
    EXPECT_EQ(avant.Taille, 3);
    EXPECT_EQ(EmpreinteDe(chemin), avant);
    fs::last_write_time(chemin, fs::last_write_time(chemin) + std::chrono::seconds(2));
    EXPECT_NE(EmpreinteDe(chemin), avant);
}
