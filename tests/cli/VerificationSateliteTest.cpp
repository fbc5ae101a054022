// verify --satellite against zentora-sim through the real port: the module's
// table written by zentora-cli satellite, then read and compared, and the
// module's memory as dumped proves nothing was written.
#include "support/DossierTemporaire.h"
#include "support/Simulateur.h"

#include "files/EcrivainProgramme.h"
#include "model/FeuArtifice.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Zent;

// code stays -1 when the process didn't exit normally; sortie and erreurs hold all of stdout and
// stderr.
struct Resultat {
    int code = -1;
    std::string sortie, erreurs;
};

// A single directory, made on first use, serves every test here. Lance writes "stdout" and
// "stderr" in it on each call, so each result must be read before the next command runs.
const ZentTest::DossierTemporaire& Dossier()
{
    static const ZentTest::DossierTemporaire dossier("zentora-verif-satelite");
    return dossier;
}

// This reads in binary so the 256-byte memory dump comes back unchanged; a missing file gives an
// empty string.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

Resultat Lance(const std::string& commande)
{
    const std::string sortie = Dossier().Chemin("stdout"), erreurs = Dossier().Chemin("stderr");
    const int etat = std::system((commande + " >" + sortie + " 2>" + erreurs).c_str());
    return {WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, Lit(sortie), Lit(erreurs)};
}

// The command is the one given by ZENTORA_VERIFIE, followed by the arguments.
Resultat Verifie(const std::string& arguments) { return Lance(std::string(ZENTORA_VERIFIE) + " " + arguments); }

std::string DerniereLigne(const std::string& texte)
{
    // The search for '\n' starts at size() - 2 to skip the trailing newline. For example, "a\nb\n"
    // gives fin = 1 and "b\n". When there is no earlier newline the whole text is returned.
    const auto fin = texte.rfind('\n', texte.size() - 2);
    return texte.substr(fin == std::string::npos ? 0 : fin + 1);
}

// "Nord" (400000001): outputs on channels 0..59, output 3 free, output 59
// on 599; `variante` moves channel 40 to output 3 (output 40 left free)
// and output 37 to 126.
std::string Show(const std::string& nom, bool variante)
{
    Spectacle s;
    s.Titre = "Nord";
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    nord.SetVoieSortie(3, -1);
    nord.AffecteVoieSortie(599, 59);
    if (variante) {
        nord.AffecteVoieSortie(40, 3);
        nord.AffecteVoieSortie(126, 37);
    }
    // The show is written with '.' instead of the ',' the other tests pass, and it goes to a path
    // fixed by nom, so a second call with the same name overwrites it.
    const std::string chemin = Dossier().Chemin(nom);
    EXPECT_TRUE(Fichier::EcritFichierProgramme(chemin, s, '.'));
    return chemin;
}

// The module's memory once the editor wrote the show's table into it.
std::string MemoireEcrite(const std::string& show)
{
    // A blank satellite with the show's serial number receives the table written by the CLI's
    // satellite verb. Its dump becomes the starting memory that each verification below loads.
    ZentTest::Simulateur sim({"satellite", "--serial", "400000001"});
    const Resultat r = Lance(std::string(ZENTORA_CLI) + " satellite " + show + " --name Nord --port " + sim.CheminEsclave());
    EXPECT_EQ(r.code, 0) << r.erreurs;
    const auto m = sim.Memoires();
    const std::string chemin = Dossier().Chemin("ecrite.bin");
    // The file ecrite.bin is rewritten on every call, and the simulator started afterwards loads
    // it by path.
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
    return chemin;
}

TEST(VerbeVerifieSatelite, TheTableReadThroughThePortAgainstTheShow)
{
    const std::string show = Show("nord.tir", false), autre = Show("nord-autre.tir", true);
    const std::string memoire = MemoireEcrite(show);
    const std::string ecrite = Lit(memoire);
    // Every comparison below expects 256 bytes, so a dump of any other size stops the test here.
    ASSERT_EQ(ecrite.size(), 256u);
    struct Cas {
        const char* nom;
        std::vector<std::string> sim;
        std::string arguments;
        int sortie;
        std::string stdout_; // whole
        std::string json;    // the last line of stderr, when the device failed
    };
    // The exit codes are 0 when the table agrees, 1 when it differs and 3 when the device fails.
    // The differences come sorted by output, and JSON gives null for a free side. With
    // --corrupt-read the simulator spoils a read; a single spoiled read is read again, while reads
    // that never agree end as a transfer error at step 5.
    const Cas cas[] = {
        {"the same show", {}, show, 0, "", ""},
        {"the same show, as JSON", {}, show + " --json", 0,
         "{\"verdict\":\"same\",\"satellite\":\"Nord\",\"differences\":[]}\n", ""},
        {"another show", {}, autre + " --lang en", 1,
         "output 3: free in the satellite, channel 40 in the show\n"
         "output 37: channel 37 in the satellite, 126 in the show\n"
         "output 40: channel 40 in the satellite, free in the show\n",
         ""},
        {"another show, in French", {}, autre, 1,
         "sortie 3 : libre dans le satellite, voie 40 dans le programme\n"
         "sortie 37 : voie 37 dans le satellite, 126 dans le programme\n"
         "sortie 40 : voie 40 dans le satellite, libre dans le programme\n",
         ""},
        {"another show, as JSON", {}, autre + " --json", 1,
         "{\"verdict\":\"differs\",\"satellite\":\"Nord\",\"differences\":["
         "{\"kind\":\"free_in_satellite\",\"output\":3,\"satellite\":null,\"show\":40},"
         "{\"kind\":\"channel\",\"output\":37,\"satellite\":37,\"show\":126},"
         "{\"kind\":\"free_in_show\",\"output\":40,\"satellite\":40,\"show\":null}]}\n",
         ""},
        {"one read spoiled, read again", {"--corrupt-read", "209"}, show, 0, "", ""},
        {"another serial number without --yes", {"--serial", "400000009"}, show, 3, "",
         "{\"error\":14,\"step\":3,\"outcome\":\"serial_refused\"}\n"},
        {"another serial number with --yes", {"--serial", "400000009"}, show + " --yes", 0, "", ""},
        {"reads that never agree", {"--corrupt-read", "209:5"}, show, 3, "",
         "{\"error\":8,\"step\":5,\"outcome\":\"transfer_error\"}\n"},
        {"a hang-up in the reads", {"--hangup-after", "300"}, show, 3, "",
         "{\"error\":8,\"step\":5,\"outcome\":\"transfer_error\"}\n"},
        {"a silent satellite", {"--silent"}, show + " --timeout 2", 3, "",
         "{\"error\":100002,\"step\":1,\"outcome\":\"no_connection\"}\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each simulator loads the written memory. The cases that add --serial 400000009 expect a
        // serial refusal, so the simulator uses the later value.
        std::vector<std::string> arguments = {"satellite", "--load", memoire, "--serial", "400000001"};
        arguments.insert(arguments.end(), c.sim.begin(), c.sim.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = Verifie(c.arguments + " --satellite Nord --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, c.sortie) << r.erreurs;
        EXPECT_EQ(r.sortie, c.stdout_);
        if (!c.json.empty()) {
            EXPECT_EQ(DerniereLigne(r.erreurs), c.json) << r.erreurs;
        }
        auto m = sim.Memoires();
        ASSERT_EQ(m.size(), 256u);
        // The serial number the simulator was given apart, the memory is the one loaded.
        std::copy(ecrite.begin() + 120, ecrite.begin() + 124, m.begin() + 120);
        EXPECT_EQ(std::string(m.begin(), m.end()), ecrite) << "nothing written";
    }
}

// A write cut at output 21 leaves outputs 0..20 as the new show asks and the
// others as they were: output 3 is written, 37 and 40 are not.
TEST(VerbeVerifieSatelite, AWriteCutHalfWayIsFound)
{
    const std::string show = Show("nord.tir", false), autre = Show("nord-autre.tir", true);
    const std::string memoire = MemoireEcrite(show);
    std::vector<std::uint8_t> coupee;
    {
        ZentTest::Simulateur sim({"satellite", "--load", memoire, "--serial", "400000001", "--hangup-after", "255"});
        const Resultat r = Lance(std::string(ZENTORA_CLI) + " satellite " + autre + " --name Nord --lang en --port " +
                                 sim.CheminEsclave());
        // The hang-up makes the satellite verb fail with a device error, exit 3, leaving the table
        // half written.
        EXPECT_EQ(r.code, 3) << r.erreurs;
        coupee = sim.Memoires();
    }
    const std::string chemin = Dossier().Chemin("coupee.bin");
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(coupee.data()), static_cast<std::streamsize>(coupee.size()));
    ZentTest::Simulateur sim({"satellite", "--load", chemin, "--serial", "400000001"});
    // Output 3 was written before the cut, so only outputs 37 and 40 differ; this gives exit 1 and
    // the count of 2 in the summary on stderr.
    const Resultat r = Verifie(autre + " --satellite Nord --lang en --port " + sim.CheminEsclave());
    EXPECT_EQ(r.code, 1) << r.erreurs;
    EXPECT_EQ(r.sortie, "output 37: channel 37 in the satellite, 126 in the show\n"
                        "output 40: channel 40 in the satellite, free in the show\n");
    EXPECT_NE(r.erreurs.find("The channel table of satellite Nord differs from the show: 2 output(s) differ."),
              std::string::npos)
        << r.erreurs;
}

TEST(VerbeVerifieSatelite, UsageAndUnknownSatellite)
{
    const std::string show = Show("nord.tir", false);
    // Usage errors exit 64: no --port, a timeout of 0, an unknown option.
    EXPECT_EQ(Verifie(show + " --satellite Nord").code, 64);
    // Without --satellite, verify checks the console: no console there is a device error.
    EXPECT_EQ(Verifie(show + " --port /dev/null").code, 3);
    EXPECT_EQ(Verifie(show + " --satellite Nord --port /dev/null --timeout 0").code, 64);
    EXPECT_EQ(Verifie(show + " --satellite Nord --port /dev/null --bogus").code, 64);
    // An unknown satellite gives exit 1 and one exact line, not a device error from /dev/null, so
    // the name is checked against the show before the port is used.
    const Resultat r = Verifie(show + " --satellite Sud --lang en --port /dev/null");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.erreurs, "No satellite Sud in this show.\n");
    EXPECT_EQ(Verifie(Dossier().Chemin("absent.tir") + " --satellite Nord --port /dev/null").code, 2);
}

} // namespace
