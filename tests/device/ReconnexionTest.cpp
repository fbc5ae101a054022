// A bridge pulled out and plugged back, with the real port against
// zentora-sim serving its pseudo-terminal through a fixed link: the dialog's
// connection attempts go on while the bridge is out, and once it is back
// the same dialog connects and writes, for the console and the satellite.
#include "support/DossierTemporaire.h"
#include "support/Simulateur.h"
#include "support/VueEnregistree.h"

#include "device/PortPosix.h"
#include "ui/core/appareils/TDlgProgrammeVoieSatelite.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

using namespace Zent;
using namespace ZentTest;
using IdControle = TDlgTransferProg::IdControle;

namespace {

namespace fs = std::filesystem;

// Polls up to 300 times at 10 ms intervals, about three seconds, and returns whether the condition
// became true.
bool AttendQue(const std::function<bool()>& condition)
{
    for (int i = 0; i < 300; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The simulator behind the link, and the pieces every dialog needs.
struct BancPont {
    // The simulator gets the caller's arguments with "--link" and the link path appended. lien is
    // declared before sim, so it is already built when this initialiser reads it.
    explicit BancPont(std::vector<std::string> arguments) : sim(AvecLien(std::move(arguments), lien)) {}
    static std::vector<std::string> AvecLien(std::vector<std::string> a, const std::string& lien)
    {
        a.insert(a.end(), {"--link", lien});
        return a;
    }
    // The bridge counts as plugged exactly while the link file exists.
    bool Branche() const { return fs::exists(lien); }
    void Debranche()
    {
        // After the signal, this waits until the link file is gone; Rebranche waits in the same
        // way for it to come back.
        sim.Signale(SIGUSR1);
        ASSERT_TRUE(AttendQue([this] { return !Branche(); }));
    }
    void Rebranche()
    {
        sim.Signale(SIGUSR2);
        ASSERT_TRUE(AttendQue([this] { return Branche(); }));
    }
    // Each port the dialog asks for is a fresh PortPosix, found through the single link path.
    AccesPorts Acces() { return {source, horloge, [] { return std::make_unique<PortPosix>(); }}; }

    DossierTemporaire dossier{"zentora-pont"};
    std::string lien = dossier.Chemin("pont");
    Simulateur sim;
    HorlogeSysteme horloge;
    SourcePortUnique source{lien};
    VueEnregistree vue;
};

// Ticks as the dialog's timer would, within `limite` ticks and 40 s: a
// link that never comes back fails the test rather than its time limit.
void TourneJusqua(MachineAppareil& m, const std::function<bool()>& fini, int limite = 3000)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // Ticking stops at the tick limit, when the dialog's timer stops, when the condition holds, or
    // after 40 seconds.
    for (int n = 0; n < limite && m.MinuterieActive() && !fini() && std::chrono::steady_clock::now() < fin; ++n)
        m.Tick();
}

// 0x80 + 2 * 0xA00 = 128 + 5120 = 5248, the offset the test reads slot 2's flag and name from.
constexpr std::size_t BaseEmplacement2 = 0x80 + 2 * 0xA00;

} // namespace

TEST(Pont, PulledDuringTheAttemptsTheyResumeAndTheSameDialogUploadsOncePluggedBack)
{
    BancPont b({"console", "--serial", "400000001", "--slot", "1=Ancien"});
    ASSERT_EQ(b.sim.CheminEsclave(), b.lien);
    CQ52 programme;
    TDlgTransferProg d(b.vue, b.Acces());
    d.MiseEnRoute();
    d.SetModeTransfert(ModeEnvoiProgramme);
    d.SetConsole(&programme);
    d.SetNomProgramme("Retour");
    d.SetNumSerieEnregistre(400000001);
    d.ButtonConnectionClick();
    ASSERT_EQ(d.EtatTransfert(), 1);
    ASSERT_TRUE(d.Console()->Lien().PortOuvert());
    // Three ticks with the bridge out: the dialog stays in state 1, counts three attempts and has
    // closed the port.
    b.Debranche();
    for (int i = 0; i < 3; ++i)
        d.Tick();
    EXPECT_EQ(d.EtatTransfert(), 1);
    EXPECT_FALSE(d.Console()->Lien().PortOuvert()) << "the dead descriptor is let go";
    EXPECT_EQ(b.vue.lignes.back(), "Tentatives de connexion : 3");
    b.Rebranche();
    // Once the link is back, the same dialog reaches state 9 within 20 ticks and lists the slot
    // the simulator was started with.
    TourneJusqua(d, [&] { return d.EtatTransfert() == 9; }, 20);
    ASSERT_EQ(d.EtatTransfert(), 9) << b.vue.lignes.back();
    EXPECT_EQ(b.vue.elements[IdControle::RadioGroupChoixMemProg][1], "n°1 : Ancien");
    d.ChoisitEmplacement(2);
    d.ButtonConnectionClick();
    TourneJusqua(d, [&] { return d.EtatTransfert() == 0; });
    ASSERT_TRUE(d.DerniereFin());
    EXPECT_TRUE(d.DerniereFin()->Reussi);
    // The simulator's memory must show slot 2 marked with 1 and the name stored three bytes in.
    const auto m = b.sim.Memoires();
    ASSERT_GT(m.size(), BaseEmplacement2 + 27);
    EXPECT_EQ(m[BaseEmplacement2], 1);
    EXPECT_EQ(std::string(m.begin() + BaseEmplacement2 + 3, m.begin() + BaseEmplacement2 + 9), "Retour");
}

// A port given by ZENTORA_PORTS is listed while its file exists: the
// waiting dialog's 2-second search sees the bridge go and come back.
TEST(Pont, AWaitingTransferDialogFollowsABridgeGivenByTheEnvironment)
{
    BancPont b({"console"});
    // The variable maps the link path to a label. SourcePortsSysteme reads it together with a
    // system directory that does not exist in the temporary folder.
    setenv("ZENTORA_PORTS_PONT", (b.lien + "=bridge").c_str(), 1);
    SourcePortsSysteme source(b.dossier.Chemin("sys"), "ZENTORA_PORTS_PONT");
    CQ52 programme;
    TDlgTransferProg d(b.vue, {source, b.horloge, [] { return std::make_unique<PortPosix>(); }});
    d.MiseEnRoute();
    d.SetConsole(&programme);
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConnection].Actif);
    b.Debranche();
    // A single tick is enough for the dialog to notice the bridge gone, disable the connect button
    // and say so.
    d.Tick();
    EXPECT_FALSE(b.vue.controles[IdControle::ButtonConnection].Actif);
    EXPECT_EQ(b.vue.lignes.back(), "Il n'y a pas d'appareil Zentora connecté à l'ordinateur.");
    b.Rebranche();
    d.Tick();
    EXPECT_TRUE(b.vue.controles[IdControle::ButtonConnection].Actif);
    EXPECT_TRUE(b.vue.ContientDansLOrdre({"Un appareil vient d'être connecté.", "Le port de cet appareil est choisi par défaut."}));
    unsetenv("ZENTORA_PORTS_PONT");
}

TEST(Pont, AHangUpInTheMiddleOfAnUploadIsStartedAgainByTheUserInTheSameDialog)
{
    // The simulator cuts the line partway through the first upload and replugs it later.
    BancPont b({"console", "--serial", "400000001", "--hangup-after", "1500", "--replug-after", "200"});
    CQ52 programme;
    TDlgTransferProg d(b.vue, b.Acces());
    d.MiseEnRoute();
    d.SetModeTransfert(ModeEnvoiProgramme);
    d.SetConsole(&programme);
    d.SetNomProgramme("Reprise");
    d.SetNumSerieEnregistre(400000001);
    for (int essai = 0; essai < 2; ++essai) {
        SCOPED_TRACE(essai == 0 ? "cut" : "started again");
        // Each round waits for the bridge, because the first, cut round may leave it unplugged
        // when the next click comes.
        ASSERT_TRUE(AttendQue([&] { return b.Branche(); }));
        d.ButtonConnectionClick();
        TourneJusqua(d, [&] { return d.EtatTransfert() == 9; }, 20);
        ASSERT_EQ(d.EtatTransfert(), 9);
        d.ChoisitEmplacement(2);
        d.ButtonConnectionClick();
        TourneJusqua(d, [&] { return d.EtatTransfert() == 0; });
        ASSERT_TRUE(d.DerniereFin());
        EXPECT_EQ(d.DerniereFin()->Reussi, essai == 1);
        // The port is closed after the failed round as well as after the successful one.
        EXPECT_FALSE(d.Console()->Lien().PortOuvert());
    }
    const auto m = b.sim.Memoires();
    ASSERT_GT(m.size(), BaseEmplacement2 + 27);
    EXPECT_EQ(m[BaseEmplacement2], 1);
    EXPECT_EQ(std::string(m.begin() + BaseEmplacement2 + 3, m.begin() + BaseEmplacement2 + 10), "Reprise");
}

TEST(Pont, ASatelliteCutMidTableIsWrittenAgainOnceItsBridgeIsBack)
{
    BancPont b({"satellite", "--serial", "400000123", "--hangup-after", "300", "--replug-after", "200"});
    Sate::TypeListeSatelites liste;
    const Sate::CQ31& nord = liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000123u, 1));
    TDlgProgrammeVoieSatelite d(b.vue, b.Acces());
    d.MiseEnRoute();
    d.SetListeSatelites(&liste);
    d.ComboBoxListeSateliteChange(0);
    for (int essai = 0; essai < 2; ++essai) {
        SCOPED_TRACE(essai == 0 ? "cut" : "written again");
        ASSERT_TRUE(AttendQue([&] { return b.Branche(); }));
        d.ButtonProgrammerSateliteClick();
        // The condition never holds, so ticking runs for 100 ticks or until the dialog's timer
        // stops.
        TourneJusqua(d, [] { return false; }, 100);
        ASSERT_TRUE(d.DerniereFin());
        EXPECT_EQ(d.DerniereFin()->Reussi, essai == 1);
        EXPECT_EQ(d.EtatSatelite(), 0);
    }
    const auto m = b.sim.Memoires();
    ASSERT_EQ(m.size(), 256u);
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        // An output with no channel, a negative value, must be stored as 610.
        const int attendu = nord.GetVoieSortie(n) < 0 ? 610 : nord.GetVoieSortie(n);
        // Each output's value is a 16-bit little-endian pair starting at byte 135.
        EXPECT_EQ(m[135 + 2 * n] | m[136 + 2 * n] << 8, attendu) << "output " << n;
    }
}
