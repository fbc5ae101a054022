#pragma once

#include "device/ContenuEmplacement.h"
#include "model/FeuArtifice.h"
#include "model/Remarque.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zent {

// What a slot holds that no upload of this editor could have written.
enum class GenreAnomalie {
    MarqueVide,          // marker 0 (perhaps a cut upload): read only after a question
    MarqueInconnue,      // marker other than 0 or 1, or copies that disagree
    OctetsApresNom,      // bytes after the name's terminating zero
    VoieSecoursInvalide, // backup channel 0 or above 599
    SecoursRefusee,      // the rebuilt show refused a backup channel
    PasDeDernierTir,     // no last-shot flag: only shot 0 is read back
    PlusieursDerniers,   // a last-shot flag after the first
    Depart,              // shot 0 not manual or not on channel 0
    VoieInvalide,        // channel above 599
    BitsInconnus,        // bit 5 (or 2, 3) of the entry set
    RetardTropCourt,     // automatic delay below 0.1 s
    DrapeauSecours,      // backup flag that does not match the backup channels
    EntreeApresFin,      // not the inactive encoding of its record
    TirRefuse,           // the rebuilt show refused the shot (result code)
};

struct Anomalie {
    GenreAnomalie Genre = GenreAnomalie::MarqueVide;
    std::int32_t Tir = -1;   // the shot or record, -1 when none
    std::int32_t Valeur = 0; // the value at fault: channel, tenths, key, position, count
    // What the new show holds instead (channel, tenths, last shot read back).
    std::int32_t Garde = 0;
    CodeRetour Code = 0;     // a refusal's result code
    // What was read, as text: marker bytes, entry bytes, bits, "yes"/"no",
    // "manual"/"automatic".
    std::string Lu;

    std::string Texte(Langue langue) const;
};

struct ProgrammeRelu {
    Spectacle Show;
    std::vector<Anomalie> Anomalies;

    // The slot's marker is 0: the caller asks before using the show.
    bool MarqueVide() const;
    // The messages the new document opens with: the marker warning first,
    // then every anomaly.
    std::vector<Remarque> Remarques(Langue langue) const;
};

// A slot read turned into a new show named after the slot, with the
// console's serial number; descriptions and satellites stay empty.
ProgrammeRelu RelitProgramme(const ContenuEmplacement& contenu, std::uint32_t numSerieConsole);

} // namespace Zent
