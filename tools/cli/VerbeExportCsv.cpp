// zentora-cli export-csv SHOW.tir -o OUT.csv [--lang fr|en] [--separator ';'|','] [--decimal ','|'.']:
// the shot table as a spreadsheet file. The decimal separator follows the
// user's locale (under C or POSIX, the language) unless given; the field
// separator is ";" with a decimal comma.
#include "FeuLu.h"
#include "Options.h"
#include "Verbes.h"

#include "files/Csv.h"
#include "files/EcritureSure.h"
#include "files/MemeFichier.h"
#include "model/texte/Cp1252.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <iostream>

namespace ZentCli {

namespace {

// The user's numeric locale, asked for here only: nothing else in the
// program depends on the C library's locale.
char DecimalLocale(Zent::Langue langue)
{
    const char* nom = std::setlocale(LC_NUMERIC, "");
    const char decimal = nom && std::localeconv()->decimal_point ? std::localeconv()->decimal_point[0] : '.';
    const std::string garde = nom ? nom : "";
    std::setlocale(LC_NUMERIC, "C");
    return Zent::Fichier::DecimalCsvPour(garde, decimal, langue);
}

} // namespace

int VerbeExportCsv(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"-o", "--lang", "--separator", "--decimal"}, {}, 1);
    FeuLu lu;
    lu.Langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    const std::string decimal = o.Valeur("--decimal").value_or(std::string(1, DecimalLocale(lu.Langue)));
    const std::string separateur =
        o.Valeur("--separator").value_or(std::string(1, Fichier::SeparateurCsvPour(decimal.empty() ? ',' : decimal[0])));
    if (!o.Valide || !sortie || sortie->empty() || (decimal != "," && decimal != ".") ||
        (separateur != ";" && separateur != ",") || separateur == decimal)
        return Usage();
    if (Fichier::MemeFichier(o.Positionnels[0], *sortie)) {
        std::cerr << "zentora-cli: "
                  << Cp1252VersUtf8(Formate(Fichier::MsgSortieSurSpectacle.Selon(lu.Langue), {*sortie})) << '\n';
        return SortieUsage;
    }
    if (const auto fin = ChargeFeu(o.Positionnels[0], lu))
        return *fin;
    if (!Fichier::EcritFichierSur(*sortie, Fichier::ExporteCsv(lu.Spectacle, lu.Langue, separateur[0], decimal[0]))) {
        std::cerr << "zentora-cli: " << *sortie << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    return SortieSucces;
}

} // namespace ZentCli
