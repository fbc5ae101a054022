#pragma once

#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"
#include "print/Canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace Zent::Impression {

// The reports a show prints. A new report is a value here and its layout.
enum class Rapport {
    TableauTemps,           // the shot table: channels, times, descriptions
    SortiesSatelites,       // the output each satellite gives each shot
    SortiesSatelite,        // one satellite's outputs with their descriptions
    SortiesEtVoiesSatelite, // the same with their channels
    AffectationSatelite,    // one satellite's output board
    Appuis,                 // the operator's press sheet: each key press on the show's clock
};

// A satellite's reports, in the order its report choice lists them.
inline constexpr std::array<Rapport, 3> RapportsSatelite{Rapport::SortiesSatelite, Rapport::SortiesEtVoiesSatelite,
                                                         Rapport::AffectationSatelite};

// One print job of one report of a show.
struct TravailRapport {
    Rapport Genre = Rapport::TableauTemps;
    // The satellite of a satellite's report; an unknown one prints nothing.
    std::string Satelite;
    Langue LangueRapport = Francais;
    char SeparateurDecimal = ',';
    // The job's title names the document, then the view the report prints.
    std::string Document;
    int Copies = 1;
    // The channel text of a shot when the time table shows another than the
    // program's (a channel refused at load); the program's when not given.
    std::function<std::string(std::int32_t tir)> VoieAffichee;
};

inline constexpr TexteBilingue MsgErreurImpression{"Erreur d'impression", "Printing error"};

// Prints the report as one job; a failure aborts the job (nothing of it is
// printed) and gives false.
bool ImprimeRapport(Canvas& c, const Spectacle& show, const TravailRapport& travail);

// "document : view", the view being the report's tab in the editor.
std::string TitreTravail(const TravailRapport& travail);

} // namespace Zent::Impression
