#pragma once

#include "print/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

class QPrinter;

namespace Zent {

// The page layout's canvas on a QPrinter (paper, PDF or the print preview):
// coordinates from the printable area's top-left corner, in the printer's
// pixels; the printer's default font at the sizes the reports ask.
class CanvasQt : public Impression::Canvas {
public:
    explicit CanvasQt(QPrinter& imprimante);
    ~CanvasQt() override;

    int LargeurImprimable() const override;
    int HauteurImprimable() const override;
    double LargeurImprimableMm() const override;
    double HauteurImprimableMm() const override;
    int LargeurPhysique() const override;
    int HauteurPhysique() const override;
    int DecalageGauche() const override;
    int DecalageHaut() const override;

    void Police(int taille, bool gras, bool souligne) override;
    Impression::Etendue Mesure(const std::string& texte) override;
    void Texte(int x, int y, const Impression::Rect& cadre, const std::string& texte) override;
    void Trait(int x0, int y0, int x1, int y1, int epaisseur) override;

    void Debut(const std::string& titre, int copies) override;
    void NouvellePage() override;
    int NumeroPage() const override { return Page; }
    void Fin() override;
    void Abandon() override;
    Impression::Date Aujourdhui() const override;

private:
    QPrinter& Imprimante;
    QPainter Peintre;
    QFont Defaut;
    QFont Courante;
    // The current font's metrics at the printer's resolution, kept with it:
    // every text is measured, some twice.
    QFontMetrics Metriques;
    int Page = 0;
};

} // namespace Zent
