/*
 * Finds beat times by feeding the reader's mono samples, one hop at a time, to aubio's tempo
 * tracker, then derives a tempo from the spacing of those beats. DetecteBattements reads blocks
 * until the reader returns zero frames, fills a hop-sized input vector across block boundaries,
 * and records the tracker's latest beat time whenever it reports one; progress and cancellation go
 * through the optional Avancement. TempoDesBattements then turns the collected times into beats
 * per minute.
 */
#include "audio/Battements.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zent::Audio {

namespace {

// A short hop places the beats on a click track to a few milliseconds; the
// tracker's usual 512 misses them by more than a beat test allows.
constexpr uint_t Fenetre = 1024;
// Saut is also the length of the input vector, so each aubio_tempo_do call consumes exactly one
// hop.
constexpr uint_t Saut = 128;

// These deleters let unique_ptr free the aubio objects on every return, including cancellation and
// read errors.
struct LibereTempo {
    void operator()(aubio_tempo_t* t) const { del_aubio_tempo(t); }
};
struct LibereVecteur {
    void operator()(fvec_t* v) const { del_fvec(v); }
};

} // namespace

double TempoDesBattements(const std::vector<double>& temps)
{
    // Only strictly increasing gaps count; equal or backward times are skipped.
    std::vector<double> ecarts;
    for (std::size_t i = 1; i < temps.size(); ++i)
        if (temps[i] > temps[i - 1])
            ecarts.push_back(temps[i] - temps[i - 1]);
    if (ecarts.empty())
        return 0.0;
    std::vector<double> tries = ecarts;
    // With an even count this takes the upper middle. Example: gaps 0.5, 0.5, 0.52, 1.0 give
    // median 0.52 and a tolerance of 0.052, so 1.0 is dropped and the tempo is 60 × 3 / 1.52 ≈
    // 118.4.
    std::nth_element(tries.begin(), tries.begin() + static_cast<std::ptrdiff_t>(tries.size() / 2), tries.end());
    const double mediane = tries[tries.size() / 2];
    double somme = 0.0;
    int nombre = 0;
    for (const double e : ecarts)
        if (std::abs(e - mediane) <= 0.1 * mediane) {
            somme += e;
            ++nombre;
        }
    // This is 60 divided by the mean kept gap; the median gap itself always passes the test.
    return nombre > 0 ? 60.0 * nombre / somme : 0.0;
}

ErreurSon DetecteBattements(LecteurSon& lecteur, Battements& battements, Avancement* avancement)
{
    // Cleared first, so every error return leaves no beats and a tempo of 0.
    battements = {};
    const FormatSon& f = lecteur.Format();
    std::unique_ptr<aubio_tempo_t, LibereTempo> tempo(
        new_aubio_tempo("default", Fenetre, Saut, static_cast<uint_t>(f.Frequence)));
    std::unique_ptr<fvec_t, LibereVecteur> entree(new_fvec(Saut));
    std::unique_ptr<fvec_t, LibereVecteur> sortie(new_fvec(1));
    if (!tempo || !entree || !sortie)
        return ErreurSon::Lecture;
    if (avancement)
        avancement->Total.store(f.Trames);
    std::vector<float> bloc;
    // Because pris survives across blocks, a hop can span two reads; a final partial hop is never
    // analysed.
    std::size_t pris = 0; // samples of the hop filled so far
    for (;;) {
        if (avancement && avancement->Annule.load())
            return ErreurSon::Annule;
        std::int64_t lues = 0;
        if (const ErreurSon e = lecteur.LitMono(bloc, 16384, lues); e != ErreurSon::Aucune)
            return e;
        if (lues == 0)
            break;
        for (const float x : bloc) {
            entree->data[pris++] = x;
            if (pris < Saut)
                continue;
            pris = 0;
            aubio_tempo_do(tempo.get(), entree.get(), sortie.get());
            // A nonzero first output means the tracker placed a beat in this hop; its time in
            // seconds comes from aubio_tempo_get_last_s.
            if (sortie->data[0] != 0)
                battements.Temps.push_back(static_cast<double>(aubio_tempo_get_last_s(tempo.get())));
        }
        if (avancement)
            avancement->Fait.store(lecteur.Position());
    }
    battements.Tempo = TempoDesBattements(battements.Temps);
    return ErreurSon::Aucune;
}

} // namespace Zent::Audio
