// zentora-pdf: the editor's printed reports as a PDF, without a display
// (the offscreen platform). zentora-cli pdf hands its arguments here, so that
// zentora-cli itself never links Qt.
//   zentora-pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite]
//     [--satellite NAME] [--type 0|1|2] [--lang fr|en] [--paper A4|Letter]
#include "../cli/MessagesConsole.h"
#include "../cli/Options.h"

#include "model/Cp1252.h"
#include "ui/core/TFenetreEnfant.h"
#include "ui/qt/CanvasQt.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace Zent;
    using namespace ZentCli;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Options o = LitOptions(std::vector<std::string>(argv + 1, argv + argc),
                           {"-o", "--report", "--satellite", "--type", "--lang", "--paper"}, {}, 1);
    const Langue langue = o.Langue();
    const std::string rapport = o.Valeur("--report").value_or("times");
    const std::string papier = o.Valeur("--paper").value_or("A4");
    const std::string type = o.Valeur("--type").value_or("0");
    const auto sortie = o.Valeur("-o");
    if (!o.Valide || !sortie || sortie->empty() || (rapport != "times" && rapport != "outputs" && rapport != "satellite") ||
        (papier != "A4" && papier != "Letter") || (type != "0" && type != "1" && type != "2") ||
        (rapport == "satellite") != o.Valeur("--satellite").has_value())
        return Usage();
    QApplication application(argc, argv);
    MessagesConsole messages;
    SonsMuets sons;
    TFenetreEnfant document(messages, sons, ',');
    document.AppliqueLangue(langue);
    if (!document.LectureFichier(o.Positionnels[0]))
        return SortieFichier;
    document.SetCaption(Utf8VersCp1252(QFileInfo(QFile::decodeName(o.Positionnels[0].c_str())).completeBaseName().toStdString()));
    int onglet = 0;
    if (rapport == "outputs") {
        onglet = 1;
    } else if (rapport == "satellite") {
        const std::string nom = Utf8VersCp1252(*o.Valeur("--satellite"));
        const auto& onglets = document.Onglets();
        for (std::size_t i = 2; i < onglets.size() && onglet == 0; ++i)
            if (onglets[i] == nom)
                onglet = static_cast<int>(i);
        if (onglet == 0) {
            std::cerr << "zentora-pdf: no satellite " << *o.Valeur("--satellite") << " in this show\n";
            return SortieErreurs;
        }
    }
    if (onglet >= static_cast<int>(document.Onglets().size())) {
        std::cerr << "zentora-pdf: this show has no satellite\n";
        return SortieErreurs;
    }
    document.TabControlTableauChange(onglet);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QFile::decodeName(sortie->c_str()));
    pdf.setPageSize(QPageSize(papier == "A4" ? QPageSize::A4 : QPageSize::Letter));
    CanvasQt canvas(pdf);
    if (!document.Imprimer(canvas, 1, std::stoi(type)))
        return SortieFichier;
    return SortieSucces;
}
