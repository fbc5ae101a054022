// Speed goal of the timeline: a whole repaint of a full show (600 shots, 10
// satellites) at 1600 x 400 pixels, zoomed in and at full zoom-out, under
// 8 ms each (half a 60 Hz frame); and the repaint of a drag's step, whose
// background is kept; the same with a beat mark every half second, and with
// the waveform of a five-minute music under the lanes.
#include "support/FeuxComplets.h"
#include "MainQt.h"
#include "Muets.h"

#include "audio/EcritureWav.h"
#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/qt/ligne/CanvasEcran.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

constexpr int Largeur = 1600, Hauteur = 400;

// A mono noise track of `secondes` at 8 kHz in a folder of its own, its
// peaks cached there too; the folder is removed when the bench ends.
struct MusiqueBanc {
    std::filesystem::path Dossier;
    std::string Fichier;
    explicit MusiqueBanc(double secondes)
    {
        std::string modele = (std::filesystem::temp_directory_path() / "zentora-banc-XXXXXX").string();
        Dossier = ::mkdtemp(modele.data());
        Fichier = (Dossier / "musique.wav").string();
        Audio::EcrivainWav wav;
        (void)wav.Ouvre(Fichier, 8000, 1);
        std::vector<float> bloc(8000);
        unsigned graine = 1;
        for (double t = 0; t < secondes; t += 1.0) {
            for (float& e : bloc) {
                graine = graine * 1103515245u + 12345u;
                e = static_cast<float>(graine >> 16 & 0x7FFF) / 32768.0f - 0.5f;
            }
            (void)wav.Ecrit(bloc);
        }
        (void)wav.Termine();
    }
    ~MusiqueBanc()
    {
        std::error_code e;
        std::filesystem::remove_all(Dossier, e);
    }
};

// zoom: seconds per pixel, 0 for the whole show.
void Repeint(benchmark::State& etat, double zoom, bool fond, bool battements = false, bool onde = false)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant doc(silence, muet, ',');
    ZentBench::SpectacleComplet(doc.GetSpectacle());
    doc.TableTemps().ActulaiserAffichage();
    Ligne::TLigneTemps ligne(doc);
    std::optional<MusiqueBanc> musique;
    if (onde) {
        musique.emplace(std::min(ligne.Disposition().Duree(), 300.0));
        doc.Musique().SetDossierCache(musique->Dossier.string());
        doc.ChoisitMusique(musique->Fichier);
        doc.Musique().Attends();
        doc.Musique().Sonde();
        if (!doc.Musique().Chargee()) {
            etat.SkipWithError("the music did not load");
            return;
        }
        ligne.Actualise();
    }
    if (battements) {
        for (double t = 0; t < ligne.Disposition().Duree(); t += 0.5)
            doc.GetSpectacle().Plan.Musique.Battements.push_back(t);
        ligne.Actualise();
    }
    ligne.Dimensions(Largeur, Hauteur);
    if (zoom > 0) {
        const double facteur = ligne.Echelle().SecondesParPixel() / zoom;
        ligne.Molette(std::log(facteur) / std::log(1.25), Largeur / 2, {false, true, false});
    }
    ligne.Selectionne({100, 101, 102});
    QImage image(Largeur, Hauteur, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : etat) {
        image.fill(Qt::white);
        QPainter p(&image);
        CanvasEcran canvas(p, Largeur, Hauteur);
        if (fond)
            ligne.DessineFond(canvas);
        ligne.DessineContenu(canvas);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    etat.counters["s_par_pixel"] = ligne.Echelle().SecondesParPixel();
}

void BM_LigneEntiere_Zoom(benchmark::State& etat) { Repeint(etat, 0.02, true); }
void BM_LigneEntiere_ToutLeSpectacle(benchmark::State& etat) { Repeint(etat, 0, true); }
void BM_LigneContenu_ToutLeSpectacle(benchmark::State& etat) { Repeint(etat, 0, false); }
void BM_LigneEntiere_ZoomBattements(benchmark::State& etat) { Repeint(etat, 0.02, true, true); }
void BM_LigneEntiere_ToutLeSpectacleBattements(benchmark::State& etat) { Repeint(etat, 0, true, true); }
void BM_LigneEntiere_ToutLeSpectacleOnde(benchmark::State& etat) { Repeint(etat, 0, true, true, true); }
void BM_LigneEntiere_ZoomOnde(benchmark::State& etat) { Repeint(etat, 0.02, true, true, true); }

} // namespace

BENCHMARK(BM_LigneEntiere_Zoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneEntiere_ToutLeSpectacle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneContenu_ToutLeSpectacle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneEntiere_ZoomBattements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneEntiere_ToutLeSpectacleBattements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneEntiere_ToutLeSpectacleOnde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LigneEntiere_ZoomOnde)->Unit(benchmark::kMillisecond);

ZENTORA_BENCHMARK_MAIN_QT()
