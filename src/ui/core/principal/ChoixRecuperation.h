#pragma once

#include "files/VerrouRecuperation.h"
#include "model/texte/Textes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zent {

class TMainForm;

// One recovery copy as the start-up list shows it (Windows-1252 texts).
struct LigneRecuperation {
    std::string Nom;      // the document's caption
    std::string Fichier;  // the user's file, or that it was never saved
    std::string Heure;    // time of the last change, local
    std::string Remarque; // a warning, or why it cannot be recovered
    bool Recuperable = true;
};

// Texts of the start-up list in one language.
struct TextesChoixRecuperation {
    std::string Titre, Explication, Recuperer, Abandonner, PlusTard;
    std::vector<std::string> Colonnes;
};

// What the editor offers at start for the shows a crash, a kill or a power
// cut left behind: the recovery copies no running editor owns, each to
// Recover (a modified document naming its own file), Discard (the copy
// deleted) or leave for Later. A copy that cannot be read, or whose show
// does not load, is said and kept.
class ChoixRecuperation {
public:
    ChoixRecuperation(TMainForm& form, const std::string& dossier, Langue langue);
    ~ChoixRecuperation() { PlusTard(); }

    static TextesChoixRecuperation Textes(Langue langue);
    const std::vector<LigneRecuperation>& Lignes() const { return Lignes_; }
    bool Vide() const { return Lignes_.empty(); }

    // Opens line `i`'s show; the line goes. When it does not load the line
    // stays, says so and cannot be recovered any more; false.
    bool Recupere(std::size_t i);
    // Deletes line `i`'s copy; the line goes.
    void Abandonne(std::size_t i);
    // Lets every copy left go, kept for a later start.
    void PlusTard();

private:
    LigneRecuperation Decrit(const Fichier::FichierRecupere& f) const;

    TMainForm& Form;
    Langue LangueCourante;
    std::vector<Fichier::FichierRecupere> Fichiers;
    std::vector<LigneRecuperation> Lignes_;
};

} // namespace Zent
