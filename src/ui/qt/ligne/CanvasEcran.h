#pragma once

#include "print/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace Zent {

// The drawing canvas over a painter that is already running on a widget or
// an image: its size is the device's, and the job calls do nothing.
class CanvasEcran : public Impression::Canvas {
public:
    CanvasEcran(QPainter& peintre, int largeur, int hauteur);

    int LargeurImprimable() const override { return Largeur; }
    int HauteurImprimable() const override { return Hauteur; }
    double LargeurImprimableMm() const override;
    double HauteurImprimableMm() const override;
    int LargeurPhysique() const override { return Largeur; }
    int HauteurPhysique() const override { return Hauteur; }
    int DecalageGauche() const override { return 0; }
    int DecalageHaut() const override { return 0; }

    void Police(int taille, bool gras, bool souligne) override;
    Impression::Etendue Mesure(const std::string& texte) override;
    void Texte(int x, int y, const Impression::Rect& cadre, const std::string& texte) override;
    void Trait(int x0, int y0, int x1, int y1, int epaisseur) override;
    void Couleur(std::uint32_t rgb) override { Teinte = QColor::fromRgb(rgb); }

    void Debut(const std::string&, int) override {}
    void NouvellePage() override {}
    int NumeroPage() const override { return 1; }
    void Fin() override {}
    void Abandon() override {}
    Impression::Date Aujourdhui() const override;

private:
    QPainter& Peintre;
    int Largeur, Hauteur;
    QFont Courante;
    QFontMetrics Metriques;
    QColor Teinte = Qt::black;
};

} // namespace Zent
