#pragma once

#include <string>

namespace Zent::Ligne {

// A time as the ruler and the total length read it: always h:mm:ss, the
// tenth after the separator when it is not zero ("0:01:05,3").
std::string TexteTempsRegle(double secondes, char separateurDecimal);

// Where time sits on the timeline's pixels: a column of lane names on the
// left, then time running right from `Debut()` at `SecondesParPixel()`.
// Zoom goes from the whole show in the window down to 0.1 s per 20 pixels.
class EchelleLigne {
public:
    static constexpr int LargeurNoms = 90;
    static constexpr int MargeDroite = 8;
    static constexpr double SecondesParPixelMin = 0.1 / 20;

    void Dimensions(int largeur, int hauteur);
    // The show's total length; the view keeps within the new limits.
    void Duree(double secondes);

    int Largeur() const { return LargeurVue; }
    int Hauteur() const { return HauteurVue; }
    int GaucheTrace() const { return LargeurNoms; }
    int LargeurTrace() const;
    double DureeSpectacle() const { return DureeTotale; }

    double SecondesParPixel() const { return Spp; }
    double SecondesParPixelMax() const;
    double Debut() const { return Origine; }
    double Fin() const { return Origine + LargeurTrace() * Spp; }

    double X(double temps) const { return GaucheTrace() + (temps - Origine) / Spp; }
    double Temps(double x) const { return Origine + (x - GaucheTrace()) * Spp; }

    // Zoom by `facteur` (above 1 zooms in) keeping the time under pixel x in place.
    void Zoom(double facteur, double x);
    void ZoomCentre(double facteur) { Zoom(facteur, GaucheTrace() + LargeurTrace() / 2.0); }
    void Defile(double pixels);
    void Ajuste();
    void VaAuDebut();
    void VaALaFin();
    // Scrolls the least that shows that time.
    void Montre(double temps);
    // Seconds between two ruler ticks: a round step (tenths up to hours, then
    // doubling) at least `largeurMin` pixels wide, so that labels that wide
    // never overlap.
    double PasRegle(double largeurMin = 80) const;

    // The saved view: zoom and left edge.
    void Place(double secondesParPixel, double debut);

private:
    void Borne();

    int LargeurVue = 800, HauteurVue = 300;
    double DureeTotale = 0;
    double Spp = 0.05;
    double Origine = 0;
};

} // namespace Zent::Ligne
