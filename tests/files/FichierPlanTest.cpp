/*
 * Checks the plan file kept beside a program under the program's path plus .plan: a JSON text with
 * a format name, a version, the manual shots, the press times, the gap, the music and the view.
 * TextePlan and LitPlanTexte turn a PlanSpectacle into that text and back against a CQ52, whose
 * manual shots decide whether the press times still apply; EcritPlan and LitPlan add the files,
 * the backup plan and the interrupted save. A refused or partly dropped file sets FichierAGarder,
 * and the tests show such a file stays untouched until the plan itself changes.
 */
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"

#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Zent;
using namespace Zent::Fichier;
using namespace ZentTest;

namespace {

// Manual shots 0, 2 and 4, each with one automatic follower.
void Programme(CQ52& p)
{
    Construit(p, {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.5}, {3, false, 1.0}, {4, true, 0.0}, {5, false, 2.0}});
}

// Presses go on manual shots 2 and 4 with rising times, each setter must report Succes, and the
// beats are already in order.
PlanSpectacle PlanRempli(const CQ52& p)
{
    PlanSpectacle plan;
    EXPECT_EQ(plan.SetTempsAppui(p, 2, 12.3), Succes);
    EXPECT_EQ(plan.SetTempsAppui(p, 4, 40.0), Succes);
    EXPECT_EQ(plan.SetEcart(3.5), Succes);
    // The path holds spaces and accented letters, so the round trip covers such text too.
    plan.SetMusique({"/home/léa/musique du feu.ogg", -1.5, {0.25, 0.75, 1.25}});
    // The written text holds "zoom": 0.02, which the refusal test edits; the second value is the
    // scroll that a later test changes.
    plan.Vue = {0.02, 14.5, ModeCouloirs::Soixantaines};
    return plan;
}

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

void Ecrit(const std::string& chemin, const std::string& texte)
{
    std::ofstream(chemin, std::ios::binary) << texte;
}

} // namespace

TEST(FichierPlan, RoundTripKeepsEverything)
{
    CQ52 p;
    Programme(p);
    const PlanSpectacle plan = PlanRempli(p);
    PlanSpectacle relu;
    relu.Ecart = 9.0; // whatever the plan held before is replaced
    // Reading replaces every field and the result compares equal, so the text neither loses nor
    // adds anything.
    EXPECT_EQ(LitPlanTexte(TextePlan(plan, p), p, relu), LecturePlan::Lu);
    EXPECT_EQ(relu, plan);
    // The default plan too.
    EXPECT_EQ(LitPlanTexte(TextePlan(PlanSpectacle{}, p), p, relu), LecturePlan::Lu);
    EXPECT_EQ(relu, PlanSpectacle{});
}

TEST(FichierPlan, BeatMarksOutOfOrderAreReadSorted)
{
    CQ52 p;
    Programme(p);
    PlanSpectacle plan;
    plan.Musique.Chemin = "musique.flac";
    // Beats written out of order come back sorted.
    plan.Musique.Battements = {3.5, 1.25, 2.0};
    PlanSpectacle relu;
    ASSERT_EQ(LitPlanTexte(TextePlan(plan, p), p, relu), LecturePlan::Lu);
    EXPECT_EQ(relu.Musique.Battements, (std::vector<double>{1.25, 2.0, 3.5}));
}

TEST(FichierPlan, RefusesWhatItCannotRead)
{
    CQ52 p;
    Programme(p);
    const std::string bon = TextePlan(PlanRempli(p), p);
    // Each case changes the first match of one piece of the good text; the EXPECT_NE makes sure
    // the piece exists, so no case silently tests the unchanged text.
    const auto remplace = [&bon](const std::string& avant, const std::string& apres) {
        std::string t = bon;
        const std::size_t pos = t.find(avant);
        EXPECT_NE(pos, std::string::npos) << avant;
        return pos == std::string::npos ? t : t.replace(pos, avant.size(), apres);
    };
    // Broken or empty JSON, wrong format or version, manual shots missing or not matching the
    // program, presses on shot 0, on an automatic shot, as text, negative or out of order, a
    // negative gap or zoom, a beat that is no number and an unknown lane mode; some patterns match
    // the written layout exactly, such as the four-space indent of the manual shot list.
    const std::vector<std::pair<const char*, std::string>> cas{
        {"not JSON", "{\"format\": \"zentora-plan\", "},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"another format", remplace("\"zentora-plan\"", "\"autre\"")},
        {"a later version", remplace("\"version\": 1", "\"version\": 2")},
        {"a version as text", remplace("\"version\": 1", "\"version\": \"1\"")},
        {"no manual shots", remplace("\"manualShots\"", "\"manuels\"")},
        {"manual shots out of order", remplace("\"manualShots\": [\n    0,\n    2,", "\"manualShots\": [\n    2,\n    0,")},
        {"a press on a shot that was not manual", remplace("\"shot\": 2", "\"shot\": 3")},
        {"a press on shot 0", remplace("\"shot\": 2", "\"shot\": 0")},
        {"a press as text", remplace("\"time\": 12.3", "\"time\": \"12.3\"")},
        {"a negative press", remplace("\"time\": 12.3", "\"time\": -12.3")},
        {"presses out of order", remplace("\"shot\": 4", "\"shot\": 2")},
        {"a negative gap", remplace("\"gap\": 3.5", "\"gap\": -3.5")},
        {"a beat that is no number", remplace("0.25", "null")},
        {"an unknown lane mode", remplace("\"groups\"", "\"rangs\"")},
        {"a negative zoom", remplace("\"zoom\": 0.02", "\"zoom\": -0.02")},
    };
    for (const auto& [nom, texte] : cas) {
        SCOPED_TRACE(nom);
        // The plan starts filled so that a refusal has to clear it.
        PlanSpectacle plan = PlanRempli(p);
        EXPECT_EQ(LitPlanTexte(texte, p, plan), LecturePlan::Illisible);
        PlanSpectacle attendu;
        // A refused file leaves only the defaults, with FichierAGarder set so a later save does
        // not overwrite the file on disk.
        attendu.FichierAGarder = true;
        EXPECT_EQ(plan, attendu) << "nothing of a refused file is used";
    }
}

TEST(FichierPlan, PressesOfOtherManualShotsAreDroppedTheRestKept)
{
    CQ52 avant;
    // The text is written for manual shots 0, 2 and 4.
    Programme(avant);
    const PlanSpectacle plan = PlanRempli(avant);
    const std::string texte = TextePlan(plan, avant);

    // The program changed elsewhere: shot 3 became manual.
    CQ52 apres;
    Programme(apres);
    // Shot 3 turns manual, so the manual list in the file no longer matches.
    ASSERT_EQ(apres.SetTypeTir(3, true, false), Succes);
    PlanSpectacle lu;
    // The whole press list is dropped, the rest of the plan kept, and the file marked to be kept.
    EXPECT_EQ(LitPlanTexte(texte, apres, lu), LecturePlan::AppuisAbandonnes);
    PlanSpectacle attendu = plan;
    attendu.AbandonneAppuis();
    attendu.FichierAGarder = true;
    EXPECT_EQ(lu, attendu);

    // With no press times in it, nothing is lost and nothing is said.
    PlanSpectacle sansAppui = plan;
    sansAppui.AbandonneAppuis();
    EXPECT_EQ(LitPlanTexte(TextePlan(sansAppui, avant), apres, lu), LecturePlan::Lu);
    EXPECT_EQ(lu, sansAppui);
}

TEST(FichierPlan, MessagesNameThePlanInBothLanguages)
{
    // Only the plan's file name is quoted in the messages, not its folder.
    const std::string chemin = "/tmp/dossier/feu.tir";
    for (Langue langue : {Francais, Anglais}) {
        for (LecturePlan l : {LecturePlan::Illisible, LecturePlan::AppuisAbandonnes})
            EXPECT_NE(TexteLecturePlan(l, chemin, langue).find("\"feu.tir.plan\""), std::string::npos);
        // Reads that need no message give an empty text.
        EXPECT_EQ(TexteLecturePlan(LecturePlan::Lu, chemin, langue), "");
        EXPECT_EQ(TexteLecturePlan(LecturePlan::Absent, chemin, langue), "");
    }
    // The two languages give different texts, and the two messages differ from each other.
    EXPECT_NE(TexteLecturePlan(LecturePlan::Illisible, chemin, Francais),
              TexteLecturePlan(LecturePlan::Illisible, chemin, Anglais));
    EXPECT_NE(TexteLecturePlan(LecturePlan::AppuisAbandonnes, chemin, Anglais),
              TexteLecturePlan(LecturePlan::Illisible, chemin, Anglais));
}

TEST(FichierPlan, SavedBesideTheProgramWithTheBackupsPlan)
{
    DossierTemporaire dossier;
    const std::string tir = dossier.Chemin("feu.tir");
    // The plan's name is the program's path with .plan appended.
    EXPECT_EQ(NomFichierPlan(tir), dossier.Chemin("feu.tir.plan"));
    CQ52 p;
    Programme(p);
    PlanSpectacle plan;

    // A plan with nothing but defaults is not written.
    EXPECT_TRUE(EcritPlan(tir, plan, p));
    EXPECT_FALSE(std::filesystem::exists(NomFichierPlan(tir)));
    EXPECT_EQ(LitPlan(tir, p, plan), LecturePlan::Absent);

    const PlanSpectacle premier = PlanRempli(p);
    EXPECT_TRUE(EcritPlan(tir, premier, p));
    const std::string premierTexte = Lit(NomFichierPlan(tir));
    PlanSpectacle lu;
    EXPECT_EQ(LitPlan(tir, p, lu), LecturePlan::Lu);
    EXPECT_EQ(lu, premier);

    // Saved again: the previous plan is the backup program's plan.
    PlanSpectacle second = premier;
    ASSERT_EQ(second.SetTempsAppui(p, 2, 20.0), Succes);
    EXPECT_TRUE(EcritPlan(tir, second, p));
    // The backup plan's name is the program's backup name, feu.Bak, plus .plan.
    EXPECT_EQ(Lit(dossier.Chemin("feu.Bak.plan")), premierTexte);
    EXPECT_EQ(LitPlan(tir, p, lu), LecturePlan::Lu);
    EXPECT_EQ(lu, second);

    // Back to defaults: the stale plan goes with the backup, so that it is
    // not read again.
    EXPECT_TRUE(EcritPlan(tir, PlanSpectacle{}, p));
    // The plan file is gone and its last content is reached through the backup program's path.
    EXPECT_FALSE(std::filesystem::exists(NomFichierPlan(tir)));
    EXPECT_EQ(LitPlan(dossier.Chemin("feu.Bak"), p, lu), LecturePlan::Lu);
    EXPECT_EQ(lu, second);
}

TEST(FichierPlan, AFileKeptAsideIsNotOverwrittenUntilThePlanChanges)
{
    DossierTemporaire dossier;
    const std::string tir = dossier.Chemin("feu.tir");
    CQ52 p;
    Programme(p);
    // Two kinds of kept file: a valid plan whose presses do not fit the other program, and text
    // that is not JSON.
    for (const std::string& ancien : std::vector<std::string>{TextePlan(PlanRempli(p), p), "{ pas du JSON"}) {
        Ecrit(NomFichierPlan(tir), ancien);
        CQ52 autre; // another program: the presses do not fit
        Programme(autre);
        // Shot 1 becomes manual, so the manual list differs from the one written.
        ASSERT_EQ(autre.SetTypeTir(1, true, false), Succes);
        PlanSpectacle plan;
        EXPECT_NE(LitPlan(tir, autre, plan), LecturePlan::Lu);
        EXPECT_TRUE(plan.FichierAGarder);
        plan.Vue.Defilement = 3.0; // the view alone changes nothing
        // The save reports success but writes nothing and makes no backup, as only the view
        // changed.
        EXPECT_TRUE(EcritPlan(tir, plan, autre));
        EXPECT_EQ(Lit(NomFichierPlan(tir)), ancien);
        EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("feu.Bak.plan")));
        // Saved under another name, the plan is written there.
        const std::string copie = dossier.Chemin("copie.tir");
        EXPECT_TRUE(EcritPlan(copie, plan, autre));
        EXPECT_TRUE(std::filesystem::exists(NomFichierPlan(copie)));
        // A change of the plan releases it.
        ASSERT_EQ(plan.SetTempsAppui(autre, 1, 5.0), Succes);
        EXPECT_TRUE(EcritPlan(tir, plan, autre));
        // The kept file becomes the backup plan and the new plan takes its place.
        EXPECT_EQ(Lit(dossier.Chemin("feu.Bak.plan")), ancien);
        PlanSpectacle relu;
        EXPECT_EQ(LitPlan(tir, autre, relu), LecturePlan::Lu);
        EXPECT_EQ(relu, plan);
        // Removed so the next round again starts with no backup plan and no copy.
        std::filesystem::remove(dossier.Chemin("feu.Bak.plan"));
        std::filesystem::remove(NomFichierPlan(copie));
    }
}

TEST(FichierPlan, AnInterruptedSaveLeavesThePreviousPlan)
{
    DossierTemporaire dossier;
    const std::string tir = dossier.Chemin("feu.tir");
    CQ52 p;
    Programme(p);
    const PlanSpectacle premier = PlanRempli(p);
    ASSERT_TRUE(EcritPlan(tir, premier, p));
    PlanSpectacle second = premier;
    ASSERT_EQ(second.SetTempsAppui(p, 4, 50.0), Succes);
    // Stopped at the temporary file, the backup or the replacement, the save fails and the first
    // plan still reads back whole.
    for (EtapeEcriture arret : {EtapeEcriture::Temporaire, EtapeEcriture::Sauvegarde, EtapeEcriture::Remplacement}) {
        EXPECT_FALSE(EcritPlan(tir, second, p, [arret](EtapeEcriture e) { return e != arret; }));
        PlanSpectacle lu;
        EXPECT_EQ(LitPlan(tir, p, lu), LecturePlan::Lu);
        EXPECT_EQ(lu, premier);
    }
}

TEST(FichierPlan, TheProgramFileIgnoresThePlan)
{
    // The same show with and without a filled plan must write identical program text in both
    // separators, so the plan lives only in its own file.
    Spectacle sans;
    Programme(sans.Programme);
    sans.Titre = "Feu";
    Spectacle avec(sans);
    avec.Plan = PlanRempli(avec.Programme);
    for (char separateur : {',', '.'})
        EXPECT_EQ(ContenuProgramme(avec, separateur), ContenuProgramme(sans, separateur));
}
