// Speed goal of printing: the 600-shot shot table to PDF under 300 ms; the
// outputs of ten satellites over the same shots beside it.
#include "support/FeuxComplets.h"
#include "MainQt.h"

#include "print/Rapport.h"
#include "ui/qt/CanvasQt.h"

#include <QDir>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

using namespace Zent;

void RapportPdf(benchmark::State& etat, Impression::Rapport rapport)
{
    Spectacle show;
    ZentBench::SpectacleComplet(show);
    Impression::TravailRapport travail;
    travail.Genre = rapport;
    const QString chemin = QDir::temp().filePath(QStringLiteral("zentora-bench-%1.pdf").arg(QCoreApplication::applicationPid()));
    for (auto _ : etat) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(chemin);
        CanvasQt canvas(pdf);
        if (!Impression::ImprimeRapport(canvas, show, travail))
            etat.SkipWithError("printing failed");
    }
    QFile::remove(chemin);
}
BENCHMARK_CAPTURE(RapportPdf, TableauTemps, Impression::Rapport::TableauTemps)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RapportPdf, SortiesSatelites, Impression::Rapport::SortiesSatelites)->Unit(benchmark::kMillisecond);

} // namespace

ZENTORA_BENCHMARK_MAIN_QT()
