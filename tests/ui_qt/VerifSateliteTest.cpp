// The satellite comparison dialog against zentora-sim through the real port,
// offscreen, its steps on the worker.
#include "Application.h"
#include "support/Simulateur.h"

#include "ui/qt/appareils/DialogueVerifSatelite.h"
#include "ui/qt/dialogues/DialoguesSatelite.h"
#include "ui/qt/document/FenetreDocument.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fstream>

namespace {

using namespace Zent;
using namespace ZentTest;

// A satellite memory whose table holds what `satelite` asks, but output
// `autre` on channel 598.
std::string MemoireSatelite(const DossierTemporaire& dossier, const Sate::CQ31& satelite, std::uint32_t autre)
{
    // 256 zero bytes; table line n is a 16-bit little-endian word at offset 135 + 2n, so output 12
    // lands in bytes 159 and 160, the pair read back at the end of the first test.
    std::vector<char> m(256, 0);
    for (std::uint32_t n = 0; n < Sate::NbLigneSatelite; ++n) {
        // Every line holds the word the satellite's program expects, except line `autre`, which
        // gets 598.
        const std::uint16_t mot = n == autre ? 598 : MotAttendu(satelite, n);
        m[135 + 2 * n] = static_cast<char>(mot & 0xFF);
        m[136 + 2 * n] = static_cast<char>(mot >> 8);
    }
    const std::string chemin = dossier.Chemin("satellite.bin");
    // The temporary stream closes at the end of the statement, so the file is complete before its
    // path reaches the simulator.
    std::ofstream(chemin, std::ios::binary).write(m.data(), static_cast<std::streamsize>(m.size()));
    return chemin;
}

// From the main window: the command needs a satellite, the dialog compares
// and shows the one output that differs, selected, under the verdict.
TEST_F(Application, SatelliteComparedFromTheConnectionMenu)
{
    FenetreDocument* doc = fenetre->FileNew();
    QAction* commande = fenetre->Commande(Action::ComparerSatelite);
    EXPECT_EQ(commande->text(), "Comparer &avec un satellite");
    // Disabled until the show has a satellite.
    EXPECT_FALSE(commande->isEnabled());
    for (const auto& [nom, serie] : {std::pair{"Nord", "400000001"}, std::pair{"Sud", "400000002"}}) {
        QuandModal<DialogueAjoutSatelite>([nom, serie](DialogueAjoutSatelite& d) {
            QTest::keyClicks(d.ChampNom(), QString::fromUtf8(nom));
            QTest::keyClicks(d.ChampNumSerie(), QString::fromUtf8(serie));
            d.BoutonOk()->click();
        });
        fenetre->Commande(Action::AjoutSatelite)->trigger();
    }
    ASSERT_EQ(doc->Document().Satelites().Nombre(), 2u);
    ASSERT_TRUE(commande->isEnabled());

    // Index 1 is Sud, the second one added.
    const Sate::CQ31& sud = doc->Document().Satelites()[1];
    // The simulator answers with Sud's serial and a table that differs from the program at output
    // 12 only.
    Simulateur sim({"satellite", "--load", MemoireSatelite(dossier, sud, 12), "--serial", "400000002"});
    ports.Branche(sim.CheminEsclave());
    bool vu = false;
    QuandModal<DialogueVerifSatelite>([&](DialogueVerifSatelite& d) {
        vu = true;
        // An empty list means every control the test reaches for exists.
        EXPECT_EQ(d.ControlesAbsents(), QStringList());
        EXPECT_EQ(d.windowTitle(), "Comparer avec un satellite");
        // Waits for the satellite list to hold both names and for the worker to be idle.
        ASSERT_TRUE(AttendLongtemps([&] { return d.Liste()->count() == 2 && d.AuRepos(); }, 5));
        d.Liste()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so it is emitted by hand for the dialog to take
        // the choice.
        emit d.Liste()->activated(1);
        ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonComparer()->isEnabled(); }, 5));
        d.BoutonComparer()->click();
        // The journal's offer to compare another table marks the end of the comparison; the wait
        // is bounded at 40.
        ASSERT_TRUE(AttendLongtemps([&] { return d.Journal()->toPlainText().contains("Comparer une autre table de voies"); }, 40));
        EXPECT_EQ(d.Verdict()->text(),
                  QString::fromUtf8("La table des voies du satellite Sud diffère du programme : 1 sortie(s) différente(s)."));
        EXPECT_GT(d.Verdict()->font().pointSizeF(), d.Journal()->font().pointSizeF());
        ASSERT_EQ(d.Differences()->count(), 1);
        // The expected line depends on Sud's own binding for output 12: a negative channel is
        // shown as free.
        const std::int32_t voie = sud.GetVoieSortie(12);
        EXPECT_EQ(d.Differences()->item(0)->text(),
                  voie < 0 ? QString("sortie 12 : voie 598 dans le satellite, libre dans le programme")
                           : QString("sortie 12 : voie 598 dans le satellite, %1 dans le programme").arg(voie));
        EXPECT_EQ(d.Differences()->currentRow(), 0);
        d.grab().save(Captures() + "/comparaison-satellite.png");
        d.BoutonQuitter()->click();
    });
    commande->trigger();
    EXPECT_TRUE(vu);
    const auto m = sim.Memoires();
    ASSERT_EQ(m.size(), 256u);
    // Output 12 still holds 598 in bytes 159 and 160, so comparing wrote nothing.
    EXPECT_EQ(m[135 + 24] | m[136 + 24] << 8, 598) << "nothing written";
}

// In English, a table that matches: the verdict alone, the list empty.
TEST(VerifSateliteQt, ATableThatMatchesInEnglish)
{
    const DossierTemporaire dossier("zentora-verif-qt");
    Sate::TypeListeSatelites liste;
    // One satellite, with output 0 left free (-1).
    auto& nord = liste.Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 1));
    nord.SetVoieSortie(0, -1);
    Simulateur sim({"satellite", "--load", MemoireSatelite(dossier, nord, 60), "--serial", "400000001"});
    SourcePortUnique pont(sim.CheminEsclave());
    MessagesScriptes messages;
    SonsScriptes sons;
    DialogueVerifSatelite d(messages, sons, pont);
    // Language and list are set before show(), so the dialog comes up in English with Nord listed.
    d.Logique().SetLangue(Anglais);
    d.Logique().SetListeSatelites(&liste);
    d.show();
    ASSERT_TRUE(AttendLongtemps([&] { return d.Liste()->count() == 1 && d.AuRepos(); }, 5));
    EXPECT_EQ(d.windowTitle(), "Compare with a satellite");
    EXPECT_EQ(d.BoutonComparer()->text(), "&Compare");
    d.Liste()->setCurrentIndex(0);
    emit d.Liste()->activated(0);
    ASSERT_TRUE(AttendLongtemps([&] { return d.BoutonComparer()->isEnabled(); }, 5));
    d.BoutonComparer()->click();
    ASSERT_TRUE(AttendLongtemps([&] { return d.Journal()->toPlainText().contains("Comparing another channel table"); }, 40));
    // A matching table gives only the verdict, with no difference listed.
    EXPECT_EQ(d.Verdict()->text(), "Satellite Nord holds the show's channel table.");
    EXPECT_EQ(d.Differences()->count(), 0);
    d.BoutonQuitter()->click();
    // Quit must hide the dialog.
    ASSERT_TRUE(AttendLongtemps([&] { return !d.isVisible(); }, 10));
}

} // namespace
