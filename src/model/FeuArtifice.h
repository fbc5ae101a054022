#pragma once

#include "model/CQ52.h"
#include "model/CodesErreur.h"
#include "model/PlanFeu.h"
#include "model/TypeListeSatelites.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zent {

inline constexpr std::size_t LongueurTitreMax = 24;
inline constexpr std::size_t LongueurNumSerieMax = 10;

// One show without a window: the three header texts, the console program
// (shots, backup channels, search list) and the satellites. Files, checks,
// printing, salvos and uploads all work on it; the document window shows it.
class Spectacle {
public:
    Spectacle() = default;
    Spectacle(const Spectacle& source) { Copie(source); }
    Spectacle& operator=(const Spectacle& source)
    {
        if (this != &source)
            Copie(source);
        return *this;
    }

    std::string Titre, NumeroSerie, Version;
    CQ52 Programme;
    Sate::TypeListeSatelites Satelites;
    // Press times, music and view of the timeline; kept beside the program
    // file, never in it.
    PlanSpectacle Plan;

    // Independent copy of everything (the undo snapshots).
    void Copie(const Spectacle& source);

    // Whether a satellite of that name and serial number may join the show:
    // Succes, AvertNumSerieVide (serial 0, allowed), ErrNomSatVide,
    // ErrNomSatExiste, ErrNumSerieSatExiste or ErrSoixantaineInconnue. Once a
    // satellite exists, a name may not repeat, ignoring case, another
    // satellite's name nor the caption of a fixed tab in either language, so
    // that a show loads the same whatever the language.
    CodeRetour ControleNouveauSatelite(std::string_view nom, std::uint32_t numSerie, int soixantaine) const;
};

// Case folding of Windows-1252 letters.
bool EgalSansCasse(std::string_view a, std::string_view b);

} // namespace Zent
