#pragma once

#include "print/Canvas.h"

#include <string>
#include <vector>

namespace ZentTest {

// A printer with fixed metrics that records what is drawn: 10 pixels a
// millimetre, a character as wide as the font size (times `chasse`: 2 is
// about a real sans-serif font's average) and twice as high.
class CanvasEnregistre : public Zent::Impression::Canvas {
public:
    struct Texte_ {
        int page, x, y;
        Zent::Impression::Rect cadre;
        std::string texte;
        int taille;
        bool gras, souligne;
    };
    struct Trait_ {
        int page, x0, y0, x1, y1, epaisseur;
    };
    int largeur = 2000, hauteur = 2800;     // printable, pixels (200 x 280 mm)
    int bandeGauche = 40, bandeDroite = 40; // unprintable bands, pixels
    int bandeHaut = 40, bandeBas = 40;
    std::vector<Texte_> textes;
    std::vector<Trait_> traits;
    int pages = 0;
    int chasse = 1;
    bool commence = false, fini = false, abandonne = false;
    std::string titre;
    int copies = 0;
    long echecApres = -1; // the drawing call that fails (throws), -1 never
    long appels = 0;

    int LargeurImprimable() const override { return largeur; }
    int HauteurImprimable() const override { return hauteur; }
    double LargeurImprimableMm() const override { return largeur / 10.0; }
    double HauteurImprimableMm() const override { return hauteur / 10.0; }
    int LargeurPhysique() const override { return bandeGauche + largeur + bandeDroite; }
    int HauteurPhysique() const override { return bandeHaut + hauteur + bandeBas; }
    int DecalageGauche() const override { return bandeGauche; }
    int DecalageHaut() const override { return bandeHaut; }
    void Police(int t, bool g, bool s) override
    {
        taille = t;
        gras = g;
        souligne = s;
    }
    Zent::Impression::Etendue Mesure(const std::string& texte) override
    {
        return {static_cast<int>(texte.size()) * taille * chasse, 2 * taille};
    }
    void Texte(int x, int y, const Zent::Impression::Rect& cadre, const std::string& texte) override
    {
        Appel();
        textes.push_back({pages, x, y, cadre, texte, taille, gras, souligne});
    }
    void Trait(int x0, int y0, int x1, int y1, int e) override
    {
        Appel();
        traits.push_back({pages, x0, y0, x1, y1, e});
    }
    void Debut(const std::string& t, int c) override
    {
        titre = t;
        copies = c;
        commence = true;
        pages = 1;
    }
    void NouvellePage() override { ++pages; }
    int NumeroPage() const override { return pages; }
    void Fin() override { fini = true; }
    void Abandon() override { abandonne = true; }
    Zent::Impression::Date Aujourdhui() const override { return aujourdhui; }
    Zent::Impression::Date aujourdhui{2026, 12, 12};

    // A sheet of that size in millimetres, less the unprintable bands.
    void Papier(double largeurMm, double hauteurMm)
    {
        largeur = static_cast<int>(largeurMm * 10) - bandeGauche - bandeDroite;
        hauteur = static_cast<int>(hauteurMm * 10) - bandeHaut - bandeBas;
    }

    // The texts of a page, in order.
    std::vector<std::string> TextesPage(int page) const
    {
        std::vector<std::string> t;
        for (const auto& x : textes)
            if (x.page == page)
                t.push_back(x.texte);
        return t;
    }
    bool Contient(int page, const std::string& texte) const
    {
        for (const auto& x : textes)
            if (x.page == page && x.texte == texte)
                return true;
        return false;
    }

private:
    void Appel()
    {
        if (echecApres >= 0 && appels++ >= echecApres)
            throw Zent::Impression::ErreurImpression("printer gone");
    }
    int taille = 10;
    bool gras = false, souligne = false;
};

} // namespace ZentTest
