// The bytes on the wire of each device workflow, run by zentora-cli against
// zentora-sim and traced, against the golden transcript of that workflow.
// The upload's is in UploadTest.cpp, beside its other checks.
#include "support/DossierTemporaire.h"
#include "support/Simulateur.h"
#include "support/Transcription.h"

#include "files/EcrivainProgramme.h"
#include "model/FeuArtifice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>

namespace {

using namespace Zent;

TEST(Transcriptions, EachWorkflowKeepsItsBytesOnTheWire)
{
    const ZentTest::DossierTemporaire dossier("zentora-transcriptions");
    // A show with satellite "Nord": output 3 free, output 59 on channel 599.
    Spectacle s;
    s.Titre = "Nord";
    auto& nord = s.Satelites.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
    nord.SetVoieSortie(3, -1);
    nord.AffecteVoieSortie(599, 59);
    const std::string show = dossier.Chemin("satellite.tir");
    ASSERT_TRUE(Fichier::EcritFichierProgramme(show, s, '.'));
    const std::string liste = dossier.Chemin("liste.csv");
    std::ofstream(liste, std::ios::binary) << "412345678;400000002\n";

    struct Cas {
        const char* transcription;
        std::vector<std::string> sim;
        std::string verbe; // the port follows
    };
    const Cas cas[] = {
        {"channel-table", {"satellite", "--serial", "400000001", "--version", "3.6"}, "satellite " + show + " --name Nord"},
        {"password", {"console", "--password", "1111"}, "password 0042"},
        {"list-write", {"console", "--list", "400000099"}, "list write " + liste},
        {"list-read", {"console", "--list", "400000099,412345678"}, "list read"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.transcription);
        const std::string trace = dossier.Chemin(std::string(c.transcription) + ".trace");
        ZentTest::Simulateur sim(c.sim);
        const int etat = std::system(("ZENTORA_TRACE=" + trace + " " ZENTORA_CLI " " + c.verbe + " --port " +
                                      sim.CheminEsclave() + " >/dev/null 2>&1")
                                         .c_str());
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
        bool ecrite = false;
        const std::string golden = std::string(ZENTORA_SOURCES) + "/tests/cli/" + c.transcription + ".transcript";
        EXPECT_EQ(ZentTest::CompareTranscription(trace, golden, ecrite), "");
        if (ecrite)
            std::printf("transcript written to %s\n", golden.c_str());
    }
}

} // namespace
