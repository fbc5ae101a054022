/*
 * Draws the music waveform column by column. It picks the peak level suited to the zoom and limits
 * the columns to where the music lies within the trace. It then maps each column back to a span of
 * peak indices and draws a line from that span's minimum to its maximum.
 */
#include "ui/core/ligne/DessinOnde.h"

#include "audio/PisteSon.h"

#include <algorithm>
#include <cmath>

namespace Zent::Ligne {

void DessineOnde(Impression::Canvas& canvas, const EchelleLigne& echelle, const Audio::CretesSon& cretes,
                 double decalage, int haut, int bas)
{
    const double frequence = cretes.Format.Frequence;
    // No levels, no sample rate, or a band under 2 rows draws nothing.
    if (cretes.Niveaux.empty() || frequence <= 0 || bas - haut < 2)
        return;
    const Audio::NiveauCretes& niveau =
        cretes.Niveaux[Audio::NiveauPourZoom(cretes, echelle.SecondesParPixel() * frequence)];
    const auto nombre = static_cast<std::int64_t>(niveau.Cretes.size());
    if (nombre == 0 || niveau.TramesParCrete <= 0)
        return;
    // For example, 44100 Hz with 512 frames per peak gives about 86.1 peaks per second.
    const double cretesParSeconde = frequence / niveau.TramesParCrete;

    // The columns the music covers, within the trace.
    const double debutMusique = Audio::TempsSpectacleDeMusique(0.0, decalage);
    const double finMusique = Audio::TempsSpectacleDeMusique(cretes.Format.Duree(), decalage);
    const int gauche = echelle.GaucheTrace(), droite = gauche + echelle.LargeurTrace();
    // X values are bounded to ±1e9 before the int cast, so a music start or end far outside the
    // view stays in range.
    const int x0 = std::max(gauche, static_cast<int>(std::floor(std::max(echelle.X(debutMusique), -1e9))));
    const int x1 = std::min(droite, static_cast<int>(std::ceil(std::min(echelle.X(finMusique), 1e9))));

    // For rows 0 to 50, demi and milieu are both 24.5. Samples are taken as 16-bit, and 32768 maps
    // to a full half height.
    const double demi = (bas - haut - 1) / 2.0;
    const double milieu = haut + demi;
    const auto ligne = [&](int valeur) { return static_cast<int>(std::lround(milieu - valeur / 32768.0 * demi)); };
    canvas.Couleur(CouleurOnde);
    for (int x = x0; x < x1; ++x) {
        const double c0 = Audio::TempsMusique(echelle.Temps(x), decalage) * cretesParSeconde;
        const double c1 = Audio::TempsMusique(echelle.Temps(x + 1), decalage) * cretesParSeconde;
        std::int64_t i0 = static_cast<std::int64_t>(std::floor(c0));
        // i1 is the ceiling of c1 less one, never below i0, so each column reads at least one
        // peak: c0 3.2 and c1 5.0 read peaks 3 to 4.
        std::int64_t i1 = std::max(i0, static_cast<std::int64_t>(std::ceil(c1)) - 1);
        // Columns wholly before or after the peaks are skipped; partial ones are clamped to valid
        // indices.
        if (i1 < 0 || i0 >= nombre)
            continue;
        i0 = std::max<std::int64_t>(i0, 0);
        i1 = std::min(i1, nombre - 1);
        int moins = niveau.Cretes[static_cast<std::size_t>(i0)].Min;
        int plus = niveau.Cretes[static_cast<std::size_t>(i0)].Max;
        for (std::int64_t i = i0 + 1; i <= i1; ++i) {
            moins = std::min<int>(moins, niveau.Cretes[static_cast<std::size_t>(i)].Min);
            plus = std::max<int>(plus, niveau.Cretes[static_cast<std::size_t>(i)].Max);
        }
        canvas.Trait(x, ligne(plus), x, ligne(moins), 1);
    }
}

} // namespace Zent::Ligne
