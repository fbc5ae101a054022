// zentora-pdf timeline SHOW.tir -o FILE.png|FILE.pdf [--width PIXELS]
//   [--lanes satellites|groups] [--lang fr|en]
// The whole show's timeline, drawn without a window.
#include "Ligne.h"

#include "../cli/FeuLu.h"
#include "../cli/MessagesConsole.h"
#include "../cli/Options.h"

#include "ui/qt/ligne/FichierLigne.h"

#include <QFile>

#include <charconv>
#include <iostream>

namespace ZentPdf {

// Takes one positional show and four valued options.
int DessineLigneTemps(const std::vector<std::string>& arguments)
{
    using namespace ZentCli;
    Options o = LitOptions(arguments, {"-o", "--width", "--lanes", "--lang"}, {}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    const std::string couloirs = o.Valeur("--lanes").value_or("satellites");
    // The default width goes through the same parse as a given width, so both are checked alike.
    const std::string texteLargeur = o.Valeur("--width").value_or(std::to_string(Zent::Ligne::ExportLigne::LargeurDefaut));
    int largeur = 0;
    // The whole text must be consumed and land within 200..20000. "1200" passes, while "800px"
    // fails because fin stops at 'p'.
    const auto [fin, erreur] = std::from_chars(texteLargeur.data(), texteLargeur.data() + texteLargeur.size(), largeur);
    const QString nom = sortie ? QFile::decodeName(sortie->c_str()) : QString();
    // The format follows the extension in any case. Without -o the name is empty, matches neither
    // extension, and ends in the usage message.
    const bool png = nom.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    const bool pdf = nom.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (!o.Valide || (!png && !pdf) || erreur != std::errc() || fin != texteLargeur.data() + texteLargeur.size() ||
        largeur < 200 || largeur > 20000 || (couloirs != "satellites" && couloirs != "groups"))
        return Usage();
    if (const auto code = ChargeFeu(o.Positionnels[0], lu))
        return *code;
    // "groups" selects ModeCouloirs::Soixantaines, and any other accepted value selects Satelites.
    const Zent::ModeCouloirs mode = couloirs == "groups" ? Zent::ModeCouloirs::Soixantaines : Zent::ModeCouloirs::Satelites;
    // The editor's decimal comma in French, a point in English.
    const char separateur = lu.Langue == Zent::Anglais ? '.' : ',';
    // Only the PNG path is given largeur, so --width changes only PNG output.
    const bool ecrit = png ? Zent::EcritLignePng(Zent::Ligne::ExportLigne(lu.Spectacle, largeur, mode, lu.Langue, separateur), nom)
                           : Zent::EcritLignePdf(lu.Spectacle, mode, lu.Langue, separateur, nom);
    if (!ecrit) {
        // sortie holds a value here, because an empty name matched neither extension above.
        std::cerr << "zentora-pdf: " << *sortie << ": cannot be written\n";
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentPdf
