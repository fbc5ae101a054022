#pragma once

#include "print/Canvas.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Zent::Impression {

struct TypeMargesImpression {
    std::int32_t LargeurPage = 0;
    std::int32_t HauteurPage = 0;
    std::int32_t MargeGauche = 0;
    std::int32_t MargeDroite = 0;
    std::int32_t MargeHaut = 0;
    std::int32_t MargeBas = 0;
    double PixelParMmX = 1;
    double PixelParMmY = 1;
};

using TypeLargeurColone = std::vector<int>;
using TypeListeTextColone = std::vector<std::string>;

enum class Horizontal { Gauche, Centre };
enum class Vertical { Haut, Centre };

struct Police {
    int Taille = 10;
    bool Gras = false, Souligne = false;
};

// A table's column widths with the fonts of its header row and of its rows.
struct Colonnes {
    Colonnes(TypeLargeurColone largeurs = {}) : Largeurs(std::move(largeurs)) {}
    TypeLargeurColone Largeurs;
    Police Entete{10, false, false}, Corps{8, false, false};
};

// The measures every routine derives from the margins.
struct Mesures {
    explicit Mesures(const TypeMargesImpression& m);
    int TraitExterieur, TraitInterieur, RetraitX, RetraitY, ExtraColonne, LimiteBasTableau, BordGauche, BordDroit;
};

TypeMargesImpression CalculMargesImpression(const Canvas& c);
// The lines a text is cut into to fit `largeur` (at a space or hyphen, else hard).
std::vector<std::string> DecoupeLignes(Canvas& c, const std::string& texte, int largeur);
int ImprimeTexteDansRectangle(Canvas& c, const std::string& texte, const Rect& r, Horizontal h, double facteur,
                              Vertical v);
int ImprimeEnTete(Canvas& c, const std::string& titre, const std::string& rapport, const std::string& version, int y,
                  const TypeMargesImpression& m);
int ImprimeChampEtiquete(Canvas& c, const std::string& etiquette, const std::string& valeur, int y,
                         const TypeMargesImpression& m);
TypeLargeurColone CalculLargeurColones(Canvas& c, const TypeListeTextColone& textes, const Police& p,
                                       const TypeMargesImpression& m);
int HauteurLigneTableau(Canvas& c, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                        const Police& p, const TypeMargesImpression& m);
int ImprimeLigneTitreTableau(Canvas& c, int y, const TypeListeTextColone& textes, const TypeLargeurColone& largeurs,
                             const Police& p, const TypeMargesImpression& m);
int ImprimeLigneTableau(Canvas& c, int y, int hauteur, const TypeListeTextColone& textes,
                        const TypeLargeurColone& largeurs, const Police& p, const TypeMargesImpression& m);
void ImprimeTraitFinTableau(Canvas& c, int y, const TypeMargesImpression& m);
// The print date as a report in that language shows it: "13/12/2026", "13 Dec 2026".
std::string TexteDate(const Date& d, Langue langue);
void ImprimePiedDePage(Canvas& c, int page, const TypeMargesImpression& m, Langue langue);

// A paginated table: the header block on every page, the page-1 extras
// (which may set the column widths), the header row, the rows that fit
// above the table's limit, the closing rule and the footer.
struct Tableau {
    std::string Titre, Rapport, Version;
    int N = 0;
    TypeListeTextColone Entetes;
    std::function<TypeListeTextColone(int)> Ligne;
    // Page 1, after the header block: draws the extra lines, returns y.
    std::function<int(int y)> Extras;
    // Column widths (and fonts): computed once on page 1 (`UneFois`) or on every page.
    std::function<Colonnes()> Largeurs;
    bool UneFois = true;
};
void ImprimeTableau(Canvas& c, const Tableau& t, const TypeMargesImpression& m, Langue langue);

} // namespace Zent::Impression
