// A full upload at 9600 baud against a simulated console that paces every
// byte at the line's speed, timed from the slot choice to the success
// event, next to the line's bound: for each tick, its characters x 11 /
// 9600 plus the pauses the protocol makes, or the timer's interval when the
// tick is shorter.
#include "support/BancEnvoi.h"

#include "support/Simulateur.h"
#include "ui/core/appareils/TDlgTransferProg.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace Zent;
using namespace ZentBench;
using Horloge_ = std::chrono::steady_clock;

class VueMuette : public VueAppareil {
public:
    void AjouteLigne(const std::string&) override {}
    void RemplaceDerniereLigne(const std::string&) override {}
    void VideJournal() override {}
    void Controle(std::string_view, const EtatControle&) override {}
    void Elements(std::string_view, const std::vector<std::string>&) override {}
    void Progression(int, int, int) override {}
    void Minuterie(bool, int) override {}
    Reponse Message(GenreMessage, const std::string&, Boutons b) override { return b == Boutons::Ok ? Reponse::Ok : Reponse::Oui; }
    void Joue(Son) override {}
    void Ferme() override {}
    void ConfigurePort(TConfPort&) override {}
};

double Secondes(Horloge_::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_EnvoiCadence(benchmark::State& state)
{
    const int tirs = static_cast<int>(state.range(0));
    double borne = 0, mesure = 0;
    for (auto _ : state) {
        ZentTest::Simulateur sim({"console", "--pace", "--serial", "1234"});
        PontUnique source(sim.CheminEsclave());
        HorlogeCompte horloge;
        PortCompte* port = nullptr;
        VueMuette vue;
        CQ52 programme;
        Programme(programme, tirs);
        TDlgTransferProg d(vue, AccesPorts{source, horloge, [&] {
                                               auto p = std::make_unique<PortCompte>();
                                               port = p.get();
                                               return p;
                                           }});
        d.MiseEnRoute();
        d.SetModeTransfert(ModeEnvoiProgramme);
        d.SetConsole(&programme);
        d.SetNomProgramme("Banc");
        d.SetNumSerieEnregistre(1234);
        d.ButtonConnectionClick();
        while (d.MinuterieActive() && d.EtatTransfert() != 9) {
            std::this_thread::sleep_for(std::chrono::milliseconds(d.Intervalle()));
            d.Tick();
        }
        if (d.EtatTransfert() != 9) {
            state.SkipWithError("the console did not reach the slot choice");
            return;
        }
        // The cost a step cannot go below: its bytes on the line and its pauses.
        const auto cout = [&](long long car0, long long pause0) {
            return static_cast<double>(port->caracteres - car0) * 11.0 / 9600.0 +
                   static_cast<double>(horloge.pausesMs - pause0) / 1000.0;
        };
        const auto debut = Horloge_::now();
        long long car = port->caracteres, pause = horloge.pausesMs;
        d.ChoisitEmplacement(0);
        d.ButtonConnectionClick();
        borne = cout(car, pause);
        // A tick starts an interval after the one before, or when it ends if
        // it ran longer; the first an interval after the click.
        auto prochain = Horloge_::now();
        double precedent = -1;
        while (!d.DerniereFin() && d.MinuterieActive()) {
            const int intervalle = d.Intervalle();
            borne += precedent < 0 ? intervalle / 1000.0 : std::max(intervalle / 1000.0, precedent);
            prochain += std::chrono::milliseconds(intervalle);
            std::this_thread::sleep_until(prochain);
            car = port->caracteres;
            pause = horloge.pausesMs;
            d.Tick();
            precedent = cout(car, pause);
            prochain = std::max(prochain, Horloge_::now() - std::chrono::milliseconds(intervalle));
        }
        borne += std::max(precedent, 0.0);
        mesure = Secondes(Horloge_::now() - debut);
        if (!d.DerniereFin() || !d.DerniereFin()->Reussi) {
            state.SkipWithError("the upload failed");
            return;
        }
        state.SetIterationTime(mesure);
    }
    state.counters["bound_s"] = borne;
    state.counters["ratio"] = mesure / borne;
}
BENCHMARK(BM_EnvoiCadence)->Arg(600)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
