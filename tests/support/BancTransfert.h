#pragma once

#include "support/ConsoleFactice.h"
#include "support/VueEnregistree.h"

#include "ui/core/appareils/TDlgTransferProg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ZentTest {

using namespace Zent;

// The transfer dialog over an in-process console: the test plays the user
// (buttons, slot choice, answers) and the timer (Tick while it runs).
struct Banc {
    HorlogeFactice horloge;
    SourcePontFictive source;
    VueEnregistree vue;
    CQ52 programme;
    ConsoleFactice* console = nullptr;
    std::unique_ptr<TDlgTransferProg> dialogue;

    explicit Banc(Langue langue = Francais, int mode = ModeEnvoiProgramme,
                  std::vector<PortTrouve> ports = {{"/dev/ttyFICTIF0", true}})
    {
        source.ports = std::move(ports);
        dialogue = std::make_unique<TDlgTransferProg>(vue, AccesPorts{source, horloge, [this] {
                                                                         auto p = std::make_unique<ConsoleFactice>(horloge);
                                                                         console = p.get();
                                                                         return p;
                                                                     }});
        dialogue->MiseEnRoute();
        dialogue->SetLangue(langue);
        dialogue->SetModeTransfert(mode);
        dialogue->SetConsole(&programme);
        dialogue->SetNomProgramme("Feu du port");
        dialogue->SetNumSerieEnregistre(400000001);
    }

    // Ticks while the timer runs, until the dialog is back waiting (step 0)
    // or the step stops the timer.
    void Tourne(int limite = 5000)
    {
        for (int n = 0; n < limite && dialogue->EtatTransfert() != 0 && Tour(*dialogue, vue); ++n) {
        }
    }
    // Connects and runs up to the slot choice.
    void JusquAuChoix()
    {
        dialogue->ButtonConnectionClick();
        Tourne();
    }
    void Valide(int emplacement)
    {
        dialogue->ChoisitEmplacement(emplacement);
        dialogue->ButtonConnectionClick();
    }
    void Envoie(int emplacement)
    {
        JusquAuChoix();
        ASSERT_EQ(dialogue->EtatTransfert(), 9);
        dialogue->ChoisitEmplacement(emplacement);
        dialogue->ButtonConnectionClick();
        Tourne();
    }
    std::size_t Base(int emplacement) const { return 0x80 + 0xA00 * static_cast<std::size_t>(emplacement); }
    // The slot as the console holds it equals the program, entry for entry.
    void VerifieEmplacement(int emplacement, const std::string& nom)
    {
        const std::size_t base = Base(emplacement);
        const auto& m = console->Programme;
        EXPECT_EQ(m[base], 1);
        EXPECT_EQ(std::string(m.begin() + static_cast<long>(base) + 3, m.begin() + static_cast<long>(base) + 27),
                  nom + std::string(24 - nom.size(), ' '));
        EXPECT_EQ(m[base + 27], 0);
        for (int k = 0; k < NbVoieSecours; ++k)
            EXPECT_EQ(m[base + 28 + 2 * static_cast<std::size_t>(k)] | m[base + 29 + 2 * static_cast<std::size_t>(k)] << 8,
                      programme.VoiesDeSecours()[static_cast<std::size_t>(k)]);
        for (std::int32_t i = 0; i < NbTirMax; ++i) {
            const auto attendu = dialogue->Console()->CodeEntreeTir(i);
            for (std::size_t b = 0; b < 4; ++b)
                ASSERT_EQ(m[base + 36 + 4 * static_cast<std::size_t>(i) + b], attendu[b]) << "entry " << i;
        }
    }
};

} // namespace ZentTest
