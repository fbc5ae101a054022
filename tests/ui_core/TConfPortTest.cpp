/*
 * Exercises TConfPort, the serial port selector, against SourceScriptee, a port source whose list
 * each test rewrites between calls, and a RegistrePorts that gives each path a COM number. Chemins
 * registers the paths in order, so tests can name ports by number. The selector reads the source
 * on its first use and on RecherchePorts. ValidationClick takes a position in ListePorts, not a
 * port number. The last test builds a folder shaped like sysfs plus an environment variable, and
 * checks which entries SourcePortsSysteme reports as ports and which as bridges.
 */
#include "support/DossierTemporaire.h"
#include "device/RegistrePorts.h"
#include "ui/core/appareils/TConfPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace Zent;

namespace {

// Ports() returns whatever the test last stored: an empty list at first. Calling reset() on ports
// makes it return no value, which the first test shows RecherchePorts reporting as false.
class SourceScriptee : public SourcePorts {
public:
    std::optional<std::vector<PortTrouve>> ports = std::vector<PortTrouve>{};
    std::optional<std::vector<PortTrouve>> Ports() override { return ports; }
};

// Paths numbered 1 to n in a registry of the test's own.
std::vector<std::string> Chemins(RegistrePorts& registre, int n)
{
    std::vector<std::string> chemins;
    for (int i = 1; i <= n; ++i) {
        chemins.push_back("/dev/ttyFAUX" + std::to_string(i));
        // The registry gives each new path the next number, and this is checked so that c[k] can
        // be read as COM k+1 in every test below.
        EXPECT_EQ(registre.NumeroDe(chemins.back()), i);
    }
    return chemins;
}

} // namespace

TEST(TConfPort, TheBridgeWinsAndLabelsSortAsText)
{
    RegistrePorts registre;
    const auto c = Chemins(registre, 10);
    SourceScriptee source;
    // True marks a maker's bridge. COM10 is the only one, so it is chosen over COM1 and COM2 even
    // though its label sorts between them.
    source.ports = std::vector<PortTrouve>{{c[0], false}, {c[1], false}, {c[9], true}};
    TConfPort selecteur(source, registre);
    EXPECT_FALSE(selecteur.PortPresent());
    EXPECT_EQ(selecteur.GetNumeroPortChoisi(), 10); // the first use searches
    // Labels sort as plain text, so "COM10" comes before "COM2". Only the bridge's label carries
    // the " : TOVAREX" suffix.
    EXPECT_EQ(selecteur.ListePorts(), (std::vector<std::string>{"COM1 (/dev/ttyFAUX1)",
                                                                "COM10 (/dev/ttyFAUX10) : TOVAREX",
                                                                "COM2 (/dev/ttyFAUX2)"}));
    EXPECT_TRUE(selecteur.PortFabricant());

    // Without the bridge, a port the user chose stays chosen while it exists.
    selecteur.ValidationClick(2);
    // Position 2 in the list above is COM2, so that is the user's pick. Once the bridge is
    // unplugged, COM2 stays chosen because it still exists.
    source.ports = std::vector<PortTrouve>{{c[0], false}, {c[1], false}};
    EXPECT_FALSE(selecteur.PortModifie());
    EXPECT_EQ(selecteur.GetNumeroPortChoisi(), 2);
    EXPECT_FALSE(selecteur.PortFabricant());
    source.ports = std::vector<PortTrouve>{{c[0], false}};
    // COM2 has gone, so the choice falls back to COM1, and PortModifie reports the change.
    EXPECT_TRUE(selecteur.PortModifie());
    EXPECT_EQ(selecteur.GetNumeroPortChoisi(), 1);

    // The source lists COM7 before COM3, yet COM3 is chosen: among several bridges, the order of
    // the source does not decide.
    source.ports = std::vector<PortTrouve>{{c[6], true}, {c[2], true}};
    EXPECT_TRUE(selecteur.RecherchePorts());
    EXPECT_EQ(selecteur.GetNumeroPortChoisi(), 3);

    // An empty list is still a successful search, just with nothing present. Position 0 then
    // selects nothing.
    source.ports = std::vector<PortTrouve>{};
    EXPECT_TRUE(selecteur.RecherchePorts());
    EXPECT_FALSE(selecteur.PortPresent());
    selecteur.ValidationClick(0); // nothing listed: nothing chosen
    EXPECT_FALSE(selecteur.PortPresent());
    source.ports.reset();
    EXPECT_FALSE(selecteur.RecherchePorts());
}

// What each search keeps, step by step: ports present ("b" a maker's
// bridge), the user's pick if any, the port chosen after it and the
// bridges named as newly plugged in.
TEST(TConfPort, APickStaysWhileItExistsAndOnlyANewBridgeReplacesIt)
{
    RegistrePorts registre;
    const auto c = Chemins(registre, 9);
    SourceScriptee source;
    TConfPort selecteur(source, registre);
    const struct {
        const char* quoi;
        std::vector<int> ports, ponts;
        int pick; // port number picked in the dialog, 0 none
        int choisi;
        std::vector<std::string> apparus;
    } pas[] = {
        {"first search: the first bridge", {1, 3, 7}, {3, 7}, 0, 3, {}},
        {"the second bridge picked", {1, 3, 7}, {3, 7}, 7, 7, {}},
        {"the pick stays at the next search", {1, 3, 7}, {3, 7}, 0, 7, {}},
        {"the picked bridge pulled out", {1, 3}, {3}, 0, 3, {}},
        {"plugged back: newly there, it takes over", {1, 3, 7}, {3, 7}, 0, 7, {"COM7 (/dev/ttyFAUX7) : TOVAREX"}},
        {"a plain port picked", {1, 3, 7}, {3, 7}, 1, 1, {}},
        {"two bridges at once: the pick stays",
         {1, 3, 7, 8, 9},
         {3, 7, 8, 9},
         0,
         1,
         {"COM8 (/dev/ttyFAUX8) : TOVAREX", "COM9 (/dev/ttyFAUX9) : TOVAREX"}},
        {"a new plain port changes nothing", {1, 2, 3, 7, 8, 9}, {3, 7, 8, 9}, 0, 1, {}},
        {"the pick gone: the first bridge", {2, 3, 7, 8, 9}, {3, 7, 8, 9}, 0, 3, {}},
        {"every bridge gone", {2}, {}, 0, 2, {}},
        {"two at once with nothing picked: the first of them",
         {2, 8, 9},
         {8, 9},
         0,
         8,
         {"COM8 (/dev/ttyFAUX8) : TOVAREX", "COM9 (/dev/ttyFAUX9) : TOVAREX"}},
    };
    for (const auto& p : pas) {
        SCOPED_TRACE(p.quoi);
        std::vector<PortTrouve> ports;
        // Each number n becomes path c[n-1]. It is flagged as a bridge only when n also appears in
        // ponts.
        for (int n : p.ports)
            ports.push_back({c[static_cast<std::size_t>(n - 1)],
                             std::find(p.ponts.begin(), p.ponts.end(), n) != p.ponts.end()});
        source.ports = ports;
        ASSERT_TRUE(selecteur.RecherchePorts());
        // The pick is given as a port number, so it is turned into a list position by finding the
        // label whose number matches.
        if (p.pick != 0) {
            const auto& l = selecteur.ListePorts();
            const auto it = std::find_if(l.begin(), l.end(), [&](const std::string& x) {
                return TConfPort::NumeroPortDeTexte(x) == p.pick;
            });
            ASSERT_NE(it, l.end());
            selecteur.ValidationClick(static_cast<int>(it - l.begin()));
        }
        EXPECT_EQ(selecteur.GetNumeroPortChoisi(), p.choisi);
        // This is checked after every search, so only bridges new since the previous search are
        // named. For example, COM7 is named in the step where it is plugged back in and is not
        // named again in the next step.
        EXPECT_EQ(selecteur.PontsApparus(), p.apparus);
    }
}

// The main window's selector and a dialog's share the user's pick through
// their source: a pick made in one is the choice in the other.
TEST(TConfPort, APickMadeInOneWindowIsChosenInTheOthers)
{
    RegistrePorts registre;
    const auto c = Chemins(registre, 4);
    SourceScriptee source;
    source.ports = std::vector<PortTrouve>{{c[0], false}, {c[2], true}, {c[3], true}};
    TConfPort principal(source, registre);
    ASSERT_TRUE(principal.RecherchePorts());
    EXPECT_EQ(principal.GetNumeroPortChoisi(), 3);
    principal.ValidationClick(2); // COM4, the second bridge

    // A new selector on the same source starts on COM4, the pick made in principal, and does not
    // count that starting choice as a change.
    TConfPort dialogue(source, registre);
    EXPECT_EQ(dialogue.GetNumeroPortChoisi(), 4);
    EXPECT_TRUE(dialogue.PortFabricant());
    EXPECT_FALSE(dialogue.PortModifie());
    dialogue.ValidationClick(0); // COM1 in the dialog's own settings
    EXPECT_FALSE(dialogue.PortModifie());
    EXPECT_EQ(dialogue.GetNumeroPortChoisi(), 1);
    // principal's choice moves from COM4 to COM1 through the shared source, which its PortModifie
    // reports.
    EXPECT_TRUE(principal.PortModifie());
    EXPECT_EQ(principal.GetNumeroPortChoisi(), 1);

    // A pick whose port is gone leaves the choice to the usual rules.
    source.ports = std::vector<PortTrouve>{{c[2], true}, {c[3], true}};
    // COM1, the shared pick, is absent here, so the first bridge, COM3, is chosen.
    TConfPort autre(source, registre);
    EXPECT_EQ(autre.GetNumeroPortChoisi(), 3);
}

TEST(TConfPort, NumeroPortDeTexte)
{
    const struct {
        const char* label;
        int numero;
    } cas[] = {{"COM3 (/dev/ttyUSB0) : TOVAREX", 3}, {"  com12", 12}, {"COM", 0}, {"COMx2", 0}, {"xx7", 7}, {"", 0}};
    for (const auto& c : cas)
        EXPECT_EQ(TConfPort::NumeroPortDeTexte(c.label), c.numero) << c.label;
}

TEST(SourcePortsSysteme, SysfsAndTheEnvironment)
{
    namespace fs = std::filesystem;
    // Under a temporary root, class/tty/<name>/device links to a folder under devices/, and that
    // folder's driver link points to a folder under bus/drivers.
    const ZentTest::DossierTemporaire dossier("zentora-sys");
    const fs::path racine = dossier.Racine();
    const auto appareil = [&](const std::string& tty, const std::string& cible, const std::string& pilote) {
        fs::create_directories(racine / "class" / "tty" / tty);
        fs::create_directories(racine / "devices" / cible);
        fs::create_directories(racine / "bus" / "drivers" / pilote);
        fs::create_directory_symlink(racine / "devices" / cible, racine / "class" / "tty" / tty / "device");
        fs::create_directory_symlink(racine / "bus" / "drivers" / pilote, racine / "devices" / cible / "driver");
    };
    // Of these entries, only ttyUSB0 (driver cp210x) is expected as a bridge. ttyACM0 is listed as
    // a plain port, and ttyS9, ttyV0 and tty1 are not listed at all.
    appareil("ttyUSB0", "pci0/usb1/1-1:1.0/ttyUSB0", "cp210x");
    appareil("ttyACM0", "pci0/usb1/1-2:1.0", "cdc_acm");
    appareil("ttyS9", "platform/serial8250/tty/ttyS9", "serial8250"); // no such device: a phantom
    appareil("ttyV0", "virtual/tty/ttyV0", "none");
    fs::create_directories(racine / "class" / "tty" / "tty1"); // no device link
    // Ports given by the environment are listed while their file exists.
    const std::string pts7 = (racine / "pts7").string(), pts8 = (racine / "pts8").string();
    std::ofstream(pts7).put('\n');
    std::ofstream(pts8).put('\n');
    // Paths are separated by colons, and each may end with "=bridge". The third path names a file
    // that is never created, so it is left out.
    setenv("ZENTORA_PORTS_TEST", (pts7 + ":" + pts8 + "=bridge:" + (racine / "parti").string() + "=bridge").c_str(), 1);

    // The source is given the root to read instead of the real system folder, and the name of the
    // variable to read.
    SourcePortsSysteme source(racine.string(), "ZENTORA_PORTS_TEST");
    auto ports = source.Ports();
    ASSERT_TRUE(ports.has_value());
    // The order Ports() returns is not checked, so results are sorted by path before comparing.
    std::sort(ports->begin(), ports->end(), [](const PortTrouve& a, const PortTrouve& b) { return a.Chemin < b.Chemin; });
    // Four ports: ttyACM0 and ttyUSB0 from the tree, plus the two environment files that exist.
    ASSERT_EQ(ports->size(), 4u);
    EXPECT_EQ((*ports)[0].Chemin, "/dev/ttyACM0");
    EXPECT_FALSE((*ports)[0].Fabricant);
    EXPECT_EQ((*ports)[1].Chemin, "/dev/ttyUSB0");
    EXPECT_TRUE((*ports)[1].Fabricant);
    EXPECT_EQ((*ports)[2].Chemin, pts7);
    EXPECT_FALSE((*ports)[2].Fabricant);
    EXPECT_EQ((*ports)[3].Chemin, pts8);
    EXPECT_TRUE((*ports)[3].Fabricant); // =bridge
    // Deleting pts8's file removes it from the next call's result, so each call looks at the files
    // again.
    fs::remove(pts8);
    ports = source.Ports();
    ASSERT_TRUE(ports.has_value());
    EXPECT_EQ(ports->size(), 3u) << "a bridge pulled out is no longer listed";
    // The variable is removed so it does not leak into later tests in the same process.
    unsetenv("ZENTORA_PORTS_TEST");
}
