#pragma once

#include "audio/LecteurSon.h"

#include <cstdint>
#include <vector>

namespace Zent::Audio {

// Lowest and highest sample of a block of frames, all channels together,
// scaled to 16 bits.
struct Crete {
    std::int16_t Min = 0;
    std::int16_t Max = 0;
    bool operator==(const Crete&) const = default;
};

struct NiveauCretes {
    std::int32_t TramesParCrete = 0;
    std::vector<Crete> Cretes; // one per block; the last block may be short
    bool operator==(const NiveauCretes&) const = default;
};

// The waveform of a file at a few resolutions, finest first.
struct CretesSon {
    FormatSon Format;
    std::vector<NiveauCretes> Niveaux;
    bool operator==(const CretesSon& o) const
    {
        return Format.Frequence == o.Format.Frequence && Format.Canaux == o.Format.Canaux &&
               Format.Trames == o.Format.Trames && Niveaux == o.Niveaux;
    }
};

// Frames per peak of each level, finest first: each is four of the previous.
inline constexpr std::int32_t TramesParCreteNiveaux[] = {64, 256, 1024, 4096, 16384};

// Every level in one pass over the file, from where `lecteur` stands at its
// start. Annule when `avancement` asks to stop.
ErreurSon CalculeCretes(LecteurSon& lecteur, CretesSon& cretes, Avancement* avancement = nullptr);

// The level to draw at `tramesParPixel`: the coarsest that still has at
// least one peak per pixel (the finest when zoomed in past it).
std::size_t NiveauPourZoom(const CretesSon& cretes, double tramesParPixel);

} // namespace Zent::Audio
