// Uploads cut at each point that matters, through the real port against
// zentora-sim: slot 1 holds a longer show; the simulator's dump must hold
// that show whole, the new show whole with its marker, or a cleared marker,
// and the run's end must say which (or that it cannot know, where the line
// died in a marker write).
#include "support/DossierTemporaire.h"
#include "support/VueEnregistree.h"
#include "support/Simulateur.h"

#include "device/PortPosix.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using namespace Zent;
using namespace ZentTest;

constexpr int Emplacement = 1;
constexpr long Base = 0x80 + 0xA00 * Emplacement;
constexpr long Taille = 36 + 4 * NbTirMax;

// A show of `tirs` automatic shots from `voie` on, with its own backup channels.
void Spectacle(CQ52& p, int tirs, std::int32_t voie, std::int32_t secours)
{
    for (std::int32_t i = 1; i < tirs; ++i) {
        p.CreerTirComplet(i, voie + i, false, false);
        p.SetRetard(i, 0.1 * i, false);
    }
    for (std::int32_t k = 0; k < NbVoieSecours; ++k)
        p.SetVoieSecours(k, secours + k);
}

// The slot as the console holds the show once uploaded under `nom`.
std::vector<std::uint8_t> Image(CQ52& p, std::string nom)
{
    HorlogeSysteme h;
    ConsoleZent c(p, std::make_unique<PortPosix>(), h);
    std::vector<std::uint8_t> image(3, 1);
    nom.resize(24, ' ');
    image.insert(image.end(), nom.begin(), nom.end());
    image.push_back(0);
    for (const std::int32_t voie : p.VoiesDeSecours()) {
        image.push_back(static_cast<std::uint8_t>(voie & 0xFF));
        image.push_back(static_cast<std::uint8_t>(voie >> 8));
    }
    for (std::int32_t i = 0; i < NbTirMax; ++i) {
        const auto e = c.CodeEntreeTir(i);
        image.insert(image.end(), e.begin(), e.end());
    }
    return image;
}

// What the dump's slot must hold: its marker and the rest of the slot.
enum class Corps { Ancien, Nouveau, Melange };

struct Coupure {
    const char* nom;
    std::vector<std::string> faute; // zentora-sim's switches
    int etape;
    EtatEmplacement etat;
    std::uint8_t marque;
    Corps corps;
};

void PrintTo(const Coupure& c, std::ostream* os) { *os << c.nom; }

class TransfertCoupeSimulateur : public ::testing::TestWithParam<Coupure> {};

TEST_P(TransfertCoupeSimulateur, TheSlotHoldsWhatTheEndSays)
{
    const Coupure& c = GetParam();
    CQ52 ancien, nouveau;
    Spectacle(ancien, 400, 100, 590);
    Spectacle(nouveau, 12, 20, 596);
    const auto imageAncienne = Image(ancien, "Ancien spectacle long");
    const auto imageNouvelle = Image(nouveau, "Court");

    const DossierTemporaire dossier("zentora-coupure");
    const std::string memoire = dossier.Chemin("memoire.bin");
    {
        std::vector<std::uint8_t> programme(0x3000, 0);
        std::copy(imageAncienne.begin(), imageAncienne.end(), programme.begin() + Base);
        std::ofstream(memoire, std::ios::binary).write(reinterpret_cast<const char*>(programme.data()),
                                                        static_cast<std::streamsize>(programme.size()));
    }
    std::vector<std::string> arguments = {"console", "--serial", "1234", "--load", memoire};
    arguments.insert(arguments.end(), c.faute.begin(), c.faute.end());
    Simulateur sim(arguments);
    ASSERT_FALSE(sim.CheminEsclave().empty());

    SourcePortUnique source(sim.CheminEsclave());
    HorlogeSysteme horloge;
    VueEnregistree vue;
    TDlgTransferProg d(vue, AccesPorts{source, horloge, [] { return std::make_unique<PortPosix>(); }});
    d.MiseEnRoute();
    d.SetModeTransfert(ModeEnvoiProgramme);
    d.SetConsole(&nouveau);
    d.SetNomProgramme("Court");
    d.SetNumSerieEnregistre(1234);
    // The ticks follow each other without the timer's waits.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    const auto tourne = [&](auto fini) {
        while (!fini() && d.MinuterieActive() && std::chrono::steady_clock::now() < limite)
            d.Tick();
    };
    d.ButtonConnectionClick();
    tourne([&] { return d.EtatTransfert() == 9; });
    ASSERT_EQ(d.EtatTransfert(), 9);
    d.ChoisitEmplacement(Emplacement);
    d.ButtonConnectionClick();
    tourne([&] { return d.DerniereFin().has_value(); });

    ASSERT_TRUE(d.DerniereFin());
    const FinAppareil fin = *d.DerniereFin();
    EXPECT_FALSE(fin.Reussi);
    EXPECT_EQ(fin.Etape, c.etape);
    EXPECT_EQ(fin.Emplacement, c.etat);
    const auto memoires = sim.Memoires();
    ASSERT_GE(memoires.size(), static_cast<std::size_t>(Base + Taille));
    const std::vector<std::uint8_t> marque(memoires.begin() + Base, memoires.begin() + Base + 3);
    const std::vector<std::uint8_t> reste(memoires.begin() + Base + 3, memoires.begin() + Base + Taille);
    EXPECT_EQ(marque, std::vector<std::uint8_t>(3, c.marque));
    if (c.corps != Corps::Melange) {
        const auto& image = c.corps == Corps::Ancien ? imageAncienne : imageNouvelle;
        EXPECT_TRUE(std::equal(reste.begin(), reste.end(), image.begin() + 3))
            << (c.corps == Corps::Ancien ? "the old show whole" : "the new show whole");
    }
    if (c.etat != EtatEmplacement::Inchange && c.etat != EtatEmplacement::Programme) {
        EXPECT_NE(vue.boites.Dernier().find("L'emplacement mémoire n° 1 est maintenant"), std::string::npos)
            << vue.boites.Dernier();
    }
}

// Block writes of an upload: 1 the clearing, 2 the name, 3 the backup
// channels, 4 to 23 the pages, 24 the final marker. --hangup-in-write
// N:K drops the line after K data bytes of write N (all of them: the
// write is stored, its acknowledgement never comes).
INSTANTIATE_TEST_SUITE_P(
    Coupures, TransfertCoupeSimulateur,
    ::testing::Values(
        Coupure{"during the clearing", {"--hangup-in-write", "1:1"}, 23, EtatEmplacement::Inconnu, 1, Corps::Ancien},
        Coupure{"clearing stored, unacknowledged", {"--hangup-in-write", "1:3"}, 23, EtatEmplacement::Inconnu, 0,
                Corps::Ancien},
        Coupure{"clearing refused, the line still works", {"--refuse-write", "1"}, 23, EtatEmplacement::Inchange, 1,
                Corps::Ancien},
        Coupure{"after the clearing", {"--hangup-in-write", "2:0"}, 10, EtatEmplacement::Vide, 0, Corps::Melange},
        Coupure{"after the name", {"--hangup-in-write", "3:0"}, 11, EtatEmplacement::Vide, 0, Corps::Melange},
        Coupure{"after the backup channels", {"--hangup-in-write", "4:0"}, 13, EtatEmplacement::Vide, 0,
                Corps::Melange},
        Coupure{"in a page", {"--hangup-in-write", "6:40"}, 13, EtatEmplacement::Vide, 0, Corps::Melange},
        Coupure{"at the final marker", {"--hangup-in-write", "24:1"}, 15, EtatEmplacement::Inconnu, 0, Corps::Nouveau},
        Coupure{"final marker stored, unacknowledged", {"--hangup-in-write", "24:3"}, 15, EtatEmplacement::Inconnu, 1,
                Corps::Nouveau},
        // Acknowledgements: the speed, then one per block write.
        Coupure{"final marker's acknowledgement lost, the line still works", {"--drop-ack", "25"}, 15,
                EtatEmplacement::Programme, 1, Corps::Nouveau}),
    [](const ::testing::TestParamInfo<Coupure>& i) {
        std::string nom = i.param.nom;
        for (char& c : nom)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nom;
    });

} // namespace
