/*
 * Writes a show's timeline to a file through CanvasEcran. The PNG path paints the export at its
 * own size onto a white image. The PDF path lays out a landscape A4 page, prints the bold title at
 * the top, then draws the timeline below it, shrunk to fit the page when needed.
 */
#include "ui/qt/ligne/FichierLigne.h"

#include "ui/qt/Qt1252.h"
#include "ui/qt/ligne/CanvasEcran.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Zent {

bool EcritLignePng(const Ligne::ExportLigne& ligne, const QString& chemin)
{
    QImage image(ligne.Largeur(), ligne.Hauteur(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        CanvasEcran canvas(p, ligne.Largeur(), ligne.Hauteur());
        ligne.Dessine(canvas);
    }
    return image.save(chemin, "PNG");
}

bool EcritLignePdf(const Spectacle& show, ModeCouloirs mode, Langue langue, char separateur, const QString& chemin)
{
    // Screen resolution: the lines keep a visible width on the page.
    QPrinter pdf(QPrinter::ScreenResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(chemin);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setDocName(VersQt(show.Titre));
    // The export's width is the page's printable width in printer pixels.
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const Ligne::ExportLigne ligne(show, page.width(), mode, langue, separateur);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    QFont titre = p.font();
    titre.setPointSize(12);
    titre.setBold(true);
    p.setFont(titre);
    // Title height plus an 8-pixel gap; the timeline is shifted down by this amount.
    const int hautTitre = QFontMetrics(titre, &pdf).height() + 8;
    p.drawText(0, QFontMetrics(titre, &pdf).ascent(), VersQt(show.Titre));
    p.setFont(QFont());
    p.translate(0, hautTitre);
    // A show with many lanes is shrunk to stay on its one page.
    const double echelle = std::min(1.0, static_cast<double>(page.height() - hautTitre) / ligne.Hauteur());
    p.scale(echelle, echelle);
    CanvasEcran canvas(p, ligne.Largeur(), ligne.Hauteur());
    ligne.Dessine(canvas);
    // The result reports whether the painter closed the PDF cleanly.
    return p.end();
}

} // namespace Zent
