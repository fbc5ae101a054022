// zentora-cli import-csv IN.csv -o OUT.tir [--lang fr|en]: a show from a
// spreadsheet file. Refused rows are listed on stderr with their line
// numbers; the rows kept are written all the same, and the exit is 1. Rows
// kept otherwise than they read are listed too, as remarks (exit 0).
#include "Options.h"
#include "Verbes.h"

#include "files/Csv.h"
#include "files/EcrivainProgramme.h"
#include "files/FichierPlan.h"
#include "files/ListeFichier.h"
#include "model/texte/Cp1252.h"

#include <cerrno>
#include <cstring>
#include <iostream>

namespace ZentCli {

int VerbeImportCsv(const std::vector<std::string>& arguments)
{
    using namespace Zent;
    Options o = LitOptions(arguments, {"-o", "--lang"}, {}, 1);
    const Langue langue = o.Langue();
    const auto sortie = o.Valeur("-o");
    if (!o.Valide || !sortie || sortie->empty())
        return Usage();
    const auto octets = Fichier::LitFichierListe(o.Positionnels[0]);
    if (!octets) {
        std::cerr << "zentora-cli: " << o.Positionnels[0] << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    Spectacle show;
    const Fichier::ImportCsv r = Fichier::ImporteCsv(*octets, show, langue);
    if (!r.Lu) {
        std::cerr << Cp1252VersUtf8(r.Message) << '\n';
        return SortieErreurs;
    }
    for (const auto& refus : r.Refusees)
        std::cerr << Cp1252VersUtf8(refus.Message) << '\n';
    for (const auto& remarque : r.Remarques)
        std::cerr << Cp1252VersUtf8(remarque.Message) << '\n';
    if (r.Remplaces > 0)
        std::cerr << Cp1252VersUtf8(Formate(TexteBilingue{"%i caractère(s) hors de Windows-1252 remplacé(s) par \"?\".",
                                                          "%i character(s) outside Windows-1252 replaced by \"?\"."}
                                                .Selon(langue),
                                            {r.Remplaces}))
                  << '\n';
    // A plan left by a previous show of that name goes with its backup.
    if (!Fichier::EcritPlan(*sortie, show.Plan, show.Programme) || !Fichier::EcritFichierProgramme(*sortie, show, ',')) {
        std::cerr << "zentora-cli: " << *sortie << ": " << std::strerror(errno) << '\n';
        return SortieFichier;
    }
    return r.Refusees.empty() ? SortieSucces : SortieErreurs;
}

} // namespace ZentCli
