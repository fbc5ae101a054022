// The document's print job: a report of its show on a canvas, the selected tab's by default.
#include "ui/core/document/TFenetreEnfant.h"

#include "files/MemeFichier.h"
#include "model/texte/Cp1252.h"
#include "print/Rapport.h"

#include <filesystem>
#include <fstream>

namespace Zent {

namespace {
constexpr TexteBilingue MsgNonEcrit{"Le fichier \"%s\" n'a pas pu être écrit.", "The file \"%s\" could not be written."};
} // namespace

bool TFenetreEnfant::ExportPossibleVers(const std::string& chemin)
{
    if (CheminFichier.empty() || !Fichier::MemeFichier(CheminFichier, chemin))
        return true;
    Msg.Affiche(GenreMessage::Erreur, Formate(Fichier::MsgSortieSurSpectacle.Selon(LangueCourante), {Utf8VersCp1252(chemin)}),
                Boutons::Ok);
    return false;
}

std::optional<Impression::Rapport> TFenetreEnfant::RapportOnglet() const
{
    switch (TypeOngletCourant()) {
    case 0:
        return Impression::Rapport::TableauTemps;
    case 1:
        return Impression::Rapport::SortiesSatelites;
    default:
        return std::nullopt; // a satellite's tab: the user chooses
    }
}

Impression::Rapport TFenetreEnfant::RapportOnglet(int choixSatelite) const
{
    const std::size_t choix = choixSatelite >= 0 && choixSatelite < static_cast<int>(Impression::RapportsSatelite.size())
                                  ? static_cast<std::size_t>(choixSatelite)
                                  : 0;
    return RapportOnglet().value_or(Impression::RapportsSatelite[choix]);
}

bool TFenetreEnfant::ExporterPdf(Impression::Canvas& c, const std::string& chemin, Impression::Rapport rapport)
{
    if (!ExportPossibleVers(chemin))
        return false;
    const auto nonEcrit = [&] {
        Msg.Affiche(GenreMessage::Erreur, Formate(MsgNonEcrit.Selon(LangueCourante), {Utf8VersCp1252(chemin)}), Boutons::Ok);
        return false;
    };
    // A PDF writer that cannot open its file fails as a print job would;
    // the user is told about the file instead.
    if (!std::ofstream(chemin, std::ios::binary | std::ios::trunc))
        return nonEcrit();
    if (!Imprimer(c, 1, rapport))
        return false;
    std::error_code e;
    if (std::filesystem::file_size(chemin, e) == 0 || e)
        return nonEcrit();
    return true;
}

bool TFenetreEnfant::Imprimer(Impression::Canvas& c, int copies, Impression::Rapport rapport)
{
    Impression::TravailRapport t;
    t.Genre = rapport;
    t.Satelite = NomSateliteOngletCourant();
    t.LangueRapport = LangueCourante;
    t.SeparateurDecimal = Separateur;
    t.Document = Caption();
    t.Copies = copies;
    // The channels as the table shows them (one refused at load stays as the file named it).
    t.VoieAffichee = [affiche = TexteAfficheTable()](std::int32_t tir) { return affiche(ColonneTemps::Voie, tir); };
    if (Impression::ImprimeRapport(c, Show, t))
        return true;
    Msg.Affiche(GenreMessage::Erreur, Impression::MsgErreurImpression.Selon(LangueCourante), Boutons::Ok);
    return false;
}

} // namespace Zent
