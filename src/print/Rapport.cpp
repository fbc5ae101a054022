/*
 * Turns one print job into a printed report. TitreTravail names the job after the document and the
 * view it prints. ImprimeRapport opens the job, builds the common header block in the job's
 * language, and passes the canvas, margins and header to the one layout routine the genre selects
 * before closing the job. An exception from any step aborts the job instead.
 */
#include "print/Rapport.h"

#include "model/texte/TextesVues.h"
#include "print/Rapports.h"
#include "print/SourcesRapports.h"

namespace Zent::Impression {

std::string TitreTravail(const TravailRapport& t)
{
    std::string vue;
    switch (t.Genre) {
    case Rapport::TableauTemps:
        vue = NomVueTemps.Selon(t.LangueRapport);
        break;
    case Rapport::SortiesSatelites:
        vue = NomVueSorties.Selon(t.LangueRapport);
        break;
    case Rapport::SortiesSatelite:
    case Rapport::SortiesEtVoiesSatelite:
    case Rapport::AffectationSatelite:
        // Satellite reports name their view by the satellite's name as the job gives it, not by a
        // translated label.
        vue = t.Satelite;
        break;
    case Rapport::Appuis:
        vue = NomRapportAppuis(t.LangueRapport);
        break;
    }
    return t.Document + " : " + vue;
}

bool ImprimeRapport(Canvas& c, const Spectacle& s, const TravailRapport& t)
{
    try {
        // Margins are read before the job opens; a failure here also ends in the catch below.
        const TypeMargesImpression m = CalculMargesImpression(c);
        c.Debut(TitreTravail(t), t.Copies);
        const Langue l = t.LangueRapport;
        const EnTeteRapport e{s.Titre, EtiquetteVersion.Selon(l) + "  " + s.Version, EtiquetteNumSerie.Selon(l), l};
        // Looked up for every genre; the satellite routines draw nothing for a null pointer, so an
        // unknown name still opens and closes an empty job.
        const Sate::CQ31* satelite = s.Satelites.RechSatelite(t.Satelite);
        switch (t.Genre) {
        case Rapport::TableauTemps:
            ImprimeTableauTemps(c, m, e, s.NumeroSerie, s.Programme.VoiesDeSecours(),
                                SourceTableauTemps(s.Programme, l, t.SeparateurDecimal, t.VoieAffichee));
            break;
        case Rapport::SortiesSatelites:
            ImprimeSortiesSatelites(c, m, e, SourceSortiesSatelites(s, l));
            break;
        case Rapport::SortiesSatelite:
        case Rapport::SortiesEtVoiesSatelite: {
            const bool avecVoie = t.Genre == Rapport::SortiesEtVoiesSatelite;
            ImprimeSortiesSatelite(c, m, e, satelite, EntetesSortiesSatelite(l, avecVoie), avecVoie);
            break;
        }
        case Rapport::AffectationSatelite:
            ImprimeAffectationSatelite(c, m, e, satelite);
            break;
        case Rapport::Appuis:
            ImprimeFeuilleAppuis(c, m, e, SourceAppuis(s, l, t.SeparateurDecimal));
            break;
        }
        c.Fin();
        return true;
    } catch (const std::exception&) {
        // Nothing of a failed job is printed.
        try {
            // Exceptions from Abandon are swallowed so that the caller only ever sees false.
            c.Abandon();
        } catch (const std::exception&) {
        }
        return false;
    }
}

} // namespace Zent::Impression
