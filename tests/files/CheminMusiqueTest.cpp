/*
 * Tests how a music path is kept beside a show: relative to the show file's folder on disk and
 * absolute in memory. Bytes are percent-escaped only for a name that is not UTF-8. Lit reads a
 * whole file as bytes, so the written plan can be searched as text. The plan test writes with
 * EcritPlan and reads back with LitPlan. It checks the stored text and the path restored, and that
 * a copy saved in another folder names the same music from its new place.
 */
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"

#include "files/CheminMusique.h"
#include "files/FichierPlan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Zent;
using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

} // namespace

TEST(CheminMusique, RelativeOnDiskAbsoluteInMemory)
{
    struct Cas {
        const char* absolu;
        const char* spectacle;
        const char* relatif;
    };
    // When the music lies outside the show's folder, the relative path climbs with "..": from
    // /shows/2026 to /media/cle it climbs twice. "." and ".." in the absolute path are removed
    // first.
    const Cas cas[] = {
        {"/shows/music/a.flac", "/shows/feu.tir", "music/a.flac"},
        {"/shows/a.flac", "/shows/feu.tir", "a.flac"},
        {"/media/cle/a.ogg", "/shows/2026/feu.tir", "../../media/cle/a.ogg"},
        {"/shows/./x/../a.wav", "/shows/feu.tir", "a.wav"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CheminMusiqueRelatif(c.absolu, c.spectacle), c.relatif) << c.absolu;
        // Going back must give the lexically normal form, so "/shows/./x/../a.wav" returns as
        // "/shows/a.wav".
        EXPECT_EQ(CheminMusiqueAbsolu(c.relatif, c.spectacle),
                  std::filesystem::path(c.absolu).lexically_normal().string())
            << c.relatif;
    }
    // A show never saved keeps the absolute path; no music stays none; an
    // absolute stored path is opened as it is.
    EXPECT_EQ(CheminMusiqueRelatif("/m/a.wav", ""), "/m/a.wav");
    EXPECT_EQ(CheminMusiqueRelatif("", "/shows/feu.tir"), "");
    EXPECT_EQ(CheminMusiqueAbsolu("", "/shows/feu.tir"), "");
    EXPECT_EQ(CheminMusiqueAbsolu("/m/a.wav", "/shows/feu.tir"), "/m/a.wav");
    // A show named from the working folder resolves from there.
    const std::string courant = std::filesystem::current_path().string();
    EXPECT_EQ(CheminMusiqueAbsolu("m/a.wav", "feu.tir"), courant + "/m/a.wav");
}

TEST(CheminMusique, EscapingKeepsEveryByte)
{
    // The cases mix plain ASCII, a literal '%', bytes above 0x7F, a UTF-8 name and an empty path.
    const std::string cas[] = {"plain/a.wav", "caf\xE9/100%.wav", "\xFF\xFE%41", "d\xC3\xA9j\xC3\xA0.ogg", ""};
    for (const std::string& c : cas) {
        const std::string e = EchappeChemin(c);
        // Every escaped byte must be below 0x80, and unescaping must return the exact input.
        for (const char o : e)
            EXPECT_LT(static_cast<unsigned char>(o), 0x80) << e;
        EXPECT_EQ(DesechappeChemin(e), c) << e;
    }
    // In this example '%' becomes "%25" and byte 0xE9 becomes "%E9" in upper-case hex, while 'a'
    // and 'b' stay as they are.
    EXPECT_EQ(EchappeChemin("a%b\xE9"), "a%25b%E9");
    // Unescaping gives no value for a lone or short '%', non-hex digits, or a raw byte above 0x7F.
    for (const char* faux : {"%", "%4", "%G1", "a%zz", "\xE9"})
        EXPECT_FALSE(DesechappeChemin(faux).has_value()) << faux;
}

TEST(CheminMusique, ThePlanFileFollowsTheShowsFolder)
{
    DossierTemporaire dossier;
    std::filesystem::create_directories(dossier.Racine() / "shows" / "autre");
    const std::string tir = dossier.Chemin("shows/feu.tir");
    const std::string musique = dossier.Chemin("sons/caf\xE9 100%.wav"); // not UTF-8
    CQ52 p;
    Construit(p, {{0, true, 0.0}, {1, false, 1.0}});
    PlanSpectacle plan;
    // The offset of 2.5 must come back unchanged after the round trip.
    plan.SetMusique({musique, 2.5, {}});

    ASSERT_TRUE(EcritPlan(tir, plan, p));
    const std::string texte = Lit(NomFichierPlan(tir));
    // Stored from shows/, the path climbs once to sons/; both the high byte and the '%' are
    // escaped, and fileEscaped records that.
    EXPECT_NE(texte.find("\"../sons/caf%E9 100%25.wav\""), std::string::npos) << texte;
    EXPECT_NE(texte.find("\"fileEscaped\": true"), std::string::npos) << texte;
    PlanSpectacle lu;
    ASSERT_EQ(LitPlan(tir, p, lu), LecturePlan::Lu);
    EXPECT_EQ(lu.Musique.Chemin, musique);
    EXPECT_EQ(lu.Musique.Decalage, 2.5);

    // Saved as into another folder: the same music, named from there.
    const std::string ailleurs = dossier.Chemin("shows/autre/copie.tir");
    ASSERT_TRUE(EcritPlan(ailleurs, lu, p));
    // From shows/autre the same music climbs twice.
    EXPECT_NE(Lit(NomFichierPlan(ailleurs)).find("\"../../sons/caf%E9 100%25.wav\""), std::string::npos);
    PlanSpectacle copie;
    ASSERT_EQ(LitPlan(ailleurs, p, copie), LecturePlan::Lu);
    EXPECT_EQ(copie.Musique.Chemin, musique);

    // A UTF-8 name is written as it is.
    plan.SetMusique({dossier.Chemin("shows/d\xC3\xA9j\xC3\xA0.ogg"), 0.0, {}});
    ASSERT_TRUE(EcritPlan(tir, plan, p));
    EXPECT_NE(Lit(NomFichierPlan(tir)).find("\"file\": \"d\xC3\xA9j\xC3\xA0.ogg\""), std::string::npos);
    // When nothing needs escaping, the fileEscaped key is left out altogether.
    EXPECT_EQ(Lit(NomFichierPlan(tir)).find("fileEscaped"), std::string::npos);

    // A broken escape is a file this version does not read.
    std::ofstream(NomFichierPlan(tir), std::ios::binary | std::ios::trunc)
        << R"({"format":"zentora-plan","version":1,"manualShots":[0],"music":{"file":"a%9","fileEscaped":true}})";
    // A plan marked as escaped whose path holds an incomplete escape is reported as Illisible
    // instead of being loaded.
    EXPECT_EQ(LitPlan(tir, p, lu), LecturePlan::Illisible);
}
