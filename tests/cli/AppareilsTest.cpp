// zentora-cli password, satellite and list against zentora-sim through the
// real port, each checked in the simulator's dumped memory.
#include "support/DossierTemporaire.h"
#include "support/Simulateur.h"

#include "files/EcrivainProgramme.h"
#include "model/FeuArtifice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;

// code stays -1 until a run sets it.
struct Resultat {
    int code = -1;
    std::string sortie, erreurs;
};

// One temporary folder is created on the first call and kept for the whole test binary. That is
// why each test removes its own files.
std::string Temporaire(const std::string& nom)
{
    static const ZentTest::DossierTemporaire dossier("zentora-appareils");
    return dossier.Chemin(nom);
}

// The whole file read as bytes. A file that cannot be opened gives an empty string.
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The output files are removed after they are read, so no run sees an earlier run's text.
Resultat Cli(const std::string& arguments)
{
    const std::string sortie = Temporaire("-stdout"), erreurs = Temporaire("-stderr");
    const int etat = std::system((ZENTORA_CLI " " + arguments + " >" + sortie + " 2>" + erreurs).c_str());
    Resultat r{WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, Lit(sortie), Lit(erreurs)};
    std::remove(sortie.c_str());
    std::remove(erreurs.c_str());
    return r;
}

// The search starts two characters before the end to skip the text's final newline. The last line
// is returned with that newline, or the whole text when it has only one line.
std::string DerniereLigne(const std::string& texte)
{
    const auto fin = texte.rfind('\n', texte.size() - 2);
    return texte.substr(fin == std::string::npos ? 0 : fin + 1);
}

// A little-endian 16-bit word at a and a + 1: bytes 0x2A, 0x00 give 42.
int Mot(const std::vector<std::uint8_t>& m, std::size_t a) { return m[a] | m[a + 1] << 8; }
constexpr std::size_t Configuration = 0x3000; // the console dumps its program memory first

TEST(Verbes, PasswordReachesTheConsolesWord)
{
    // The console starts with password 1111.
    ZentTest::Simulateur sim({"console", "--password", "1111"});
    // The code "0042" must land as the word 42.
    const Resultat r = Cli("password --port " + sim.CheminEsclave() + " 0042");
    EXPECT_EQ(r.code, 0) << r.erreurs;
    // A code that is not all digits gives exit code 1. The code may also come before --port.
    EXPECT_EQ(Cli("password 12a4 --port " + sim.CheminEsclave()).code, 1);
    // Without a code the exit code is 64.
    EXPECT_EQ(Cli("password --port " + sim.CheminEsclave()).code, 64);
    const auto m = sim.Memoires();
    // ASSERT on the size so Mot below reads within the dump.
    ASSERT_GT(m.size(), Configuration + 4);
    EXPECT_EQ(Mot(m, Configuration + 2), 42);

    // A console that never answers: after --timeout 2 the exit code is 3, and the last stderr line
    // is the JSON outcome.
    ZentTest::Simulateur muet({"console", "--silent"});
    const Resultat s = Cli("password 1234 --timeout 2 --lang en --port " + muet.CheminEsclave());
    EXPECT_EQ(s.code, 3);
    EXPECT_EQ(DerniereLigne(s.erreurs), "{\"error\":100002,\"step\":0,\"outcome\":\"no_connection\"}\n");
}

bool Contient(const std::string& texte, const std::string& partie) { return texte.find(partie) != std::string::npos; }

// The console held 1234 and is given 5678: the simulator's faults cut or
// spoil the write of the word at 0x0002, read back after it.
TEST(Verbes, PasswordReadBackAgainstFaults)
{
    struct Cas {
        std::vector<std::string> panne;
        int sortie;
        int mot;
        const char* dit; // in the log or a box; empty: none of the texts below
    };
    // --lose-write 2 targets the password word at 0x0002, the same address that Mot reads.
    const Cas cas[] = {
        {{"--hangup-after", "10"}, 3, 1234, ""},  // in the speed change, before any write
        {{"--hangup-after", "20"}, 3, 1070, "The console's password may now be neither the old nor the new one."},
        {{"--lose-write", "2:2"}, 0, 5678, ""},   // written again
        {{"--lose-write", "2"}, 3, 5842, "Password unknown: write it again"},
        {{"--hangup-after", "27"}, 0, 5678, "The password was written but could not be confirmed"},
    };
    for (const Cas& c : cas) {
        // Every fault here has exactly two words, so both indexes exist.
        SCOPED_TRACE(c.panne[0] + " " + c.panne[1]);
        std::vector<std::string> arguments = {"console", "--password", "1234"};
        arguments.insert(arguments.end(), c.panne.begin(), c.panne.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = Cli("password 5678 --lang en --timeout 5 --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, c.sortie) << r.erreurs;
        EXPECT_EQ(Mot(sim.Memoires(), Configuration + 2), c.mot);
        // With an empty dit, the log must not mention the words of the two other outcomes.
        if (*c.dit)
            EXPECT_TRUE(Contient(r.erreurs, c.dit)) << r.erreurs;
        else
            EXPECT_FALSE(Contient(r.erreurs, "neither") || Contient(r.erreurs, "confirmed")) << r.erreurs;
    }
}

// A show with satellite "Nord" (400000001): outputs on channels 0..59, output
// 3 free, output 59 on channel 599.
std::string ShowAvecSatelite()
{
    // The Nord show is written to a temporary file. Each caller removes that file when done.
    Spectacle s;
    s.Titre = "Nord";
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    nord.SetVoieSortie(3, -1);
    nord.AffecteVoieSortie(599, 59);
    const std::string chemin = Temporaire("-satellite.tir");
    EXPECT_TRUE(Fichier::EcritFichierProgramme(chemin, s, '.'));
    return chemin;
}

TEST(Verbes, SatelliteTableReachesTheModule)
{
    const std::string show = ShowAvecSatelite();
    {
        ZentTest::Simulateur sim({"satellite", "--serial", "400000001", "--version", "3.6"});
        const Resultat r = Cli("satellite " + show + " --name Nord --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, 0) << r.erreurs;
        const auto m = sim.Memoires();
        // The satellite dumps 256 bytes. The table holds 60 words from byte 135, so output 59 sits
        // at bytes 253 and 254.
        ASSERT_EQ(m.size(), 256u);
        for (std::size_t n = 0; n < 60; ++n) {
            // Each output holds its own number, except output 3 and output 59.
            const int attendu = n == 3 ? 610 : n == 59 ? 599 : static_cast<int>(n);
            EXPECT_EQ(Mot(m, 135 + 2 * n), attendu) << "output " << n;
        }
    }
    struct Cas {
        std::vector<std::string> sim;
        std::string options;
        const char* json;
        const char* message; // the outcome's own words, never a system error's
    };
    // An old software version, a refused programming step, and a serial number that does not match
    // the show's satellite. Each one must stop the run with exit code 3.
    const Cas cas[] = {
        {{"--version", "3.4"}, "", "{\"error\":2,\"step\":6,\"outcome\":\"version_refused\"}\n",
         "satellite software version refused"},
        {{"--refuse-programming"}, "", "{\"error\":7,\"step\":8,\"outcome\":\"programming_refused\"}\n", "Wrong unit type"},
        {{"--serial", "400000009"}, "", "{\"error\":14,\"step\":3,\"outcome\":\"serial_refused\"}\n",
         "serial number refused"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sim[0]);
        std::vector<std::string> arguments = {"satellite", "--serial", "400000001"};
        arguments.insert(arguments.end(), c.sim.begin(), c.sim.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = Cli("satellite " + show + " --name Nord --lang en --port " + sim.CheminEsclave() + c.options);
        EXPECT_EQ(r.code, 3) << r.erreurs;
        EXPECT_EQ(DerniereLigne(r.erreurs), c.json);
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_EQ(r.erreurs.find("system error"), std::string::npos) << r.erreurs;
        // Each refusal must end the run without the window's closing lines.
        EXPECT_EQ(r.erreurs.find("finished"), std::string::npos) << "no closing lines of the window: " << r.erreurs;
        EXPECT_EQ(Mot(sim.Memoires(), 135), 0) << "nothing written";
    }
    {
        // Both questions answered by --yes between two steps: the table is written.
        ZentTest::Simulateur sim({"satellite", "--serial", "400000009", "--version", "3.4"});
        const Resultat r = Cli("satellite " + show + " --name Nord --yes --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, 0) << r.erreurs;
        // Each of the two questions ends in '?' on stderr, and --yes answers both.
        EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '?'), 2) << r.erreurs;
        EXPECT_EQ(Mot(sim.Memoires(), 135 + 2 * 59), 599);
    }
    // A name that is not in the show fails with exit code 1, before the /dev/null port is ever
    // used.
    EXPECT_EQ(Cli("satellite " + show + " --name Sud --port /dev/null").code, 1);
    std::remove(show.c_str());
}

// The module takes 45 bytes up to programming mode, then 10 per output.
TEST(Verbes, SatelliteTableReadBackAgainstFaults)
{
    const std::string show = ShowAvecSatelite();
    const auto attendu = [](std::size_t n) { return n == 3 ? 610 : n == 59 ? 599 : static_cast<int>(n); };
    struct Cas {
        std::vector<std::string> panne;
        int sortie;
        std::size_t ecrites; // outputs 0..n-1 hold their channel, the others nothing ...
        int fausse;          // ... but this one, which holds neither
        const char* dit;
    };
    // 145 is the byte of output 5's word (135 + 2 × 5). A hang-up after 255 bytes leaves (255 -
    // 45) / 10 = 21 outputs written. 645 = 45 + 60 × 10 lets every output through but not the
    // confirmation.
    const Cas cas[] = {
        {{"--lose-write", "145:2"}, 0, 60, -1, "Output 5 is written again"},
        {{"--lose-write", "145"}, 3, 60, 5, "the satellite's channel table is now partly written: write it again"},
        {{"--hangup-after", "255"}, 3, 21, -1, "the satellite's channel table is now partly written: write it again"},
        {{"--hangup-after", "645"}, 0, 60, -1, "The channel table was written but could not be confirmed"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panne[0] + " " + c.panne[1]);
        std::vector<std::string> arguments = {"satellite", "--serial", "400000001"};
        arguments.insert(arguments.end(), c.panne.begin(), c.panne.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = Cli("satellite " + show + " --name Nord --lang en --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, c.sortie) << r.erreurs;
        EXPECT_TRUE(Contient(r.erreurs, c.dit)) << r.erreurs;
        const auto m = sim.Memoires();
        ASSERT_EQ(m.size(), 256u);
        for (std::size_t n = 0; n < 60; ++n) {
            const int mot = Mot(m, 135 + 2 * n);
            if (static_cast<int>(n) == c.fausse)
                EXPECT_NE(mot, attendu(n));
            else
                EXPECT_EQ(mot, n < c.ecrites ? attendu(n) : 0) << "output " << n;
        }
    }
    std::remove(show.c_str());
}

// Every device verb gives a silent device up the same way: after
// --timeout, the link's silence at the dialog's connection step.
TEST(Verbes, ASilentDeviceIsGivenUpAlike)
{
    const std::string show = ShowAvecSatelite(), fichier = Temporaire("-silence.txt");
    // The one serial number that list write sends.
    std::ofstream(fichier, std::ios::binary) << "400000001\n";
    const std::string json = "{\"error\":100002,\"step\":1,\"outcome\":\"no_connection\"}\n";
    // Three verbs checked against one silent device: each must give up with exit code 3 and the
    // same step-1 JSON.
    const std::pair<const char*, std::string> cas[] = {
        {"satellite", "satellite " + show + " --name Nord"},
        {"console", "list read"},
        {"console", "list write " + fichier},
    };
    for (const auto& [appareil, verbe] : cas) {
        SCOPED_TRACE(verbe);
        // The first word picks which device the simulator plays.
        ZentTest::Simulateur sim({appareil, "--silent"});
        const Resultat r = Cli(verbe + " --timeout 2 --lang en --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, 3) << r.erreurs;
        EXPECT_EQ(DerniereLigne(r.erreurs), json);
    }
    std::remove(show.c_str());
    std::remove(fichier.c_str());
}

TEST(Verbes, SearchListWrittenAndReadBack)
{
    const std::string fichier = Temporaire("-liste.csv"), relu = Temporaire("-relue.txt");
    // The list mixes the ';', ',' and newline separators, repeats 412345678, and includes
    // 500000000. The console starts with a list of its own.
    std::ofstream(fichier, std::ios::binary) << "412345678;400000002,412345678\n500000000\n";
    ZentTest::Simulateur sim({"console", "--list", "400000099"});
    const Resultat w = Cli("list write --port " + sim.CheminEsclave() + " " + fichier);
    EXPECT_EQ(w.code, 0) << w.erreurs;
    const Resultat r = Cli("list read --port " + sim.CheminEsclave());
    EXPECT_EQ(r.code, 0) << r.erreurs;
    // The read-back holds two numbers: the repeat and 500000000 are absent. Numbers are printed
    // with 10 digits and CRLF.
    EXPECT_EQ(r.sortie, "0412345678\r\n0400000002\r\n");
    // -o writes the same bytes to a file instead of stdout.
    EXPECT_EQ(Cli("list read -o " + relu + " --port " + sim.CheminEsclave()).code, 0);
    EXPECT_EQ(Lit(relu), "0412345678\r\n0400000002\r\n");
    // An empty list travels as 400000000 and reads back empty.
    std::ofstream(fichier, std::ios::binary) << "";
    EXPECT_EQ(Cli("list write --port " + sim.CheminEsclave() + " " + fichier).code, 0);
    EXPECT_EQ(Cli("list read --port " + sim.CheminEsclave()).sortie, "");
    const auto m = sim.Memoires();
    // The count byte at 0x2804 and, after it, the little-endian 32-bit number.
    EXPECT_EQ(m[0x2804], 1);
    EXPECT_EQ(m[0x2805] | m[0x2806] << 8 | m[0x2807] << 16 | static_cast<std::uint32_t>(m[0x2808]) << 24, 400000000u);
    // A list file that cannot be read gives exit code 2, before the port is used.
    EXPECT_EQ(Cli("list write --port /dev/null /nonexistent/list.txt").code, 2);
    // An unknown subverb gives exit code 64.
    EXPECT_EQ(Cli("list erase --port /dev/null").code, 64);
    std::remove(fichier.c_str());
    std::remove(relu.c_str());
}

// Reads that do not give the console's whole list show nothing of it, or
// say what they left out; a write cut after the count was zeroed says so.
TEST(Verbes, SearchListCutOrPartial)
{
    std::string septante, centUn;
    // Builds 400000100 to 400000200, comma-joined: the first 70 go to septante, the other 31 to
    // centUn.
    for (int i = 0; i < 101; ++i)
        (i < 70 ? septante : centUn) += std::to_string(400000100 + i) + ",";
    // centUn gets septante before the trailing commas are dropped, so the comma between the two
    // parts stays.
    centUn = septante + centUn;
    septante.pop_back();
    centUn.pop_back();
    struct Cas {
        std::vector<std::string> sim;
        int sortie;
        const char* liste; // printed
        const char* dit;
    };
    // A read cut at block 3 keeps nothing. 101 numbers go over the limit of 100. In the last case
    // 400000001 repeats and 500000000 is left out: 2 of 4, with exit code 0.
    const Cas cas[] = {
        {{"--list", septante, "--hangup-at-block", "3"}, 3, "", "The console's list was not read whole: nothing of it is kept."},
        {{"--list", centUn}, 3, "", "The console reports more than 100 serial numbers"},
        {{"--list", "400000001,500000000,400000001,400000002"}, 0, "0400000001\r\n0400000002\r\n",
         "2 number(s) of the console's list were left out"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.dit);
        std::vector<std::string> arguments = {"console"};
        arguments.insert(arguments.end(), c.sim.begin(), c.sim.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = Cli("list read --lang en --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, c.sortie) << r.erreurs;
        EXPECT_EQ(r.sortie, c.liste);
        EXPECT_TRUE(Contient(r.erreurs, c.dit)) << r.erreurs;
    }
    const std::string fichier = Temporaire("-septante.txt");
    std::ofstream(fichier, std::ios::binary) << septante;
    // The write of the 70 numbers is cut at block 3.
    ZentTest::Simulateur sim({"console", "--list", "400000099", "--hangup-at-block", "3"});
    const Resultat w = Cli("list write --lang en --port " + sim.CheminEsclave() + " " + fichier);
    EXPECT_EQ(w.code, 3) << w.erreurs;
    EXPECT_TRUE(Contient(w.erreurs, "The console's search list is now empty: write it again.")) << w.erreurs;
    // The count byte is already 0 after the cut, which is what the "now empty" message says.
    EXPECT_EQ(sim.Memoires()[0x2804], 0);
    std::remove(fichier.c_str());
}

} // namespace
