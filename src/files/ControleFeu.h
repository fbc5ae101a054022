#pragma once

#include "files/Verification.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent::Fichier {

enum class Gravite { Erreur, Avertissement };

// What is wrong, one code per message verification can give, and the
// timeline's own warning.
enum class CodeConstat {
    TirInvalide, TirInactif, VoieInvalide, RetardInvalide, AbsoluInvalide, RetardIncoherent, VoieDeSecours,
    VoieDejaUtilisee, ErreurInconnue, VoieAffichee, VoiePasEntier, TempsPasNombre, RetardAffiche, AbsoluAffiche,
    SansNom, VoieSansSortie
};

// One problem of a show: the shot it is on (TirSpectacle for the show's
// name), its severity, its code and its message in the chosen language.
struct Constat {
    static constexpr std::int32_t TirSpectacle = -1;
    std::int32_t Tir = TirSpectacle;
    Gravite Niveau = Gravite::Erreur;
    CodeConstat Code = CodeConstat::ErreurInconnue;
    std::string Texte;
};

struct OptionsControle {
    // What the time table shows, compared with the program when given.
    TexteAffiche Affiche;
    // A channel that no satellite output carries, in a show with
    // satellites (a warning of the timeline; verification leaves it out).
    bool SortiesSatelites = false;
};

// Every problem of the show in shot order, the show's name last. Reads
// only: the show, its program's last error included, stays as it was.
std::vector<Constat> ControleSpectacle(const Spectacle& spectacle, Langue langue, const OptionsControle& options = {});

// The line verification lists for a problem ("Tir n°012, ERREUR : ...").
std::string LigneVerification(const Constat& constat, Langue langue);

} // namespace Zent::Fichier
