// zentora-cli upload against zentora-sim through the real port: the slot
// the simulator dumps, the bytes on the wire, and each injected fault.
#include "support/DossierTemporaire.h"
#include "support/ImageEmplacement.h"
#include "support/Simulateur.h"
#include "support/Transcription.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <spawn.h>
#include <sys/wait.h>
#include <iomanip>
#include <sstream>

namespace {

using namespace Zent;
using ZentTest::BaseEmplacement;
using ZentTest::Emplacement;
using ZentTest::ImageAttendue;

const std::string Exemple = std::string(ZENTORA_SOURCES) + "/examples/feu-du-port.tir";

// code stays -1 when the process didn't exit normally, and erreurs holds all of stderr, where the
// log and the final JSON line go.
struct Resultat {
    int code = -1;
    std::string erreurs;
};

std::string Temporaire(const char* nom)
{
    static const ZentTest::DossierTemporaire dossier("zentora-upload");
    return dossier.Chemin(nom);
}

// environnement is put before the command as shell assignments, such as "ZENTORA_TRACE=<path>"; an
// empty one leaves only a harmless leading space. stdout is dropped and stderr is read back from a
// file that is then removed.
Resultat LanceCli(const std::string& arguments, const std::string& environnement = {})
{
    const std::string fichier = Temporaire("-stderr");
    const int etat = std::system((environnement + " " ZENTORA_CLI " upload " + arguments + " 2>" + fichier + " >/dev/null").c_str());
    std::ifstream f(fichier);
    Resultat r{WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, std::string(std::istreambuf_iterator<char>(f), {})};
    std::remove(fichier.c_str());
    return r;
}

TEST(Upload, TheSampleShowLandsByteForByteWithTheSameBytesOnTheWire)
{
    const std::string trace = Temporaire("-trace");
    std::remove(trace.c_str());
    // Slot 1 is preloaded as "Ancien" so that the upload to slot 2 can be shown to leave it alone.
    ZentTest::Simulateur sim({"console", "--serial", "1234", "--slot", "1=Ancien"});
    const Resultat r = LanceCli(Exemple + " --slot 2 --port " + sim.CheminEsclave(), "ZENTORA_TRACE=" + trace);
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.erreurs.find("Transmission réussie"), std::string::npos) << r.erreurs;
    // The log without the window's instructions, in the chosen language only.
    for (const char* absent : {"Connectez", "Appuyez sur", "Valider", "CHOIX DE LA MEMOIRE", "Connect the", "Transfer", "&"})
        EXPECT_EQ(r.erreurs.find(absent), std::string::npos) << absent << " in " << r.erreurs;
    const auto memoires = sim.Memoires();
    // The dumped slot 2 must equal, byte for byte, the image expected from the sample file.
    EXPECT_EQ(Emplacement(memoires, 2), ImageAttendue(Exemple));
    EXPECT_EQ(memoires[BaseEmplacement(1) + 3], 'A') << "the other slots untouched";

    bool ecrite = false;
    const std::string ecart =
        ZentTest::CompareTranscription(trace, std::string(ZENTORA_SOURCES) + "/tests/cli/upload.transcript", ecrite);
    std::remove(trace.c_str());
    if (ecrite)
        GTEST_SKIP() << "transcript written to tests/cli/upload.transcript";
    EXPECT_EQ(ecart, "");
}

// Every fault ends with its error and its step; the slot's marker is never
// set: as it was before the upload's first write, cleared after.
TEST(Upload, FaultsEndWithTheirErrorAndNothingMarkedProgrammed)
{
    // Each case gives the simulator's fault flags, its serial number, extra CLI options, the exit
    // code, the exact last line of stderr and the byte expected at the start of slot 3 afterwards.
    struct Cas {
        const char* nom;
        std::vector<std::string> sim;
        const char* serie;
        std::string options;
        int sortie;
        const char* json;
        std::uint8_t marque;
    };
    // Faults found before the first write leave the marker at 1 and slot_state "unchanged". Those
    // after the clearing leave 0 and "empty". The corrupted page is rewritten, so its case
    // succeeds.
    const Cas cas[] = {
        {"silent", {"--silent"}, "1234", "--timeout 3", 3, "{\"error\":100002,\"step\":1,\"outcome\":\"no_connection\"}", 1},
        {"refusing", {"--refuse"}, "1234", "--timeout 3", 3, "{\"error\":100020,\"step\":1,\"outcome\":\"no_connection\"}", 1},
        {"wrong type", {"--type", "Q31"}, "1234", "", 3, "{\"error\":7,\"step\":2,\"outcome\":\"wrong_device\",\"slot_state\":\"unchanged\"}", 1},
        {"serial number refused (no --yes)", {}, "99", "", 3, "{\"error\":9,\"step\":3,\"outcome\":\"serial_refused\",\"slot_state\":\"unchanged\"}", 1},
        // Acknowledgements: the speed, the clearing, the name, the backup channels.
        {"dropped acknowledgement (the backup channels)", {"--drop-ack", "4"}, "1234", "", 3,
         "{\"error\":8,\"step\":11,\"outcome\":\"transfer_error\",\"slot_state\":\"empty\"}", 0},
        {"hang-up", {"--hangup-after", "2500"}, "1234", "", 3,
         "{\"error\":8,\"step\":13,\"outcome\":\"transfer_error\",\"slot_state\":\"empty\"}", 0},
        {"one corrupted page, rewritten", {"--corrupt-page", "45"}, "1234", "", 0, "", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Every case starts from a console with slot 3 preloaded as "Garde", and the case's own
        // fault flags are appended after the common ones.
        std::vector<std::string> arguments = {"console", "--serial", c.serie, "--slot", "3=Garde"};
        arguments.insert(arguments.end(), c.sim.begin(), c.sim.end());
        ZentTest::Simulateur sim(arguments);
        const Resultat r = LanceCli(Exemple + " --port " + sim.CheminEsclave() + " --slot 3 " + c.options);
        EXPECT_EQ(r.code, c.sortie) << r.erreurs;
        const auto memoires = sim.Memoires();
        // A success has no JSON line to check; the slot must then hold the full expected image.
        if (c.sortie == 0) {
            EXPECT_EQ(Emplacement(memoires, 3), ImageAttendue(Exemple));
            continue;
        }
        // The search for '\n' starts at size() - 2, which skips the final newline and finds the
        // one before the last line. For example, "log\n{…}\n" gives fin = 3 and "{…}\n". With a
        // single line fin is npos, and npos + 1 wraps to 0, the whole text.
        const auto fin = r.erreurs.rfind('\n', r.erreurs.size() - 2);
        EXPECT_EQ(r.erreurs.substr(fin + 1), std::string(c.json) + "\n");
        // This is an ASSERT so that indexing the marker below never reads past the dumped memory.
        ASSERT_GT(memoires.size(), BaseEmplacement(3));
        EXPECT_EQ(memoires[BaseEmplacement(3)], c.marque);
    }
}

TEST(Upload, UsageAndShowErrors)
{
    // The sample without its show name: a verification error.
    std::ifstream f(Exemple, std::ios::binary);
    std::string texte(std::istreambuf_iterator<char>(f), {});
    // Only the first occurrence of the title is cut; 11 is its length, so the file is otherwise
    // the sample. The upload must then refuse it with exit 1 before touching the port.
    texte.replace(texte.find("Feu du port"), 11, "");
    const std::string sansNom = Temporaire("-sans-nom.tir");
    std::ofstream(sansNom, std::ios::binary) << texte;
    // Codes: 1 for a show that fails verification, 64 for usage (no --port, slot 4, a timeout of
    // 0), 2 for a show that can't be read, 3 for a port that can't be opened. The options may come
    // before the show's path.
    const std::pair<std::string, int> cas[] = {
        {sansNom + " --port /dev/null --slot 1", 1},
        {Exemple + " --slot 2", 64},
        {Exemple + " --port /dev/null --slot 4", 64},
        {Exemple + " --port /dev/null --slot 1 --timeout 0", 64},
        {"/nonexistent/show.tir --port /dev/null --slot 1", 2},
        {"--port /nonexistent/tty --slot 1 " + Exemple, 3},
    };
    for (const auto& [arguments, sortie] : cas)
        EXPECT_EQ(LanceCli(arguments).code, sortie) << arguments;
    std::remove(sansNom.c_str());
    // A port that cannot be opened is a system error: its number and its text.
    const Resultat r = LanceCli("--port /nonexistent/tty --slot 1 --lang en " + Exemple);
    // The port error carries errno 2, whose standard text is "No such file or directory", both in
    // the readable message and as "errno" in the JSON line.
    EXPECT_NE(r.erreurs.find("system error: No such file or directory"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("{\"error\":2,\"step\":1,\"outcome\":\"port_error\",\"slot_state\":\"unchanged\",\"errno\":2}\n"), std::string::npos)
        << r.erreurs;
}

// Ctrl-C or SIGTERM during an upload: the verb ends as Cancel does (the
// console disconnected and answering a new connection at once), exit 130 or
// 143 with the outcome; a second Ctrl-C ends at once and says so.
TEST(Upload, ASignalStopsLikeCancel)
{
    struct Cas {
        std::vector<int> signaux;
        int sortie;
        const char* dit; // on stderr
    };
    const Cas cas[] = {
        {{SIGINT}, 130, "\"outcome\":\"interrupted\""},
        {{SIGTERM}, 143, "\"outcome\":\"interrupted\""},
        {{SIGINT, SIGINT}, 130, "may still be connected"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sortie);
        // Every case uses a fresh paced console. Its pseudo-terminal is used again after the
        // signal for the probe below.
        ZentTest::Simulateur sim({"console", "--serial", "1234", "--pace"});
        const std::string erreurs = Temporaire("-signal-stderr");
        // posix_spawn is used instead of system so the test holds the CLI's pid to signal and wait
        // for. stderr goes to a file read while the upload runs, and stdout to /dev/null.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> arguments = {ZENTORA_CLI, "upload", Exemple, "--slot", "2", "--lang", "en", "--port",
                                              sim.CheminEsclave()};
        std::vector<char*> argv;
        for (auto& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, ZENTORA_CLI, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        const auto lit = [&] {
            std::ifstream f(erreurs);
            return std::string(std::istreambuf_iterator<char>(f), {});
        };
        // Signalled once the shots are being written.
        for (int i = 0; i < 600 && lit().find("The new program will be") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int signal : c.signaux) {
            kill(pid, signal);
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // two signals, not one pending
        }
        int etat = 0;
        ASSERT_EQ(waitpid(pid, &etat, 0), pid);
        ASSERT_TRUE(WIFEXITED(etat));
        // 130 and 143 are 128 plus the numbers of SIGINT (2) and SIGTERM (15). Even the double
        // Ctrl-C must end by exit and not by being killed by the signal.
        EXPECT_EQ(WEXITSTATUS(etat), c.sortie);
        const std::string dit = lit();
        EXPECT_NE(dit.find(c.dit), std::string::npos) << dit;
        std::remove(erreurs.c_str());
        // After a second Ctrl-C the verb stops at once, so no JSON line or console state is
        // checked.
        if (c.signaux.size() > 1)
            continue;
        const auto fin = dit.rfind('\n', dit.size() - 2);
        // rfind(prefix, 0) == 0 tests that the last line starts with "{\"error\":" followed by the
        // same number as the exit code.
        EXPECT_EQ(dit.substr(fin + 1).rfind("{\"error\":" + std::to_string(c.sortie) + ",\"step\":", 0), 0u) << dit;
        // The console answers the next connection at once.
        const int sonde = std::system((std::string(ZENTORA_CLI) + " probe --port " + sim.CheminEsclave() +
                                       " >/dev/null 2>&1")
                                          .c_str());
        EXPECT_TRUE(WIFEXITED(sonde) && WEXITSTATUS(sonde) == 0);
    }
}

} // namespace
