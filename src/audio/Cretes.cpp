/*
 * Builds a waveform at several resolutions. One streaming pass takes, for each 64-frame block, the
 * minimum and maximum over all channels. Each coarser level is then merged from the one before it,
 * in groups sized by the ratio between table entries. NiveauPourZoom picks which level to draw at
 * a given zoom.
 */
#include "audio/Cretes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zent::Audio {

namespace {

std::int16_t En16(float x)
{
    // Clamped before scaling, so -1 maps to -32767 and -32768 never occurs; lround rounds halves
    // away from zero.
    const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lround(v));
}

} // namespace

ErreurSon CalculeCretes(LecteurSon& lecteur, CretesSon& cretes, Avancement* avancement)
{
    const FormatSon& f = lecteur.Format();
    cretes = {};
    cretes.Format = f;
    const std::size_t c = static_cast<std::size_t>(f.Canaux);
    // The finest level comes from the samples; each coarser one from the
    // finest, so the file is read once.
    NiveauCretes fin{TramesParCreteNiveaux[0], {}};
    fin.Cretes.reserve(static_cast<std::size_t>(f.Trames / TramesParCreteNiveaux[0] + 1));
    // These start values let the first sample of a block set both extremes.
    float bas = std::numeric_limits<float>::max();
    float haut = std::numeric_limits<float>::lowest();
    std::int32_t dansBloc = 0;
    std::vector<float> bloc;
    if (avancement)
        avancement->Total.store(f.Trames);
    for (;;) {
        if (avancement && avancement->Annule.load())
            return ErreurSon::Annule;
        std::int64_t lues = 0;
        const ErreurSon e = lecteur.LitBloc(bloc, 16384, lues);
        if (e != ErreurSon::Aucune)
            return e;
        if (lues == 0)
            break;
        for (std::size_t i = 0; i < static_cast<std::size_t>(lues); ++i) {
            for (std::size_t k = 0; k < c; ++k) {
                // NaN and infinite samples count as 0 so they cannot poison a peak.
                const float x = std::isfinite(bloc[i * c + k]) ? bloc[i * c + k] : 0.0f;
                bas = std::min(bas, x);
                haut = std::max(haut, x);
            }
            if (++dansBloc == fin.TramesParCrete) {
                fin.Cretes.push_back({En16(bas), En16(haut)});
                bas = std::numeric_limits<float>::max();
                haut = std::numeric_limits<float>::lowest();
                dansBloc = 0;
            }
        }
        if (avancement)
            avancement->Fait.store(lecteur.Position());
    }
    // A short trailing block gets its own peak: 1000 frames give 15 full blocks plus one of 40
    // frames, 16 peaks in all.
    if (dansBloc > 0)
        fin.Cretes.push_back({En16(bas), En16(haut)});
    cretes.Niveaux.push_back(std::move(fin));
    for (std::size_t n = 1; n < std::size(TramesParCreteNiveaux); ++n) {
        const NiveauCretes& avant = cretes.Niveaux.back();
        // The ratio is 4 at each step. Groups stop at the end, so 16 peaks of 64 frames merge into
        // 4 of 256, and 17 would merge into 5.
        const std::size_t facteur = static_cast<std::size_t>(TramesParCreteNiveaux[n] / avant.TramesParCrete);
        NiveauCretes niveau{TramesParCreteNiveaux[n], {}};
        for (std::size_t i = 0; i < avant.Cretes.size(); i += facteur) {
            Crete cr = avant.Cretes[i];
            for (std::size_t j = i + 1; j < std::min(i + facteur, avant.Cretes.size()); ++j) {
                cr.Min = std::min(cr.Min, avant.Cretes[j].Min);
                cr.Max = std::max(cr.Max, avant.Cretes[j].Max);
            }
            niveau.Cretes.push_back(cr);
        }
        cretes.Niveaux.push_back(std::move(niveau));
    }
    return ErreurSon::Aucune;
}

// Levels run from fine to coarse, so the last one not exceeding the zoom wins: 300 frames per
// pixel picks 256, level 1. Below 64 frames per pixel, and for an empty list, it returns 0.
std::size_t NiveauPourZoom(const CretesSon& cretes, double tramesParPixel)
{
    std::size_t choisi = 0;
    for (std::size_t n = 0; n < cretes.Niveaux.size(); ++n)
        if (cretes.Niveaux[n].TramesParCrete <= tramesParPixel)
            choisi = n;
    return choisi;
}

} // namespace Zent::Audio
