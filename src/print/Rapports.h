#pragma once

#include "model/CQ31.h"
#include "model/CQ52.h"
#include "print/MiseEnPage.h"

#include <array>
#include <functional>
#include <string>

namespace Zent::Impression {

// What every report prints in its header block, and the language.
struct EnTeteRapport {
    std::string Titre;        // the show name
    std::string LigneVersion; // the version field's label, two blanks, its text
    std::string EtiquetteNumSerie;
    Langue LangueRapport = Francais;
};

// A grid's texts as the reports read them: the header, the texts that set
// the column widths, each column's widest row text, and the rows.
struct SourceGrille {
    TypeListeTextColone Entetes;
    TypeListeTextColone TextesLargeur;
    TypeListeTextColone TextesDonnees;
    int N = 0;
    std::function<TypeListeTextColone(int)> Ligne;
};

// The shot table: the serial number, the device, the four backup channels
// on page 1, then the time table's rows, the description keeping a third of
// the width on any paper.
void ImprimeTableauTemps(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const std::string& numSerie,
                         const std::array<std::int32_t, NbVoieSecours>& secours, const SourceGrille& grille);
// The satellite outputs of every shot: equal columns, as wide as the
// widest of the first two headers, narrower when they would pass the margin.
void ImprimeSortiesSatelites(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const SourceGrille& grille);
// One satellite's 60 outputs, with or without the channel column; nothing
// without a satellite.
void ImprimeSortiesSatelite(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const Sate::CQ31* satelite,
                            const TypeListeTextColone& entetes, bool avecVoie);
// One satellite's output board on one page, with the footer.
void ImprimeAffectationSatelite(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e,
                                const Sate::CQ31* satelite);

// The press sheet: one row per key press of the show, the show's total
// length on page 1.
struct SourceFeuilleAppuis {
    SourceGrille Grille;
    std::string Duree; // the show's total length, h:mm:ss,d
};
void ImprimeFeuilleAppuis(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e,
                          const SourceFeuilleAppuis& source);

std::string NomRapportTemps(Langue langue);
std::string NomRapportAppuis(Langue langue);
std::string NomRapportSortiesSatelites(Langue langue);

} // namespace Zent::Impression
