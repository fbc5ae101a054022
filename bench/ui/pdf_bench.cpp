// Speed goal of printing: the 600-shot shot table to PDF under 300 ms.
#include "../FeuxComplets.h"

#include "ui/core/TFenetreEnfant.h"
#include "ui/qt/CanvasQt.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>

#include <benchmark/benchmark.h>

namespace {

using namespace Zent;

class Silence : public Messages {
public:
    Reponse Affiche(GenreMessage, const std::string&, Boutons) override { return Reponse::Ok; }
};
class Muet : public Sons {
public:
    void Joue(Son) override {}
};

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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
