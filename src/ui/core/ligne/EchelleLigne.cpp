#include "ui/core/ligne/EchelleLigne.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zent::Ligne {

namespace {
// An empty or one-shot show still gets a few seconds of room.
constexpr double DureeVueMin = 10.0;
constexpr double MargeFin = 1.03;
} // namespace

void EchelleLigne::Dimensions(int largeur, int hauteur)
{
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
    return std::max(SecondesParPixelMin, std::max(DureeTotale * MargeFin, DureeVueMin) / LargeurTrace());
}

void EchelleLigne::Zoom(double facteur, double x)
{
    if (!(facteur > 0))
        return;
    const double pivot = Temps(x);
    Spp = std::clamp(Spp / facteur, SecondesParPixelMin, SecondesParPixelMax());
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

double EchelleLigne::PasRegle() const
{
    static constexpr std::array<double, 19> pas{0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000};
    for (double p : pas)
        if (p / Spp >= 80)
            return p;
    return pas.back();
}

void EchelleLigne::Borne()
{
    Spp = std::clamp(Spp, SecondesParPixelMin, SecondesParPixelMax());
    const double finMax = std::max(DureeTotale * MargeFin, DureeVueMin);
    Origine = std::clamp(Origine, 0.0, std::max(0.0, finMax - LargeurTrace() * Spp));
}

} // namespace Zent::Ligne
