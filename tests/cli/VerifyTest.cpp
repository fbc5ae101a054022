// zentora-cli verify and readback against zentora-sim through the real port:
// a console loaded with an upload of the sample, then changed byte by byte;
// every run is proved read-only by the simulator's count of write commands
// and its memories.
#include "support/DossierTemporaire.h"
#include "support/ImageEmplacement.h"
#include "support/Simulateur.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/wait.h>

namespace {

using ZentTest::BaseEmplacement;
using ZentTest::Emplacement;
using ZentTest::ImageAttendue;

// The sample show, found under the source tree whose path the build passes as ZENTORA_SOURCES;
// every upload, verify and readback here starts from it.
const std::string Exemple = std::string(ZENTORA_SOURCES) + "/examples/feu-du-port.tir";
// Simulator memories are cut to this many bytes before they are compared or reloaded, so only the
// first 0x3000 bytes count as program memory in these tests.
constexpr std::size_t TailleProgramme = 0x3000;
using Memoire = std::vector<std::uint8_t>;

// A function-local static: one temporary folder is created on the first call and shared by every
// test in the process. Files such as stdout, stderr and charge.bin are reused by name, so each run
// overwrites the last one's.
const ZentTest::DossierTemporaire& Dossier()
{
    static const ZentTest::DossierTemporaire dossier("zentora-verify");
    return dossier;
}

// code stays -1 when the process did not exit normally; sortie and erreurs hold the whole of
// stdout and stderr.
struct Resultat {
    int code = -1;
    std::string sortie, erreurs;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, which the
// readback test reads as "no file written".
std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Runs the CLI through the shell with std::system, sending stdout and stderr to the two shared
// files, then reads both back. The arguments are pasted in as they are, with no quoting.
Resultat LanceCli(const std::string& verbe, const std::string& arguments)
{
    const std::string sortie = Dossier().Chemin("stdout"), erreurs = Dossier().Chemin("stderr");
    const int etat =
        std::system((ZENTORA_CLI " " + verbe + " " + arguments + " >" + sortie + " 2>" + erreurs).c_str());
    // WIFEXITED is false when the child was killed by a signal; that case gets -1, so it can never
    // match an expected exit code.
    return {WIFEXITED(etat) ? WEXITSTATUS(etat) : -1, Lit(sortie), Lit(erreurs)};
}

// The program memory of a console after an upload of the sample into slot 2.
const Memoire& Charge()
{
    // The upload runs once per test process, and every later call returns the same memory. EXPECT
    // is used instead of ASSERT because an ASSERT cannot return from a lambda that returns a
    // value. A failed upload still yields a memory, so the assertions that follow fail instead.
    static const Memoire memoire = [] {
        ZentTest::Simulateur sim({"console", "--serial", "1234"});
        const Resultat r = LanceCli("upload", Exemple + " --slot 2 --port " + sim.CheminEsclave());
        EXPECT_EQ(r.code, 0) << r.erreurs;
        Memoire m = sim.Memoires();
        // Cuts the memory to program size, or pads it with zeros if the simulator returned less.
        m.resize(TailleProgramme);
        return m;
    }();
    return memoire;
}

// Writes the memory to a file named nom in the shared folder and returns its path. Each Console
// rewrites charge.bin before its simulator loads it.
std::string Fichier(const Memoire& m, const std::string& nom)
{
    const std::string chemin = Dossier().Chemin(nom);
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(m.data()), static_cast<long>(m.size()));
    return chemin;
}

// A simulated console started from these memories; after the run, the
// proof that nothing was written.
struct Console {
    // avant is declared before sim, so it is initialised first and holds the starting memory that
    // RienEcrit compares against.
    Memoire avant;
    ZentTest::Simulateur sim;
    // The lambda builds the simulator's arguments: the fixed console identity, --load of the
    // freshly written memory, then any extra options. For example, {"--serial", "99"} comes after
    // the first --serial 1234.
    Console(const Memoire& m, std::vector<std::string> options = {})
        : avant(m), sim([&] {
              std::vector<std::string> a{"console", "--serial", "1234", "--load", Fichier(m, "charge.bin")};
              a.insert(a.end(), options.begin(), options.end());
              return a;
          }())
    {
    }
    const std::string& Port() const { return sim.CheminEsclave(); }
    // Both checks are needed. A write of identical bytes leaves the memory unchanged but raises
    // the count of write commands, and the count alone would not show a change made some other
    // way.
    void RienEcrit()
    {
        Memoire apres = sim.Memoires();
        apres.resize(TailleProgramme);
        EXPECT_EQ(sim.CommandesEcriture(), 0);
        EXPECT_TRUE(apres == avant) << "the program memory changed";
    }
};

// A slot starts with 36 bytes: 3 of mark, 25 of name and 8 of backup channels. Each shot then
// takes 4 bytes. For example, Entree(2, 5) is BaseEmplacement(2) + 36 + 20 = BaseEmplacement(2) +
// 56.
std::size_t Entree(int emplacement, int tir) { return BaseEmplacement(emplacement) + 36 + 4 * static_cast<std::size_t>(tir); }

TEST(Verify, AnUploadedSlotIsTheShowInOneSlotAndInAllSlots)
{
    const Memoire& m = Charge();
    ASSERT_EQ(Emplacement(m, 2), ImageAttendue(Exemple));
    {
        Console c(m);
        const Resultat r = LanceCli("verify", Exemple + " --slot 2 --port " + c.Port());
        EXPECT_EQ(r.code, 0) << r.erreurs;
        // A loose check: the text output only has to mention the slot number somewhere.
        EXPECT_NE(r.sortie.find("2"), std::string::npos) << r.sortie;
        EXPECT_NE(r.erreurs.find("rien n'a été écrit"), std::string::npos) << r.erreurs;
        c.RienEcrit();
    }
    // Another program in slot 0: all slots name slot 2 alone.
    Memoire deux = m;
    // Copies slot 2's TailleEmplacement bytes over slot 0, so both slots start out identical.
    std::copy(m.begin() + static_cast<long>(BaseEmplacement(2)),
              m.begin() + static_cast<long>(BaseEmplacement(2) + ZentTest::TailleEmplacement),
              deux.begin() + static_cast<long>(BaseEmplacement(0)));
    // Byte +2 of an entry is the low byte of the channel. XOR 0x04 moves it by 4, so slot 0 now
    // differs from the show in one shot's channel only.
    deux[Entree(0, 3) + 2] ^= 0x04;
    Console c(deux);
    const Resultat r = LanceCli("verify", Exemple + " --json --port " + c.Port());
    EXPECT_EQ(r.code, 0) << r.erreurs;
    // With no --slot, every slot is compared. The verdict is still "same" and names slot 2 alone,
    // while slot 0's differences are listed but do not count against the show.
    EXPECT_NE(r.sortie.find("\"verdict\":\"same\",\"slots\":[2]"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("\"kind\":\"channel\""), std::string::npos) << "slot 0's difference is listed: " << r.sortie;
    c.RienEcrit();
}

// Every change made at once to one slot is each found, as its kind in the
// JSON and as its sentence in the text; an empty slot is said alone.
TEST(Verify, EachKindOfDifferenceIsFoundAndWorded)
{
    struct Changement {
        std::function<void(Memoire&)> change;
        const char* genre; // the JSON kind
        const char* phrase;
    };
    // The offset of slot 2's first byte. The name starts at base + 3 and the backup channels at
    // base + 28.
    const std::size_t base = BaseEmplacement(2);
    // Each change hits a different field, so all of them can be applied to one memory and each
    // must still be reported. Byte 0 of an entry is the low byte of the tenths of a second, and
    // bit 0x80 of byte 3 is the manual flag. base + 30 and base + 31 are the second two-byte
    // backup channel.
    const std::vector<Changement> ensemble = {
        {[](Memoire& m) { m[Entree(2, 5) + 2] += 1; }, "channel", "tir 5 : voie 6 dans la console, 5 dans le spectacle"},
        {[](Memoire& m) { m[Entree(2, 7)] += 3; }, "delay", "tir 7 : retard"},
        {[](Memoire& m) { m[Entree(2, 9) + 3] ^= 0x80; }, "type", "tir 9 :"},
        {[base](Memoire& m) { m[base + 28 + 2] = 17; m[base + 28 + 3] = 0; }, "backup_channel", "voie de secours F6 : 17 dans la console"},
        {[base](Memoire& m) { m[base + 3] = 'X'; }, "name", "nom de l'emplacement"},
        {[](Memoire& m) {
             // Clearing 0x40 takes the last-shot flag off shot 26. Shot 27 then becomes a last
             // shot with 10 tenths on channel 40, which gives the console one more shot than the
             // show.
             m[Entree(2, 26) + 3] &= static_cast<std::uint8_t>(~0x40);
             m[Entree(2, 27) + 0] = 10;
             m[Entree(2, 27) + 1] = 0;
             m[Entree(2, 27) + 2] = 40;
             m[Entree(2, 27) + 3] = 0x40;
         },
         "extra_shots", "1 tir de plus après le dernier tir"},
    };
    // Zeroing the three mark bytes makes the slot read as not programmed. It is a set of its own
    // because the test expects that message alone, and other changes would be hidden behind it.
    const std::vector<Changement> vide = {
        {[base](Memoire& m) { m[base] = m[base + 1] = m[base + 2] = 0; }, "not_programmed", "n'est pas programmé"},
    };
    // Each set starts from a fresh copy of the uploaded memory, so the changes of one set never
    // reach the other.
    for (const auto* changements : {&ensemble, &vide}) {
        Memoire m = Charge();
        for (const Changement& k : *changements)
            k.change(m);
        for (const bool json : {true, false}) {
            SCOPED_TRACE(json ? "--json" : "text");
            Console c(m);
            const Resultat r = LanceCli("verify", Exemple + " --slot 2 --port " + c.Port() + (json ? " --json" : ""));
            // Exit code 1 is the "differs" verdict, the same in JSON and text mode.
            EXPECT_EQ(r.code, 1) << r.erreurs;
            for (const Changement& k : *changements) {
                const std::string attendu = json ? std::string("\"kind\":\"") + k.genre + "\"" : std::string(k.phrase);
                EXPECT_NE(r.sortie.find(attendu), std::string::npos) << attendu << " in " << r.sortie;
            }
            if (json)
                EXPECT_NE(r.sortie.find("\"verdict\":\"differs\""), std::string::npos) << r.sortie;
            else
                EXPECT_EQ(r.sortie.find("{"), std::string::npos) << "text, one difference a line: " << r.sortie;
            c.RienEcrit();
        }
    }
}

// Faults end with their error or the right verdict, never a write.
TEST(Verify, FaultsEndWithTheirErrorOrTheRightVerdictAndNothingWritten)
{
    struct Cas {
        const char* nom;
        std::vector<std::string> sim;
        std::string options;
        int sortie;
        // A fragment that must appear on the last line of stderr. An empty string skips the check.
        const char* json; // the last line on stderr
    };
    const std::vector<Cas> cas = {
        {"silent", {"--silent"}, "--timeout 3", 3, "{\"error\":100002,\"step\":1,\"outcome\":\"no_connection\"}"},
        {"hang-up in the slot's reads", {"--hangup-at-block", "14"}, "", 3, "\"outcome\":\"transfer_error\"}"},
        {"one corrupted read, read again", {"--corrupt-page", std::to_string(BaseEmplacement(2) / 128 + 6)}, "", 0, ""},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Console c(Charge(), k.sim);
        const Resultat r = LanceCli("verify", Exemple + " --slot 2 --port " + c.Port() + " " + k.options);
        EXPECT_EQ(r.code, k.sortie) << r.erreurs;
        if (*k.json) {
            // Searching back from size() - 2 skips the trailing newline and finds the newline
            // before the last line. If there is none, npos + 1 wraps to 0 and the whole text is
            // taken.
            const auto fin = r.erreurs.rfind('\n', r.erreurs.size() - 2);
            const std::string derniere = r.erreurs.substr(fin + 1);
            EXPECT_NE(derniere.find(k.json), std::string::npos) << derniere;
        }
        c.RienEcrit();
    }
}

// The simulator reports serial 99, not the 1234 used for the upload. Without --yes, the check
// stops at step 3 with exit 3, and nothing is read or printed.
TEST(Verify, AnotherConsoleEndsTheCheckWithNothingReadUnlessYes)
{
    Memoire m = Charge();
    for (const bool oui : {false, true}) {
        SCOPED_TRACE(oui ? "--yes" : "no --yes");
        Console c(m, {"--serial", "99"});
        const Resultat r = LanceCli("verify", Exemple + " --slot 2 --port " + c.Port() + (oui ? " --yes" : ""));
        if (oui) {
            EXPECT_EQ(r.code, 0) << r.erreurs;
        } else {
            EXPECT_EQ(r.code, 3) << r.erreurs;
            EXPECT_NE(r.erreurs.find("{\"error\":9,\"step\":3,\"outcome\":\"serial_refused\"}"), std::string::npos)
                << r.erreurs;
            EXPECT_EQ(r.sortie, "");
        }
        c.RienEcrit();
    }
}

TEST(Verify, SearchListAloneAndWithASlot)
{
    // The console's search list holds two numbers. The sample looks for no satellite, so the list
    // verdict is "complete", and with no --slot the output has no "compared" key.
    Console seule(Charge(), {"--list", "400000101,400000102"});
    Resultat r = LanceCli("verify", Exemple + " --search-list --json --port " + seule.Port());
    EXPECT_EQ(r.code, 0) << r.erreurs << r.sortie; // the sample has no satellite to look for
    EXPECT_NE(r.sortie.find("\"searchList\":{\"verdict\":\"complete\""), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("\"compared\""), std::string::npos) << "no slot read: " << r.sortie;
    seule.RienEcrit();

    Console avec(Charge());
    // With --slot the slot result and the search list appear together in one JSON output.
    r = LanceCli("verify", Exemple + " --slot 2 --search-list --json --port " + avec.Port());
    EXPECT_EQ(r.code, 0) << r.erreurs;
    EXPECT_NE(r.sortie.find("\"verdict\":\"same\",\"slot\":2"), std::string::npos) << r.sortie;
    EXPECT_NE(r.sortie.find("\"searchList\""), std::string::npos) << r.sortie;
    avec.RienEcrit();
}

// A show read back and uploaded again writes the same bytes.
TEST(Readback, RoundTripGivesAShowWhoseUploadWritesTheSameBytes)
{
    // The readback's output file is uploaded to a fresh console, and the two slot 2 images must be
    // byte for byte equal.
    const std::string relu = Dossier().Chemin("relu.tir");
    {
        Console c(Charge());
        const Resultat r = LanceCli("readback", "--port " + c.Port() + " --slot 2 -o " + relu);
        ASSERT_EQ(r.code, 0) << r.erreurs;
        c.RienEcrit();
    }
    ZentTest::Simulateur sim({"console", "--serial", "1234"});
    const Resultat r = LanceCli("upload", relu + " --slot 2 --port " + sim.CheminEsclave());
    ASSERT_EQ(r.code, 0) << r.erreurs;
    EXPECT_EQ(Emplacement(sim.Memoires(), 2), Emplacement(Charge(), 2));
}

TEST(Readback, ASlotNotProgrammedIsReadOnlyWithForceAndItsWarningSaid)
{
    Memoire m = Charge();
    // Zeroing the mark bytes makes slot 2 read as not programmed.
    m[BaseEmplacement(2)] = m[BaseEmplacement(2) + 1] = m[BaseEmplacement(2) + 2] = 0;
    const std::string relu = Dossier().Chemin("vide.tir");
    // Removing the file first means the emptiness check below cannot be fooled by a file left from
    // an earlier run.
    std::remove(relu.c_str());
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "--force" : "no --force");
        Console c(m);
        const Resultat r = LanceCli("readback", "--port " + c.Port() + " --slot 2 -o " + relu + (force ? " --force" : ""));
        if (force) {
            EXPECT_EQ(r.code, 0) << r.erreurs;
            EXPECT_FALSE(Lit(relu).empty());
        } else {
            // Without --force the read is cancelled with exit 3 and no file is created. With
            // --force it goes ahead and writes a non-empty show.
            EXPECT_EQ(r.code, 3) << r.erreurs;
            EXPECT_NE(r.erreurs.find("\"outcome\":\"cancelled\""), std::string::npos) << r.erreurs;
            EXPECT_TRUE(Lit(relu).empty()) << "no file written";
        }
        c.RienEcrit();
    }
}

TEST(Verify, UsageErrors)
{
    // Each line must end with usage exit 64 before any port is opened. --slot 4 and --slot 5 are
    // refused just like a non-number.
    for (const char* arguments : {"", "--port /dev/null", "SHOW.tir", "SHOW.tir --port /dev/null --slot 4",
                                  "SHOW.tir --port /dev/null --slot x", "SHOW.tir --port /dev/null --bogus"})
        EXPECT_EQ(LanceCli("verify", arguments).code, 64) << arguments;
    for (const char* arguments : {"--port /dev/null --slot 1", "--port /dev/null -o x.tir", "--slot 1 -o x.tir",
                                  "--port /dev/null --slot 5 -o x.tir"})
        EXPECT_EQ(LanceCli("readback", arguments).code, 64) << arguments;
    // A show file that does not exist gives exit 2, which is not the usage code.
    EXPECT_EQ(LanceCli("verify", Dossier().Chemin("absent.tir") + " --port /dev/null").code, 2);
}

} // namespace
