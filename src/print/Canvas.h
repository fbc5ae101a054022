#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Zent::Impression {

struct Rect {
    int Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
};

struct Etendue {
    int Cx = 0, Cy = 0;
};

struct Date {
    int Annee = 0, Mois = 1, Jour = 1;
};

// A failure of the printer or of the drawing while a job runs: the job is
// aborted and nothing of it is printed.
class ErreurImpression : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the page layout needs from a printer. Integer device pixels, x to
// the right and y downward from the printable area's top-left corner. Any
// operation may throw ErreurImpression. Texts are Windows-1252.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Printable area in pixels and millimetres; physical page and the
    // unprintable offsets in pixels.
    virtual int LargeurImprimable() const = 0;
    virtual int HauteurImprimable() const = 0;
    virtual double LargeurImprimableMm() const = 0;
    virtual double HauteurImprimableMm() const = 0;
    virtual int LargeurPhysique() const = 0;
    virtual int HauteurPhysique() const = 0;
    virtual int DecalageGauche() const = 0;
    virtual int DecalageHaut() const = 0;

    // The current font: the canvas's default font at that size and style.
    virtual void Police(int taille, bool gras, bool souligne) = 0;
    virtual Etendue Mesure(const std::string& texte) = 0;
    // Text drawn at (x, y), clipped to `cadre`.
    virtual void Texte(int x, int y, const Rect& cadre, const std::string& texte) = 0;
    virtual void Trait(int x0, int y0, int x1, int y1, int epaisseur) = 0;
    // Colour (0xRRGGBB) of the lines and texts drawn next; black until set.
    // The reports never set it, so a canvas without colour may ignore it.
    virtual void Couleur(std::uint32_t /*rgb*/) {}

    virtual void Debut(const std::string& titre, int copies) = 0;
    virtual void NouvellePage() = 0;
    virtual int NumeroPage() const = 0;
    virtual void Fin() = 0;
    virtual void Abandon() = 0;
    // Today's date; the reports write it in their own language.
    virtual Date Aujourdhui() const = 0;
};

} // namespace Zent::Impression
