/*
 * Makes the mono playback stream. Ouvre checks the settings, sorts the clicks, opens the music
 * resampled for the speed at the start time, and sets the frames left before the loop end. Lit
 * cuts each request at the loop boundary and restarts at BoucleDebut when it is reached. It fills
 * music scaled to 0.8, or silence, then mixes the clicks over it. TempsCourant converts the frames
 * given into music time.
 */
#include "audio/FluxLecture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zent::Audio {

namespace {
constexpr float VolumeMusique = 0.8f;
constexpr float VolumeClic = 0.5f;
} // namespace

ErreurSon FluxLecture::Ouvre(const ReglageLecture& reglage, int frequence)
{
    // Writing !(Vitesse > 0) also rejects NaN.
    if (frequence < FrequenceMin || frequence > FrequenceMax || !(reglage.Vitesse > 0.0) || !std::isfinite(reglage.Debut))
        return ErreurSon::HorsLimites;
    R = reglage;
    // Sorted so AjouteClics can find the first relevant click with lower_bound.
    std::sort(R.Clics.begin(), R.Clics.end());
    Frequence = frequence;
    Panne = ErreurSon::Aucune;
    if (const ErreurSon e = Repart(R.Debut); e != ErreurSon::Aucune)
        return e;
    // Example: Debut 10, BoucleFin 12, speed 0.5 and 48000 Hz give 2 × 48000 / 0.5 = 192000 frames
    // before the first restart.
    if (R.BoucleFin > R.BoucleDebut && R.Debut < R.BoucleFin)
        FinTour = std::llround((R.BoucleFin - R.Debut) * Frequence / R.Vitesse);
    return ErreurSon::Aucune;
}

ErreurSon FluxLecture::Repart(double debut)
{
    DebutTour = debut;
    Donnees = 0;
    if (R.Musique.empty())
        return ErreurSon::Aucune;
    // The music at a rate that, played at the device's, gives the speed.
    const int frequenceMusique = static_cast<int>(std::lround(Frequence / R.Vitesse));
    return Musique.Ouvre(R.Musique, frequenceMusique, debut);
}

double FluxLecture::TempsCourant() const
{
    return DebutTour + static_cast<double>(Donnees) * R.Vitesse / Frequence;
}

void FluxLecture::Lit(float* sortie, std::int64_t trames)
{
    while (trames > 0) {
        if (FinTour >= 0 && Donnees >= FinTour) {
            // The passage again, from its first frame.
            if (const ErreurSon e = Repart(R.BoucleDebut); e != ErreurSon::Aucune && Panne == ErreurSon::Aucune)
                Panne = e;
            // Every turn after the first lasts the whole passage, from BoucleDebut to BoucleFin.
            FinTour = std::llround((R.BoucleFin - R.BoucleDebut) * Frequence / R.Vitesse);
        }
        // Limiting n to the frames left in the turn keeps a block from crossing the loop point.
        const std::int64_t n = FinTour >= 0 ? std::min(trames, FinTour - Donnees) : trames;
        if (R.Musique.empty() || Panne != ErreurSon::Aucune)
            std::fill_n(sortie, n, 0.0f);
        else if (const ErreurSon e = Musique.Lit(Bloc, n); e != ErreurSon::Aucune) {
            Panne = e;
            std::fill_n(sortie, n, 0.0f);
        } else
            std::transform(Bloc.begin(), Bloc.end(), sortie, [](float v) { return v * VolumeMusique; });
        AjouteClics(sortie, n);
        Donnees += n;
        sortie += n;
        trames -= n;
    }
}

void FluxLecture::AjouteClics(float* sortie, std::int64_t trames) const
{
    if (R.Clics.empty())
        return;
    const double pas = R.Vitesse / Frequence; // music seconds per frame
    const double t0 = TempsCourant();
    const double t1 = t0 + static_cast<double>(trames) * pas;
    const double dureeMusique = DureeClicLecture * R.Vitesse;
    // The search starts one click length earlier, so a click begun in the previous block is
    // finished here.
    auto it = std::lower_bound(R.Clics.begin(), R.Clics.end(), t0 - dureeMusique);
    for (; it != R.Clics.end() && *it < t1; ++it) {
        // First frame at or after the click, within this block.
        const std::int64_t premier = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil((*it - t0) / pas - 1e-9)));
        const std::int64_t dernier =
            std::min<std::int64_t>(trames, static_cast<std::int64_t>(std::ceil((*it + dureeMusique - t0) / pas - 1e-9)));
        for (std::int64_t k = premier; k < dernier; ++k) {
            // Time is measured in heard seconds, so the tone stays at 1500 Hz and lasts 0.012 s at
            // any speed.
            const double entendu = (t0 + static_cast<double>(k) * pas - *it) / R.Vitesse;
            const float v = VolumeClic * static_cast<float>(std::sin(2 * std::numbers::pi * FrequenceClicLecture * entendu));
            sortie[k] = std::clamp(sortie[k] + v, -1.0f, 1.0f);
        }
    }
}

} // namespace Zent::Audio
