/*
 * Lays out printed reports on a Canvas in device pixels. It derives the margins from the printer's
 * geometry and the pen and padding sizes from pixels per millimetre. It cuts text into lines and
 * draws text in rectangles, headers, labelled fields, table rows with their borders, and footers.
 * Drawing functions take a y and return the y below what they drew, so callers chain them down the
 * page. ImprimeTableau paginates a Tableau, repeating the header and column titles on each page.
 * Line cutting and heights depend on the font current on the canvas, which most functions set
 * themselves before measuring.
 */
#include "print/MiseEnPage.h"

#include <algorithm>
#include <cmath>

namespace Zent::Impression {

namespace {

// Truncates toward zero rather than rounding: 11.8 gives 11.
int Tronque(double x) { return static_cast<int>(x); }

constexpr TexteBilingue DateImpression{"Date d'impression :  ", "Date of Printing :  "};
constexpr TexteBilingue NumeroDePage{"Page n°%i", "Page n°%i"};

} // namespace

Mesures::Mesures(const TypeMargesImpression& m)
    : TraitExterieur(Tronque(0.5 * m.PixelParMmX)), TraitInterieur(Tronque(0.2 * m.PixelParMmX)),
      RetraitX(Tronque(1.5 * m.PixelParMmX)), RetraitY(Tronque(1.5 * m.PixelParMmY)),
      ExtraColonne(Tronque(1.5 * 2 * m.PixelParMmX)),
      LimiteBasTableau(Tronque(m.HauteurPage - m.MargeBas - 1.5 * m.PixelParMmY)),
      BordGauche(m.MargeGauche + TraitExterieur / 2), BordDroit(m.LargeurPage - m.MargeDroite - TraitExterieur / 2)
{
}

TypeMargesImpression CalculMargesImpression(const Canvas& c)
{
    TypeMargesImpression m;
    m.LargeurPage = c.LargeurImprimable();
    m.HauteurPage = c.HauteurImprimable();
    // Pixels per millimetre come from the printable area. They fall back to 1 when the canvas
    // reports no size, which avoids a division by zero.
    m.PixelParMmX = c.LargeurImprimableMm() > 0 ? m.LargeurPage / c.LargeurImprimableMm() : 1;
    m.PixelParMmY = c.HauteurImprimableMm() > 0 ? m.HauteurPage / c.HauteurImprimableMm() : 1;
    // Ten millimetres from the paper's edge, or the wider unprintable band on both sides.
    const auto marges = [](int debut, int physique, int imprimable, double pixelParMm, std::int32_t& avant,
                           std::int32_t& apres) {
        // bandeAvant and bandeApres are the unprintable strips before and after the printable
        // area.
        const int bandeAvant = debut, bandeApres = physique - debut - imprimable;
        const int u = std::max(bandeAvant, bandeApres);
        // At 10 px/mm: bands of 40 and 60 give margins of 60 and 40, both 100 px from the paper's
        // edge. Bands of 120 and 50 exceed 10 mm and give 0 and 70, both 120 from the edge.
        if (Tronque(10 * pixelParMm) < u) {
            avant = u - bandeAvant;
            apres = u - bandeApres;
        } else {
            avant = Tronque(10 * pixelParMm - bandeAvant);
            apres = Tronque(10 * pixelParMm - bandeApres);
        }
    };
    marges(c.DecalageGauche(), c.LargeurPhysique(), m.LargeurPage, m.PixelParMmX, m.MargeGauche, m.MargeDroite);
    marges(c.DecalageHaut(), c.HauteurPhysique(), m.HauteurPage, m.PixelParMmY, m.MargeHaut, m.MargeBas);
    return m;
}

std::vector<std::string> DecoupeLignes(Canvas& c, const std::string& texte, int largeur)
{
    // Empty text gives no lines, which callers treat as nothing to draw.
    if (texte.empty())
        return {};
    const Etendue e = c.Mesure(texte);
    // A text that fits the width stays one line, untouched.
    if (largeur >= e.Cx)
        return {texte};
    const auto n = static_cast<int>(texte.size());
    // The average character width is rounded up. 50 characters over 500 px give 10; at a width of
    // 200, k is 20 characters a line.
    const int moyenne = std::max(1, (e.Cx + n - 1) / n);
    // At least one character a line, or the cutting would never end.
    const auto k = static_cast<std::size_t>(std::max(1, largeur / moyenne));
    std::vector<std::string> lignes;
    std::string reste = texte;
    while (!reste.empty()) {
        // What is left and fits is the last line, not cut again at its last space.
        if (reste.size() <= k) {
            lignes.push_back(reste);
            break;
        }
        // The cut falls after the last space or hyphen among the first k characters, which stays
        // at the end of the line. Without one, the line is cut hard at k.
        const std::size_t coupe = reste.substr(0, k).find_last_of(" -");
        const std::size_t fin = coupe == std::string::npos ? k : coupe + 1;
        lignes.push_back(reste.substr(0, fin));
        reste.erase(0, fin);
    }
    return lignes;
}

namespace {

// `coupe`: lines that would pass the rectangle's bottom are left out.
int ImprimeTexte(Canvas& c, const std::string& texte, const Rect& r, Horizontal h, double facteur, Vertical v, bool coupe)
{
    // Empty text draws nothing and leaves y at the top of the rectangle.
    if (texte.empty())
        return r.Haut;
    const int w = r.Droite - r.Gauche, hauteur = r.Bas - r.Haut;
    // The whole text's height is used for every line.
    const int cy = c.Mesure(texte).Cy;
    const std::vector<std::string> lignes = DecoupeLignes(c, texte, w);
    // Vertical centring uses lines × height × factor: 2 lines of 20 in a 100-pixel rectangle at
    // factor 1 start 30 below the top.
    int y = v == Vertical::Haut ? r.Haut
                                : Tronque((hauteur - static_cast<double>(lignes.size()) * cy * facteur) * 0.5 + r.Haut);
    for (const std::string& ligne : lignes) {
        // Only cut rows stop here; otherwise lines continue past r.Bas, each clipped to its own
        // line box.
        if (coupe && y + cy > r.Bas)
            break;
        // Centred lines are measured one by one, since their widths differ.
        const int x = h == Horizontal::Gauche ? r.Gauche : r.Gauche + (w - c.Mesure(ligne).Cx) / 2;
        c.Texte(x, y, {x, y, r.Droite, y + cy}, ligne);
        // The returned y is where a following line would start, which callers chain on.
        y = Tronque(facteur * cy + y);
    }
    return y;
}

} // namespace

int ImprimeTexteDansRectangle(Canvas& c, const std::string& texte, const Rect& r, Horizontal h, double facteur,
                              Vertical v)
{
    return ImprimeTexte(c, texte, r, h, facteur, v, false);
}

int ImprimeEnTete(Canvas& c, const std::string& titre, const std::string& rapport, const std::string& version, int y,
                  const TypeMargesImpression& m)
{
    // The style flag sets both bold and underline; each line starts where the previous one ended,
    // with 1.5 line spacing.
    const auto ligne = [&](const std::string& texte, int taille, bool style) {
        c.Police(taille, style, style);
        y = ImprimeTexteDansRectangle(c, texte, {m.MargeGauche, y, m.LargeurPage - m.MargeDroite, m.HauteurPage - m.MargeBas},
                                      Horizontal::Centre, 1.5, Vertical::Haut);
    };
    ligne(titre, 16, true);
    ligne(rapport, 16, true);
    ligne(version, 14, false);
    return y;
}

// The label is underlined, and the value is plain, starting right of the label on the same y. A
// wrapped value stays in that indented area. The y returned is below the value, or below the label
// when the value is empty.
int ImprimeChampEtiquete(Canvas& c, const std::string& etiquette, const std::string& valeur, int y,
                         const TypeMargesImpression& m)
{
    const int droite = m.LargeurPage - m.MargeDroite, bas = m.HauteurPage - m.MargeBas;
    c.Police(12, false, true);
    const int largeur = c.Mesure(etiquette).Cx;
    const int apresEtiquette =
        ImprimeTexteDansRectangle(c, etiquette, {m.MargeGauche, y, droite, bas}, Horizontal::Gauche, 1.5, Vertical::Haut);
    c.Police(12, false, false);
    const int apresValeur = ImprimeTexteDansRectangle(c, valeur, {m.MargeGauche + largeur, y, droite, bas},
                                                      Horizontal::Gauche, 1.5, Vertical::Haut);
    return valeur.empty() ? apresEtiquette : apresValeur;
}

TypeLargeurColone CalculLargeurColones(Canvas& c, const TypeListeTextColone& textes, const Police& p,
                                       const TypeMargesImpression& m)
{
    const Mesures me(m);
    c.Police(p.Taille, p.Gras, p.Souligne);
    TypeLargeurColone largeurs;
    int somme = 0;
    // Each column is as wide as its text plus the padding of both sides.
    for (const std::string& t : textes) {
        largeurs.push_back(c.Mesure(t).Cx + me.ExtraColonne);
        somme += largeurs.back();
    }
    // The last column takes what the page leaves, less one column extra.
    if (!largeurs.empty())
        largeurs.back() += m.LargeurPage - m.MargeDroite - m.MargeGauche - me.ExtraColonne - somme;
    // Example: page 2000, margins 100 each, extra 35, texts of 300 and 200 give 335 and 1430,
    // which add up to the table's 1765.
    return largeurs;
}

int HauteurLigneTableau(Canvas& c, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                        const Police& p, const TypeMargesImpression& m)
{
    // Texts and widths must pair one to one; otherwise the height is 0.
    if (textes.size() != largeurs.size())
        return 0;
    const Mesures me(m);
    c.Police(p.Taille, p.Gras, p.Souligne);
    int hauteur = 0;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        // Empty cells add no height, so a row of empty cells has height 0.
        if (textes[i].empty())
            continue;
        // Cut at the width less the padding on both sides, as TextesCellules draws it, so the
        // measured height matches the drawing.
        const auto lignes = DecoupeLignes(c, textes[i], largeurs[i] - 2 * me.RetraitX);
        hauteur = std::max(hauteur, 2 * me.RetraitY + static_cast<int>(lignes.size()) * c.Mesure(textes[i]).Cy);
    }
    return hauteur;
}

namespace {

// A cut row (taller than a page) shows its cells from the top, as far as they go.
void TextesCellules(Canvas& c, const Rect& boite, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                    const Mesures& me, bool coupe = false)
{
    // Cells go side by side from the box's left, each inside its padding and centred horizontally.
    int x = boite.Gauche;
    for (std::size_t i = 0; i < textes.size() && i < largeurs.size(); ++i) {
        ImprimeTexte(c, textes[i],
                     {x + me.RetraitX, boite.Haut + me.RetraitY, x + largeurs[i] - me.RetraitX, boite.Bas - me.RetraitY},
                     Horizontal::Centre, 1.0, coupe ? Vertical::Haut : Vertical::Centre, coupe);
        x += largeurs[i];
    }
}

void TraitsColonnes(Canvas& c, const Rect& boite, const TypeLargeurColone& largeurs, int epaisseur)
{
    int x = boite.Gauche;
    // Only the lines between columns are drawn; the outer edges are the callers' job.
    for (std::size_t i = 0; i + 1 < largeurs.size(); ++i) {
        x += largeurs[i];
        c.Trait(x, boite.Haut, x, boite.Bas, epaisseur);
    }
}

} // namespace

int ImprimeLigneTitreTableau(Canvas& c, int y, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                             const Police& p, const TypeMargesImpression& m)
{
    if (textes.size() != largeurs.size())
        return y;
    const Mesures me(m);
    const int h = HauteurLigneTableau(c, textes, largeurs, p, m);
    // The box is inset by half the outer thickness so the thick border stays within y … y+h. Its
    // bottom is where the first body row starts.
    const Rect boite{me.BordGauche, y + me.TraitExterieur / 2, me.BordDroit, y + h - me.TraitExterieur / 2};
    const int e = me.TraitExterieur;
    c.Trait(boite.Gauche, boite.Haut, boite.Gauche, boite.Bas, e);
    c.Trait(boite.Droite, boite.Haut, boite.Droite, boite.Bas, e);
    c.Trait(boite.Gauche, boite.Bas, boite.Droite, boite.Bas, e);
    c.Trait(boite.Gauche, boite.Haut, boite.Droite, boite.Haut, e);
    // HauteurLigneTableau has already set the header font, which the cells are drawn in.
    TraitsColonnes(c, boite, largeurs, e);
    TextesCellules(c, boite, textes, largeurs, me);
    return boite.Bas;
}

namespace {

int LigneTableau(Canvas& c, int y, int hauteur, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                 const Police& p, const TypeMargesImpression& m, bool coupe)
{
    const Mesures me(m);
    c.Police(p.Taille, p.Gras, p.Souligne);
    const Rect boite{me.BordGauche, y, me.BordDroit, y + hauteur};
    // No top line: a body row relies on the line above it, from the title row or the previous row.
    // The sides are thick; the bottom and the separators are thin.
    c.Trait(boite.Gauche, boite.Haut, boite.Gauche, boite.Bas, me.TraitExterieur);
    c.Trait(boite.Droite, boite.Haut, boite.Droite, boite.Bas, me.TraitExterieur);
    c.Trait(boite.Gauche, boite.Bas, boite.Droite, boite.Bas, me.TraitInterieur);
    TraitsColonnes(c, boite, largeurs, me.TraitInterieur);
    TextesCellules(c, boite, textes, largeurs, me, coupe);
    return y + hauteur;
}

} // namespace

int ImprimeLigneTableau(Canvas& c, int y, int hauteur, const TypeListeTextColone& textes,
                        const TypeLargeurColone& largeurs, const Police& p, const TypeMargesImpression& m)
{
    return LigneTableau(c, y, hauteur, textes, largeurs, p, m, false);
}

void ImprimeTraitFinTableau(Canvas& c, int y, const TypeMargesImpression& m)
{
    const Mesures me(m);
    // Closes the table with a thick line at y.
    c.Trait(me.BordGauche, y, me.BordDroit, y, me.TraitExterieur);
}

std::string TexteDate(const Date& d, Langue langue)
{
    // Month abbreviations, used only in the English form.
    static constexpr const char* Mois[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto deuxChiffres = [](int n) {
        std::string texte = std::to_string(n);
        if (texte.size() < 2)
            texte.insert(texte.begin(), '0');
        return texte;
    };
    // English shows the unpadded day, a three-letter month and the year. A month outside 1–12
    // falls back to the numeric form, which keeps the array index in range.
    if (langue == Anglais && d.Mois >= 1 && d.Mois <= 12)
        return std::to_string(d.Jour) + " " + Mois[d.Mois - 1] + " " + std::to_string(d.Annee);
    // The numeric form pads day and month to two digits, separated by slashes.
    return deuxChiffres(d.Jour) + "/" + deuxChiffres(d.Mois) + "/" + std::to_string(d.Annee);
}

void ImprimePiedDePage(Canvas& c, int page, const TypeMargesImpression& m, Langue langue)
{
    c.Police(8, false, false);
    // The footer sits 2 pixels below the bottom margin, in the band the table never reaches.
    const int y = m.HauteurPage - m.MargeBas + 2;
    const int droite = m.LargeurPage - m.MargeDroite;
    const std::string date = DateImpression.Selon(langue) + TexteDate(c.Aujourdhui(), langue);
    const Etendue e = c.Mesure(date);
    c.Texte(m.MargeGauche, y, {m.MargeGauche, y, droite, y + e.Cy}, date);
    const std::string numero = Formate(NumeroDePage.Selon(langue), {page});
    const Etendue n = c.Mesure(numero);
    // The page number is right-aligned to the right margin.
    c.Texte(droite - n.Cx, y, {droite - n.Cx, y, droite, y + n.Cy}, numero);
}

void ImprimeTableau(Canvas& c, const Tableau& t, const TypeMargesImpression& m, Langue langue)
{
    const Mesures me(m);
    Colonnes colonnes;
    int j = 0;
    bool premiere = true;
    for (;;) {
        // Every page starts with the header at the top margin.
        int y = ImprimeEnTete(c, t.Titre, t.Rapport, t.Version, m.MargeHaut, m);
        // The extra content is drawn on the first page only.
        if (premiere && t.Extras)
            y = t.Extras(y);
        // Widths are recomputed on each page unless UneFois is set. Without a width function the
        // Colonnes defaults are used.
        if (premiere || !t.UneFois)
            colonnes = t.Largeurs ? t.Largeurs() : Colonnes{};
        premiere = false;
        const TypeLargeurColone& largeurs = colonnes.Largeurs;
        const Police& entete = colonnes.Entete;
        const Police& corps = colonnes.Corps;
        c.Police(entete.Taille, entete.Gras, entete.Souligne);
        y = ImprimeLigneTitreTableau(c, y, t.Entetes, largeurs, entete, m);
        // Each row's texts are fetched once: measured, then drawn.
        TypeListeTextColone ligne = j < t.N ? t.Ligne(j) : TypeListeTextColone{};
        // The first row of each page is fetched and measured after that page's widths are set.
        int h = j < t.N ? HauteurLigneTableau(c, ligne, largeurs, corps, m) : 0;
        const int debutPage = j;
        // A row is placed only if its bottom stays strictly above the table limit.
        while (j < t.N && y + h < me.LimiteBasTableau) {
            y = ImprimeLigneTableau(c, y, h, ligne, largeurs, corps, m);
            // The next row is fetched and measured at once, so the loop test uses its real height.
            if (++j < t.N) {
                ligne = t.Ligne(j);
                h = HauteurLigneTableau(c, ligne, largeurs, corps, m);
            }
        }
        // A row taller than a whole page's room is drawn alone on its page,
        // cut at the table's limit: every page places a row, so the loop ends.
        if (j == debutPage && j < t.N) {
            // The cut row gets whatever room is left, or zero when none is left.
            y = LigneTableau(c, y, std::max(0, me.LimiteBasTableau - y), ligne, largeurs, corps, m, true);
            ++j;
        }
        ImprimeTraitFinTableau(c, y, m);
        // The footer uses the canvas's own page count.
        ImprimePiedDePage(c, c.NumeroPage(), m, langue);
        if (j >= t.N)
            return;
        // A new page is started only while rows remain, so no empty page follows the last row.
        c.NouvellePage();
    }
}

} // namespace Zent::Impression
