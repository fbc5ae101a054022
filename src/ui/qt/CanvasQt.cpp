/*
 * Draws the printed reports on a QPrinter through one QPainter. Page sizes come from the printer's
 * page layout at its own resolution. Debut opens the painter, NouvellePage adds pages, and Fin or
 * Abandon closes the job. Police rebuilds the current font from a ligature-free default and
 * refreshes the cached metrics, so Mesure and Texte use the same widths. Drawing without an open
 * painter throws ErreurImpression, and so does a printer that fails to start, to add a page or to
 * end the job.
 */
#include "ui/qt/CanvasQt.h"

#include "ui/qt/Qt1252.h"

#include <QDate>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPen>
#include <QPrinter>

namespace Zent {

namespace {

// The printer's default font without ligatures, so that a PDF's words can be
// searched and copied as typed ("ff" stays two letters). A letter spacing of
// 100 % changes no advance but tells the shaper not to ligate; kerning stays,
// so every width is the one measured before. PreferNoShaping would drop the
// kerning too and widen the columns.
QFont PoliceSansLigature()
{
    QFont police;
    police.setLetterSpacing(QFont::PercentageSpacing, 100);
    return police;
}

} // namespace

CanvasQt::CanvasQt(QPrinter& imprimante)
    : Imprimante(imprimante), Defaut(PoliceSansLigature()), Courante(Defaut), Metriques(Courante, &Imprimante)
{
}

CanvasQt::~CanvasQt()
{
    // An unfinished job is ended here, so the painter is never destroyed while active.
    if (Peintre.isActive())
        Peintre.end();
}

// paintRectPixels is the printable area in device pixels at the printer's resolution; the Mm
// versions give the same area in millimetres.
int CanvasQt::LargeurImprimable() const { return Imprimante.pageLayout().paintRectPixels(Imprimante.resolution()).width(); }
int CanvasQt::HauteurImprimable() const { return Imprimante.pageLayout().paintRectPixels(Imprimante.resolution()).height(); }
double CanvasQt::LargeurImprimableMm() const { return Imprimante.pageLayout().paintRect(QPageLayout::Millimeter).width(); }
double CanvasQt::HauteurImprimableMm() const { return Imprimante.pageLayout().paintRect(QPageLayout::Millimeter).height(); }
int CanvasQt::LargeurPhysique() const { return Imprimante.pageLayout().fullRectPixels(Imprimante.resolution()).width(); }
int CanvasQt::HauteurPhysique() const { return Imprimante.pageLayout().fullRectPixels(Imprimante.resolution()).height(); }
// The offsets are the printable area's distance from the paper's edges.
int CanvasQt::DecalageGauche() const { return Imprimante.pageLayout().paintRectPixels(Imprimante.resolution()).left(); }
int CanvasQt::DecalageHaut() const { return Imprimante.pageLayout().paintRectPixels(Imprimante.resolution()).top(); }

void CanvasQt::Police(int taille, bool gras, bool souligne)
{
    // Each call starts again from Defaut, so no style carries over: Police(10, true, false)
    // followed by Police(12, false, false) gives plain 12-point text.
    Courante = Defaut;
    Courante.setPointSize(taille);
    Courante.setBold(gras);
    Courante.setUnderline(souligne);
    Metriques = QFontMetrics(Courante, &Imprimante);
    // Before Debut the painter is inactive; Debut applies Courante when it opens.
    if (Peintre.isActive())
        Peintre.setFont(Courante);
}

Impression::Etendue CanvasQt::Mesure(const std::string& texte)
{
    // Measured for the printer's resolution, not the screen's.
    return {Metriques.horizontalAdvance(VersQt(texte)), Metriques.height()};
}

void CanvasQt::Texte(int x, int y, const Impression::Rect& cadre, const std::string& texte)
{
    if (!Peintre.isActive())
        throw Impression::ErreurImpression("no page");
    // save and restore keep the clip from applying to later lines.
    Peintre.save();
    Peintre.setClipRect(QRect(QPoint(cadre.Gauche, cadre.Haut), QPoint(cadre.Droite, cadre.Bas)));
    // drawText takes the baseline, so adding the ascent makes y the top of the text.
    Peintre.drawText(x, y + Metriques.ascent(), VersQt(texte));
    Peintre.restore();
}

void CanvasQt::Trait(int x0, int y0, int x1, int y1, int epaisseur)
{
    if (!Peintre.isActive())
        throw Impression::ErreurImpression("no page");
    // The width is at least one pixel; square caps reach half a width past each end.
    Peintre.setPen(QPen(Qt::black, std::max(1, epaisseur), Qt::SolidLine, Qt::SquareCap));
    Peintre.drawLine(x0, y0, x1, y1);
}

void CanvasQt::Debut(const std::string& titre, int copies)
{
    Imprimante.setDocName(VersQt(titre));
    // A copy count below one is raised to one.
    Imprimante.setCopyCount(std::max(1, copies));
    if (!Peintre.begin(&Imprimante))
        throw Impression::ErreurImpression("the printer cannot start");
    Peintre.setFont(Courante);
    Page = 1;
}

void CanvasQt::NouvellePage()
{
    if (!Imprimante.newPage())
        throw Impression::ErreurImpression("no new page");
    // Page advances only after the printer has given a new page.
    ++Page;
}

void CanvasQt::Fin()
{
    if (Peintre.isActive() && !Peintre.end())
        throw Impression::ErreurImpression("the job did not end");
}

void CanvasQt::Abandon()
{
    if (Peintre.isActive()) {
        // abort comes before end, so the job is cancelled rather than sent.
        Imprimante.abort();
        Peintre.end();
    }
}

Impression::Date CanvasQt::Aujourdhui() const
{
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

} // namespace Zent
