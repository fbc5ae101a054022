// The document and spreadsheet files.
#include "ui/core/document/TFenetreEnfant.h"

namespace Zent {

// Returns the shot table as spreadsheet text in the document's language. SeparateurCsvPour derives
// the field separator from the decimal mark, and the same mark is passed on for the numbers.
std::string TFenetreEnfant::TexteCsv(char decimal)
{
    return Fichier::ExporteCsv(Show, LangueCourante, Fichier::SeparateurCsvPour(decimal), decimal);
}

void TFenetreEnfant::PrendImportCsv(const Spectacle& show, const Fichier::ImportCsv& rapport)
{
    // Only the program is taken from the imported show; the title, version, serial number,
    // satellites and plan stay as they are.
    Show.Programme.Copie(show.Programme);
    // Other shots: no press of the previous program applies to them.
    Show.Plan.AbandonneAppuis();
    Rafraichit();
    SetModifie(true);
    std::string texte;
    for (const auto& refus : rapport.Refusees)
        texte += refus.Message + "\n";
    for (const auto& remarque : rapport.Remarques)
        texte += remarque.Message + "\n";
    if (rapport.Remplaces > 0)
        texte += Formate(TexteBilingue{"%i caractère(s) hors de Windows-1252 remplacé(s) par \"?\".",
                                       "%i character(s) outside Windows-1252 replaced by \"?\"."}
                             .Selon(LangueCourante),
                         {rapport.Remplaces});
    // An import with no refused rows, no remarks and no replaced characters shows no box.
    if (!texte.empty())
        Msg.Affiche(GenreMessage::Avertissement, texte, Boutons::Ok);
}

} // namespace Zent
