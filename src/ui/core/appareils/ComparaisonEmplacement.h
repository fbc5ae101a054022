#pragma once

#include "device/ContenuEmplacement.h"
#include "model/FeuArtifice.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zent {

// What differs between a console slot and what an upload of the show would
// leave there.
enum class GenreDifference {
    NonProgramme,  // the marker says the slot is empty
    Marque,        // programmed, but not the marker an upload writes
    Nom,           // the console shows the name, so it counts
    VoieSecours,   // one backup key's channel
    Voie,          // one shot's channel
    Retard,        // one shot's relative delay
    Type,          // manual or automatic
    DrapeauSecours,
    DernierTir,
    TirsEnPlus,    // the console goes on after the show's last shot
    TirsEnMoins,   // the console stops before it
    Entree,        // a shot's bytes differ outside the fields above
    EntreeLibre,   // a record after the last shot differs
};

// Stable lower-case ASCII name (the JSON "kind").
std::string_view NomGenre(GenreDifference genre);

struct Difference {
    GenreDifference Genre = GenreDifference::NonProgramme;
    int Emplacement = 0;
    // The shot as the time table numbers it; -1 when the difference is not
    // a shot's. For a backup channel, the key (0 for F5 .. 3 for F8).
    std::int32_t Tir = -1;
    std::int32_t Touche = -1;
    // Both values as text (Windows-1252), language-neutral: numbers,
    // delays in seconds with a point, "manual"/"automatic", "yes"/"no",
    // bytes in hexadecimal. More or fewer shots: each side's last shot.
    std::string Console, Spectacle;

    // The user's sentence.
    std::string Phrase(Langue langue) const;
};

// One slot compared with the show.
struct VerdictEmplacement {
    int Emplacement = 0;
    std::vector<Difference> Differences;
    // The document had unsaved changes: a match is with the editor, not the file.
    bool DocumentModifie = false;

    bool Identique() const { return Differences.empty(); }
    std::string Texte(Langue langue) const;
};

// Every field of a slot against the image of the show (program, title,
// backup channels). An empty slot gives the one "not programmed" difference.
VerdictEmplacement CompareEmplacement(const ContenuEmplacement& lu, int emplacement, const Spectacle& show,
                                      bool documentModifie);

// All the programmed slots compared: names the slot(s) that hold the show.
struct VerdictConsole {
    std::vector<VerdictEmplacement> Emplacements; // in slot order
    bool DocumentModifie = false;

    std::vector<int> EmplacementsIdentiques() const;
    bool Identique() const { return !EmplacementsIdentiques().empty(); }
    std::string Texte(Langue langue) const;
};

// `lus`: the slots read (index, content); unprogrammed ones are skipped.
VerdictConsole CompareEmplacements(const std::vector<std::pair<int, ContenuEmplacement>>& lus, const Spectacle& show,
                                   bool documentModifie);

} // namespace Zent
