/*
 * Implements the printing canvas over a QPainter that is already painting, so the timeline's
 * drawing code can target the screen, a PNG image or a PDF printer. The current font is kept with
 * metrics built for the painter's device, so measures match what gets drawn. The print-job calls
 * do nothing and report a single page.
 */
#include "ui/qt/ligne/CanvasEcran.h"

#include "ui/qt/Qt1252.h"

#include <QDate>
#include <QPaintDevice>
#include <QPen>

namespace Zent {

CanvasEcran::CanvasEcran(QPainter& peintre, int largeur, int hauteur)
    : Peintre(peintre), Largeur(largeur), Hauteur(hauteur), Courante(peintre.font()), Metriques(Courante, peintre.device())
{
}

// Millimetre sizes come from the paint device; without a device they are 0.
double CanvasEcran::LargeurImprimableMm() const { return Peintre.device() ? Peintre.device()->widthMM() : 0.0; }
double CanvasEcran::HauteurImprimableMm() const { return Peintre.device() ? Peintre.device()->heightMM() : 0.0; }

void CanvasEcran::Police(int taille, bool gras, bool souligne)
{
    // The font and metrics are rebuilt only when size, weight or underline actually change.
    if (Courante.pointSize() == taille && Courante.bold() == gras && Courante.underline() == souligne)
        return;
    Courante.setPointSize(taille);
    Courante.setBold(gras);
    Courante.setUnderline(souligne);
    // Metrics follow the device, so Mesure matches a PDF printer's resolution rather than the
    // screen's.
    Metriques = QFontMetrics(Courante, Peintre.device());
    Peintre.setFont(Courante);
}

Impression::Etendue CanvasEcran::Mesure(const std::string& texte)
{
    return {Metriques.horizontalAdvance(VersQt(texte)), Metriques.height()};
}

void CanvasEcran::Texte(int x, int y, const Impression::Rect& cadre, const std::string& texte)
{
    Peintre.save();
    // Text is clipped to its frame; save and restore keep that clip and the pen from affecting
    // later drawing.
    Peintre.setClipRect(QRect(QPoint(cadre.Gauche, cadre.Haut), QPoint(cadre.Droite, cadre.Bas)));
    Peintre.setPen(Teinte);
    // y is the top of the text, and drawText wants the baseline, so the ascent is added.
    Peintre.drawText(x, y + Metriques.ascent(), VersQt(texte));
    Peintre.restore();
}

void CanvasEcran::Trait(int x0, int y0, int x1, int y1, int epaisseur)
{
    // Thickness below 1 is drawn as 1; flat caps end the stroke exactly at its end points.
    Peintre.setPen(QPen(Teinte, std::max(1, epaisseur), Qt::SolidLine, Qt::FlatCap));
    Peintre.drawLine(x0, y0, x1, y1);
}

Impression::Date CanvasEcran::Aujourdhui() const
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace Zent
