// Speed goal of printing: the 600-shot shot table to PDF under 300 ms.
#include "support/FeuxComplets.h"
#include "MainQt.h"
#include "Muets.h"

#include "ui/core/document/TFenetreEnfant.h"
#include "ui/qt/CanvasQt.h"

#include <QDir>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

using namespace Zent;
using ZentBench::Muet;
using ZentBench::Silence;

void TableauTempsPdf(benchmark::State& etat)
{
    Silence silence;
    Muet muet;
    TFenetreEnfant document(silence, muet, ',');
    ZentBench::SpectacleComplet(document.GetSpectacle());
    document.Rafraichit();
    const QString chemin = QDir::temp().filePath(QStringLiteral("zentora-bench-%1.pdf").arg(QCoreApplication::applicationPid()));
    for (auto _ : etat) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(chemin);
        CanvasQt canvas(pdf);
        if (!document.Imprimer(canvas, 1, 0))
            etat.SkipWithError("printing failed");
    }
    QFile::remove(chemin);
}
BENCHMARK(TableauTempsPdf)->Unit(benchmark::kMillisecond);

} // namespace

ZENTORA_BENCHMARK_MAIN_QT()
