// zentora-pdf: the editor's printed reports as a PDF, without a display
// (the offscreen platform). zentora-cli pdf hands its arguments here, so that
// zentora-cli itself never links Qt.
//   zentora-pdf SHOW.tir -o OUT.pdf [--report times|outputs|satellite|presses]
//     [--satellite NAME] [--type 0|1|2] [--lang fr|en]
//     [--paper A5|A4|A3|Letter|Legal] [--landscape]
//   zentora-pdf timeline SHOW.tir -o FILE.png|FILE.pdf [--width PIXELS] [--lanes satellites|groups]
#include "Ligne.h"

#include "../cli/MessagesConsole.h"
#include "../cli/Options.h"

#include "files/CaptionDocument.h"
#include "files/ChargementFeu.h"
#include "files/FichierPlan.h"
#include "files/Verification.h"
#include "model/texte/Cp1252.h"
#include "print/Rapport.h"
#include "ui/core/document/AfficheChargement.h"
#include "ui/qt/CanvasQt.h"

#include <QApplication>
#include <QFile>
#include <QPageSize>
#include <QPrinter>

#include <iostream>
#include <optional>

namespace {

// The editor's decimal comma, as the reports print it.
constexpr char Separateur = ',';

// The paper sizes the print dialog offers, by their usual names in any case.
std::optional<QPageSize::PageSizeId> Papier(const std::string& nom)
{
    const std::pair<const char*, QPageSize::PageSizeId> papiers[] = {
        {"A5", QPageSize::A5}, {"A4", QPageSize::A4}, {"A3", QPageSize::A3},
        {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
    for (const auto& [texte, id] : papiers)
        if (QString::fromStdString(nom).compare(QLatin1String(texte), Qt::CaseInsensitive) == 0)
            return id;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace Zent;
    using namespace ZentCli;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::string(argv[1]) == "timeline") {
        QApplication application(argc, argv);
        return ZentPdf::DessineLigneTemps(std::vector<std::string>(argv + 2, argv + argc));
    }
    Options o = LitOptions(std::vector<std::string>(argv + 1, argv + argc),
                           {"-o", "--report", "--satellite", "--type", "--lang", "--paper"}, {"--landscape"}, 1);
    const Langue langue = o.Langue();
    const std::string rapport = o.Valeur("--report").value_or("times");
    const auto papier = Papier(o.Valeur("--paper").value_or("A4"));
    const std::string type = o.Valeur("--type").value_or("0");
    const auto sortie = o.Valeur("-o");
    if (!o.Valide || !sortie || sortie->empty() || (rapport != "times" && rapport != "outputs" && rapport != "satellite" &&
                                                        rapport != "presses") ||
        !papier || (type != "0" && type != "1" && type != "2") ||
        (rapport == "satellite") != o.Valeur("--satellite").has_value())
        return Usage();
    QApplication application(argc, argv);
    MessagesConsole messages;
    Spectacle show;
    const Fichier::CompteRenduChargement lu = Fichier::ChargeSpectacle(o.Positionnels[0], show, langue, Separateur);
    AfficheCompteRendu(messages, lu);
    if (!lu.Charge)
        return SortieFichier;
    Impression::TravailRapport travail;
    travail.LangueRapport = langue;
    travail.SeparateurDecimal = Separateur;
    travail.Document = Fichier::CaptionDocument(o.Positionnels[0]);
    // The channels as the editor shows them right after opening the show.
    travail.VoieAffichee = [affiche = Fichier::AffichageApresChargement(show, lu.VoiesLues, Separateur)](std::int32_t tir) {
        return affiche(ColonneTemps::Voie, tir);
    };
    if (rapport == "presses") {
        // The presses come from the show's plan, read as the editor reads it.
        const Fichier::LecturePlan plan = Fichier::LitPlan(o.Positionnels[0], show.Programme, show.Plan);
        const std::string texte = Fichier::TexteLecturePlan(plan, o.Positionnels[0], langue);
        if (!texte.empty())
            messages.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
        travail.Genre = Impression::Rapport::Appuis;
    } else if (rapport == "outputs") {
        if (show.Satelites.EstVide()) {
            std::cerr << "zentora-pdf: this show has no satellite\n";
            return SortieErreurs;
        }
        travail.Genre = Impression::Rapport::SortiesSatelites;
    } else if (rapport == "satellite") {
        travail.Satelite = Utf8VersCp1252(*o.Valeur("--satellite"));
        if (!show.Satelites.RechSatelite(travail.Satelite)) {
            std::cerr << "zentora-pdf: no satellite " << *o.Valeur("--satellite") << " in this show\n";
            return SortieErreurs;
        }
        travail.Genre = Impression::RapportsSatelite[static_cast<std::size_t>(std::stoi(type))];
    }
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(QFile::decodeName(sortie->c_str()));
    pdf.setPageSize(QPageSize(*papier));
    pdf.setPageOrientation(o.A("--landscape") ? QPageLayout::Landscape : QPageLayout::Portrait);
    CanvasQt canvas(pdf);
    if (!Impression::ImprimeRapport(canvas, show, travail)) {
        messages.Affiche(GenreMessage::Erreur, Impression::MsgErreurImpression.Selon(langue), Boutons::Ok);
        return SortieFichier;
    }
    return SortieSucces;
}
