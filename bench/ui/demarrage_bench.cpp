// Start-up of the editor, offscreen: the main window built and shown, and
// the sample show opened in it.
#include "support/DossierTemporaire.h"
#include "support/PortsBranches.h"
#include "MainQt.h"
#include "Muets.h"

#include "device/Horloge.h"
#include "device/PortSysteme.h"
#include "ui/core/principal/RacineApplication.h"
#include "ui/qt/document/DialoguesFichier.h"
#include "ui/qt/principal/FenetrePrincipale.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

// Both file dialogs answer with an empty string at once, so no window waits for a choice.
class SansDialogue : public DialoguesFichier {
public:
    QString Ouvrir(QWidget*, const QString&) override { return {}; }
    QString Enregistrer(QWidget*, const ChoixEnregistrement&) override { return {}; }
};

struct Editeur {
    ZentTest::DossierTemporaire dossier{"zentora-bench-demarrage"};
    Silence silence;
    Muet muet;
    SansDialogue dialogues;
    ZentTest::PortsBranches ports;
    HorlogeSysteme horloge;
    // Built from the members declared above it, which the language initializes first, in
    // declaration order.
    RacineApplication racine{ports, horloge, NouveauPortSysteme, silence, muet, ',', "fr_FR"};
    std::unique_ptr<FenetrePrincipale> Ouvre()
    {
        auto f = std::make_unique<FenetrePrincipale>(racine, dialogues);
        // The window's configuration file sits in the benchmark's own temporary folder.
        f->SetFichierConfiguration(dossier.Chemin("ZentoraV1.CFG"));
        f->show();
        // Handles the events the show queued, so they count in the time of opening.
        QApplication::processEvents();
        return f;
    }
};

void FenetrePrincipaleAffichee(benchmark::State& etat)
{
    Editeur e;
    // The returned window is a temporary, destroyed at the end of the statement, so each pass
    // times building, showing and destroying it.
    for (auto _ : etat)
        benchmark::DoNotOptimize(e.Ouvre());
}
BENCHMARK(FenetrePrincipaleAffichee)->Unit(benchmark::kMillisecond);

void ExempleOuvert(benchmark::State& etat)
{
    Editeur e;
    const QString exemple = QStringLiteral(ZENTORA_SOURCES "/examples/feu-du-port.tir");
    for (auto _ : etat) {
        etat.PauseTiming();
        // The window is built with the timer paused; only opening the file and the events after it
        // are timed.
        auto f = e.Ouvre();
        etat.ResumeTiming();
        if (!f->OuvreFichier(exemple)) {
            etat.SkipWithError("the sample show did not open");
            // A failure ends the loop at once.
            break;
        }
        QApplication::processEvents();
        etat.PauseTiming();
        // Destroying the window is left out of the time.
        f.reset();
        etat.ResumeTiming();
    }
}
BENCHMARK(ExempleOuvert)->Unit(benchmark::kMillisecond);

} // namespace

ZENTORA_BENCHMARK_MAIN_QT()
