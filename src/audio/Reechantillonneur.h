#pragma once

#include "audio/LecteurSon.h"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct SRC_STATE_tag SRC_STATE;

namespace Zent::Audio {

// Changes the rate of a mono stream, block by block.
class Reechantillonneur {
public:
    Reechantillonneur(int frequenceEntree, int frequenceSortie);
    ~Reechantillonneur();
    Reechantillonneur(const Reechantillonneur&) = delete;
    Reechantillonneur& operator=(const Reechantillonneur&) = delete;

    bool Valide() const { return Etat != nullptr; }
    // Appends to `sortie` what `entree` gives; `fin` with the last block
    // flushes what the filter holds.
    bool Traite(const std::vector<float>& entree, bool fin, std::vector<float>& sortie);

private:
    SRC_STATE* Etat = nullptr;
    double Rapport = 1.0;
};

// A sound file as a mono stream at another rate, from a chosen time on,
// with silence before its start and after its end.
class FluxMusique {
public:
    // `debut`: time in the file of the first frame given, seconds (negative:
    // that much silence first).
    ErreurSon Ouvre(const std::string& chemin, int frequenceSortie, double debut);
    // Exactly `trames` frames at the output rate.
    ErreurSon Lit(std::vector<float>& sortie, std::int64_t trames);
    const FormatSon& Format() const { return Lecteur.Format(); }

private:
    LecteurSon Lecteur;
    std::unique_ptr<Reechantillonneur> Conversion;
    std::int64_t Silence = 0;  // output frames of silence still to give
    std::vector<float> Attente; // converted frames not given yet
    std::vector<float> Bloc;
    bool Fin = false;
};

} // namespace Zent::Audio
