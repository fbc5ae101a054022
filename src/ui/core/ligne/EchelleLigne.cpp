/*
 * Maps between time and the timeline's pixels and keeps zoom and left edge within limits set by
 * the show's length and the window's width. Every change of size, length, zoom, scroll or saved
 * view ends in Borne, which clamps seconds per pixel first and then the origin, so the view never
 * starts before 0 or runs past the end margin. Ruler times are also formatted here as h:mm:ss with
 * an optional tenth.
 */
#include "ui/core/ligne/EchelleLigne.h"

#include "model/Temps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Zent::Ligne {

std::string TexteTempsRegle(double secondes, char separateurDecimal)
{
    const double t = ArrondiDixiemeHaut(secondes);
    // Infinite, NaN or huge times give an empty text rather than an overflowing count.
    if (!(std::fabs(t) < 1e15))
        return std::string();
    // Whole tenths: a tick at 3 x 0.1 s reads 0,3, never 0,2.
    const std::int64_t dixiemes = std::llround(std::fabs(t) * 10);
    char tampon[64];
    // 3725.3 s is 37253 tenths: 1 hour, 02 minutes, 05 seconds, tenth 3, read "1:02:05,3".
    int n = std::snprintf(tampon, sizeof tampon, "%s%lld:%02lld:%02lld", t < 0 ? "-" : "",
                          static_cast<long long>(dixiemes / 36000), static_cast<long long>(dixiemes / 600 % 60),
                          static_cast<long long>(dixiemes / 10 % 60));
    if (dixiemes % 10 != 0)
        n += std::snprintf(tampon + n, sizeof tampon - static_cast<std::size_t>(n), "%c%lld", separateurDecimal,
                           static_cast<long long>(dixiemes % 10));
    return std::string(tampon, static_cast<std::size_t>(n));
}

namespace {
// An empty or one-shot show still gets a few seconds of room.
constexpr double DureeVueMin = 10.0;
// The view may reach 3% past the show's end.
constexpr double MargeFin = 1.03;
} // namespace

void EchelleLigne::Dimensions(int largeur, int hauteur)
{
    // The trace keeps at least 20 pixels, so it never divides by zero or a negative width.
    LargeurVue = std::max(largeur, LargeurNoms + MargeDroite + 20);
    HauteurVue = std::max(hauteur, 40);
    Borne();
}

void EchelleLigne::Duree(double secondes)
{
    DureeTotale = std::max(0.0, secondes);
    Borne();
}

int EchelleLigne::LargeurTrace() const { return LargeurVue - LargeurNoms - MargeDroite; }

double EchelleLigne::SecondesParPixelMax() const
{
    // A 300 s show over 710 pixels gives 309 / 710, about 0.435 s per pixel; never below the
    // finest zoom.
    return std::max(SecondesParPixelMin, std::max(DureeTotale * MargeFin, DureeVueMin) / LargeurTrace());
}

void EchelleLigne::Zoom(double facteur, double x)
{
    if (!(facteur > 0))
        return;
    const double pivot = Temps(x);
    Spp = std::clamp(Spp / facteur, SecondesParPixelMin, SecondesParPixelMax());
    // The origin is derived again so that Temps(x) still gives the pivot at the new scale; Borne
    // may then shift it at an edge.
    Origine = pivot - (x - GaucheTrace()) * Spp;
    Borne();
}

void EchelleLigne::Defile(double pixels)
{
    Origine += pixels * Spp;
    Borne();
}

void EchelleLigne::Ajuste()
{
    // Both values already lie within Borne's limits.
    Spp = SecondesParPixelMax();
    Origine = 0;
}

void EchelleLigne::VaAuDebut() { Origine = 0; }

void EchelleLigne::VaALaFin()
{
    Origine = DureeTotale * MargeFin;
    Borne();
}

void EchelleLigne::Montre(double temps)
{
    // Keeps the time at least 10 pixels inside either edge.
    const double marge = 10 * Spp;
    if (temps < Origine + marge)
        Origine = temps - marge;
    else if (temps > Fin() - marge)
        Origine = temps + marge - LargeurTrace() * Spp;
    Borne();
}

void EchelleLigne::Place(double secondesParPixel, double debut)
{
    if (std::isfinite(secondesParPixel))
        Spp = secondesParPixel;
    if (std::isfinite(debut))
        Origine = debut;
    Borne();
}

double EchelleLigne::PasRegle(double largeurMin) const
{
    static constexpr std::array<double, 21> pas{0.1,  0.2,  0.5,  1,    2,    5,     10,    15,    30,    60,   120,
                                                300,  600,  900,  1800, 3600, 7200,  10800, 21600, 43200, 86400};
    for (double p : pas)
        if (p / Spp >= largeurMin)
            return p;
    // Days and more: whatever the show's length, labels keep their room.
    double p = pas.back();
    while (p / Spp < largeurMin && p < 1e15)
        p *= 2;
    return p;
}

void EchelleLigne::Borne()
{
    Spp = std::clamp(Spp, SecondesParPixelMin, SecondesParPixelMax());
    const double finMax = std::max(DureeTotale * MargeFin, DureeVueMin);
    // The origin stays between 0 and the point where the right edge meets finMax; a view wider
    // than that is pinned at 0.
    Origine = std::clamp(Origine, 0.0, std::max(0.0, finMax - LargeurTrace() * Spp));
}

} // namespace Zent::Ligne
