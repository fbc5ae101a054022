// The document's print job: the report of the selected tab on a canvas.
#include "ui/core/document/TFenetreEnfant.h"

#include "files/MemeFichier.h"
#include "model/texte/Cp1252.h"
#include "print/Rapports.h"

#include <filesystem>
#include <fstream>

namespace Zent {

namespace {
constexpr TexteBilingue MsgErreurImpression{"Erreur d'impression", "Printing error"};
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

bool TFenetreEnfant::ExporterPdf(Impression::Canvas& c, const std::string& chemin, int typeImpression)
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
    if (!Imprimer(c, 1, typeImpression))
        return false;
    std::error_code e;
    if (std::filesystem::file_size(chemin, e) == 0 || e)
        return nonEcrit();
    return true;
}

bool TFenetreEnfant::Imprimer(Impression::Canvas& c, int copies, int typeImpression)
{
    using namespace Impression;
    try {
        const TypeMargesImpression m = CalculMargesImpression(c);
        const std::string onglet = IndexOnglet < static_cast<int>(ListeOnglets.size())
                                       ? ListeOnglets[static_cast<std::size_t>(IndexOnglet)]
                                       : std::string();
        c.Debut(Caption() + " : " + onglet, copies);
        const TextesFenetreEnfant textes = Textes(LangueCourante);
        const EnTeteRapport e{ChampTitre, textes.LabelVersion + "  " + Show.Version, textes.LabelNumSerie, LangueCourante};
        const int n = static_cast<int>(Show.Programme.GetNbTirs());
        switch (TypeOngletCourant()) {
        case 0: {
            SourceGrille g;
            Table.TextTitreColone(g.Entetes);
            Table.TextPourDefTailleColone(g.TextesLargeur);
            Table.TextPlusLongParColone(g.TextesDonnees);
            g.N = n;
            g.Ligne = [this](int j) {
                TypeListeTextColone t;
                Table.TextLigneDeTir(j, t);
                return t;
            };
            ImprimeTableauTemps(c, m, e, ChampNumSerie, Show.Programme.VoiesDeSecours(), g);
            break;
        }
        case 1: {
            SourceGrille g;
            if (Affectation) {
                Affectation->TextPourLeTireDesColones(g.Entetes);
                g.N = n;
                g.Ligne = [this](int j) {
                    TypeListeTextColone t;
                    Affectation->ListTexteUnTir(j, t);
                    return t;
                };
            }
            ImprimeSortiesSatelites(c, m, e, g);
            break;
        }
        default: {
            const Sate::CQ31* satelite = Show.Satelites.RechSatelite(NomSateliteOngletCourant());
            if (typeImpression == 2) {
                ImprimeAffectationSatelite(c, m, e, satelite);
            } else {
                const bool avecVoie = typeImpression == 1;
                TypeListeTextColone entetes;
                TableSatelite.TextPourLeTireDesColones(entetes, avecVoie);
                ImprimeSortiesSatelite(c, m, e, satelite, entetes, avecVoie);
            }
            break;
        }
        }
        c.Fin();
        return true;
    } catch (const std::exception&) {
        // Nothing of a failed job is printed.
        try {
            c.Abandon();
        } catch (const std::exception&) {
        }
        Msg.Affiche(GenreMessage::Erreur, MsgErreurImpression.Selon(LangueCourante), Boutons::Ok);
        return false;
    }
}

} // namespace Zent
