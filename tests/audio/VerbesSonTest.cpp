// render and cuetrack measured on the samples they write.
#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"
#include "model/FeuArtifice.h"

#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/SonsGeneres.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

using namespace Zent;
using ZentTest::DossierTemporaire;

namespace {

// Exit code of one CLI run and everything it wrote to stderr.
struct Resultat {
    int code;
    std::string erreurs;
};

// Runs the built CLI through the shell with stdout thrown away and stderr sent to a file in the
// test's folder, then reads that file back.
Resultat Cli(const DossierTemporaire& d, const std::string& arguments)
{
    const std::string erreurs = d.Chemin("stderr");
    // ZENTORA_CLI has to be a string literal: it is joined at compile time with the literal after
    // it.
    const int etat = std::system((ZENTORA_CLI " " + arguments + " >/dev/null 2>" + erreurs).c_str());
    std::ifstream f(erreurs);
    std::stringstream texte;
    texte << f.rdbuf();
    // A run ended by a signal has no exit status and gives -1.
    return {WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, texte.str()};
}

// Shots at 0 (manual), 1 (automatic), 10 (manual), 10.5 (automatic),
// 12.3 (manual pressed at 12, too close for a full countdown, firing 0.3 s
// after its press) and 20 (manual).
void EcritSpectacle(const std::string& chemin, const std::string& musique, double decalage)
{
    Spectacle s;
    ZentTest::Construit(s.Programme,
                        {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.0}, {3, false, 0.5}, {4, true, 0.3}, {5, true, 0.0}});
    ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 2, 10.0), Succes);
    ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 4, 12.0), Succes);
    ASSERT_EQ(s.Plan.SetTempsAppui(s.Programme, 5, 20.0), Succes);
    // Music is set only when a path is given. The offset passed with it says how far before show
    // time 0 the music starts.
    if (!musique.empty())
        s.Plan.SetMusique({musique, decalage, {}});
    // The programme and the plan are both written under the same path before the CLI reads them.
    ASSERT_TRUE(Fichier::EcritFichierProgramme(chemin, s, '.'));
    ASSERT_TRUE(Fichier::EcritPlan(chemin, s.Plan, s.Programme));
}

// Finds the onsets in one channel with a 0.3 threshold and compares each with its expected show
// time plus decale. decale moves show time to the WAV's own time, within 5 ms.
void AttendAttaques(const std::vector<float>& canal, int frequence, std::vector<double> attendues, double decale)
{
    const std::vector<double> t = ZentTest::Attaques(canal, frequence, 0.3f);
    ASSERT_EQ(t.size(), attendues.size());
    for (std::size_t i = 0; i < t.size(); ++i)
        EXPECT_NEAR(t[i], attendues[i] + decale, 0.005) << "tone " << i;
}

const std::vector<double> TempsTirs = {0.0, 1.0, 10.0, 10.5, 12.3, 20.0};
// Presses at 0, 10, 12 and 20: beeps 3, 2 and 1 s ahead, but before 12 only
// the one after the long beep of 10 has ended.
const std::vector<double> TempsBips = {-3, -2, -1, 0, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20};

} // namespace

TEST(VerbesSon, RenderClicksOnEveryShotOverTheMusic)
{
    struct Cas {
        const char* nom;
        int frequenceMusique; // 0: no music
        double decalage;
        double debut; // show time of the WAV's first frame
    };
    // With offset 2.5 the music starts 2.5 s before time 0, so the WAV starts at show time -2.5.
    // With offset -1.5 it starts at show time 1.5, and the WAV still starts at 0.
    const Cas cas[] = {{"clicks alone", 0, 0.0, 0.0},
                       {"music from before time 0", 44100, 2.5, -2.5},
                       {"48 kHz music starting after time 0", 48000, -1.5, 0.0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        if (c.frequenceMusique) {
            // A 25 s stereo sine at 220 Hz and 0.2 amplitude, below the 0.3 threshold
            // AttendAttaques uses.
            ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("m.flac"), ZentTest::SonFlac, c.frequenceMusique, 2,
                                           ZentTest::Sinus(220.0, 25.0, c.frequenceMusique, 2, 0.2f)));
        }
        // The music path is given relative to the show file here.
        EcritSpectacle(d.Chemin("feu.tir"), c.frequenceMusique ? "m.flac" : "", c.decalage);
        const Resultat r = Cli(d, "render " + d.Chemin("feu.tir") + " -o " + d.Chemin("r.wav"));
        ASSERT_EQ(r.code, 0) << r.erreurs;
        SF_INFO info;
        const std::vector<float> e = ZentTest::LitSon(d.Chemin("r.wav"), info);
        // The render is mono: the clicks and the music share one channel.
        ASSERT_EQ(info.channels, 1);
        // -debut moves show time to file time: with debut -2.5 the shot at 0 sits 2.5 s into the
        // file.
        AttendAttaques(e, info.samplerate, TempsTirs, -c.debut);
        if (c.frequenceMusique) {
            // The music lasts to its end: 25 s from its start.
            EXPECT_GE(static_cast<double>(info.frames) / info.samplerate, 25.0 - c.decalage - c.debut - 0.01);
        }
    }
}

TEST(VerbesSon, CuetrackCountsDownToEveryPress)
{
    struct Cas {
        const char* nom;
        int frequenceMusique; // 0: no music
        double decalage;
        bool separees;
    };
    // separees adds --music, which asks for the music on a second channel.
    const Cas cas[] = {{"cues alone", 0, 0.0, false},
                       {"music not asked for", 44100, 2.0, false},
                       {"music beside, offset", 44100, 2.0, true},
                       {"48 kHz music beside, negative offset", 48000, -4.0, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        // The music: clicks at music times 1, 6 and 15 s.
        const std::vector<double> clicsMusique = {1.0, 6.0, 15.0};
        if (c.frequenceMusique) {
            ASSERT_TRUE(ZentTest::EcritSon(d.Chemin("m.wav"), ZentTest::SonWav, c.frequenceMusique, 1,
                                           ZentTest::PisteDeClics(clicsMusique, 16.0, c.frequenceMusique, 0.8f)));
        }
        // The music path is absolute here.
        EcritSpectacle(d.Chemin("feu.tir"), c.frequenceMusique ? d.Chemin("m.wav") : "", c.decalage);
        const Resultat r =
            Cli(d, "cuetrack " + d.Chemin("feu.tir") + " -o " + d.Chemin("c.wav") + (c.separees ? " --music" : ""));
        ASSERT_EQ(r.code, 0) << r.erreurs;
        // The too-close press of shot 4 is reported on stderr even without --strict.
        EXPECT_NE(r.erreurs.find("n°004"), std::string::npos) << r.erreurs;
        SF_INFO info;
        const std::vector<float> e = ZentTest::LitSon(d.Chemin("c.wav"), info);
        // Without --music the track is mono and holds no music, even when the show has some.
        ASSERT_EQ(info.channels, c.separees ? 2 : 1);
        // The WAV starts 3 s before show time 0.
        AttendAttaques(ZentTest::Canal(e, info.channels, info.channels - 1), info.samplerate, TempsBips, 3.0);
        if (c.separees) {
            // Music time m plays at show time m - offset; what would come
            // before the track's start is cut.
            std::vector<double> attendues;
            // With offset 2 the music clicks land at show times -1, 4 and 13. With offset -4 they
            // land at 5, 10 and 19.
            for (const double m : clicsMusique)
                if (m - c.decalage >= -3.0)
                    attendues.push_back(m - c.decalage);
            AttendAttaques(ZentTest::Canal(e, 2, 0), info.samplerate, attendues, 3.0);
        }
    }
}

TEST(VerbesSon, StrictFailsOnPressesTooCloseAndErrorsAreReported)
{
    DossierTemporaire d;
    EcritSpectacle(d.Chemin("feu.tir"), "", 0.0);
    // --strict turns the too-close press into exit code 1.
    const Resultat strict = Cli(d, "cuetrack " + d.Chemin("feu.tir") + " -o " + d.Chemin("c.wav") + " --strict --lang en");
    EXPECT_EQ(strict.code, 1);
    EXPECT_NE(strict.erreurs.find("Shot n°004: press at 12 s"), std::string::npos) << strict.erreurs;
    // Shot 5 is pressed 8 s after shot 4, so it has its full countdown and is not reported.
    EXPECT_EQ(strict.erreurs.find("n°005"), std::string::npos) << strict.erreurs;
    EXPECT_TRUE(std::ifstream(d.Chemin("c.wav")).good()) << "the track is written all the same";

    // A music file that cannot be read: exit 2, its name in the message,
    // and no output file.
    EcritSpectacle(d.Chemin("autre.tir"), "absent.wav", 0.0);
    const Resultat sans = Cli(d, "render " + d.Chemin("autre.tir") + " -o " + d.Chemin("r.wav") + " --lang en");
    EXPECT_EQ(sans.code, 2);
    EXPECT_NE(sans.erreurs.find("absent.wav"), std::string::npos) << sans.erreurs;
    EXPECT_FALSE(std::ifstream(d.Chemin("r.wav")).good());
    // render without -o gives exit code 64.
    EXPECT_EQ(Cli(d, "render " + d.Chemin("feu.tir")).code, 64);
    // Writing the cue track over the show file itself is refused with 64.
    EXPECT_EQ(Cli(d, "cuetrack " + d.Chemin("feu.tir") + " -o " + d.Chemin("feu.tir")).code, 64);
    // beats on this show, which has no music, exits with 2.
    EXPECT_EQ(Cli(d, "beats " + d.Chemin("feu.tir") + " -o " + d.Chemin("b.json")).code, 2);
}
