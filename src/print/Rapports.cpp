/*
 * Builds the layouts of the show's reports. Four of them fill a Tableau with the header texts, the
 * row count, the column titles, a row callback, the page-1 extras and a width rule, then pass it
 * to ImprimeTableau, which drives the pages. Their lambdas capture arguments by reference; this
 * holds because ImprimeTableau runs before the function returns. The output board is instead drawn
 * directly as a 12 by 8 grid. The two satellite routines draw nothing for a null satellite.
 */
#include "print/Rapports.h"

#include "print/LargeurColonnes.h"

#include <algorithm>

namespace Zent::Impression {

namespace {

constexpr TexteBilingue RapportTemps{"Temps et voies en fonction des tirs", "Times and ways according shots"};
constexpr TexteBilingue RapportSorties{"Sorties des satellites en fonction des tirs", "Outputs of satellites according shots"};
constexpr TexteBilingue RapportSatelite{"Sorties du satellite \"%s\"", "Outputs of the satellite \"%s\""};
constexpr TexteBilingue RapportAffectation{"Affectation des sorties du satellite \"%s\"",
                                           "Outputs addressed of satellite \"%s\""};
constexpr TexteBilingue NomSatelite{"Nom du Satellite : ", "Name of Satellite : "};
constexpr TexteBilingue TypeAppareil{"Type de l'appareil :", "Device Model : "};
constexpr TexteBilingue RapportAppuis{"Feuille des appuis", "Press sheet"};
constexpr TexteBilingue DureeTotale{"Durée totale du spectacle :", "Total length of the show :"};
constexpr TexteBilingue NombreAppuis{"Nombre d'appuis :", "Number of presses :"};
constexpr TexteBilingue Secours{"Voie de secours pour la touche F%i :", "Backup way for the pushbutton F%i :"};

// The header row's font, size 10 plain, in which column widths are measured.
const Police Entete{10, false, false};

// The values of the extra lines start with one blank.
std::string AvecBlanc(std::string_view valeur)
{
    std::string texte(1, ' ');
    texte += valeur;
    return texte;
}

} // namespace

std::string NomRapportTemps(Langue langue) { return RapportTemps.Selon(langue); }
std::string NomRapportSortiesSatelites(Langue langue) { return RapportSorties.Selon(langue); }
std::string NomRapportAppuis(Langue langue) { return RapportAppuis.Selon(langue); }

void ImprimeFeuilleAppuis(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e,
                          const SourceFeuilleAppuis& source)
{
    const Langue l = e.LangueRapport;
    const SourceGrille& grille = source.Grille;
    Tableau t;
    t.Titre = e.Titre;
    t.Rapport = RapportAppuis.Selon(l);
    t.Version = e.LigneVersion;
    t.N = grille.N;
    t.Entetes = grille.Entetes;
    t.Ligne = grille.Ligne;
    t.Extras = [&](int y) {
        y = ImprimeChampEtiquete(c, DureeTotale.Selon(l), AvecBlanc(source.Duree), y, m);
        return ImprimeChampEtiquete(c, NombreAppuis.Selon(l), AvecBlanc(std::to_string(grille.N)), y, m);
    };
    // Each column as wide as its widest text or the longest word of its
    // title, which may take several lines: the columns stay on the page.
    t.Largeurs = [&] {
        // Starts from each column's data text; resizing to the number of titles pads missing
        // columns with empty text or drops surplus ones.
        TypeListeTextColone textes = grille.TextesDonnees;
        textes.resize(grille.Entetes.size());
        for (std::size_t k = 0; k < textes.size(); ++k) {
            const std::string& titre = grille.Entetes[k];
            for (std::size_t debut = 0; debut < titre.size();) {
                // find gives npos after the last blank, and min turns that into the title's end;
                // debut = fin + 1 then skips the blank, and two blanks in a row give an empty word
                // that never wins.
                const std::size_t fin = std::min(titre.find(' ', debut), titre.size());
                // Lengths are compared in characters, not measured widths: with data "12:00" and
                // title "Temps du tir", no word exceeds 5 characters, so "12:00" stays.
                if (fin - debut > textes[k].size())
                    textes[k] = titre.substr(debut, fin - debut);
                debut = fin + 1;
            }
        }
        // Computed once, on page 1, since UneFois keeps its default.
        return Colonnes(CalculLargeurColones(c, textes, Entete, m));
    };
    ImprimeTableau(c, t, m, l);
}

void ImprimeTableauTemps(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const std::string& numSerie,
                         const std::array<std::int32_t, NbVoieSecours>& secours, const SourceGrille& grille)
{
    const Langue l = e.LangueRapport;
    Tableau t;
    t.Titre = e.Titre;
    t.Rapport = RapportTemps.Selon(l);
    t.Version = e.LigneVersion;
    t.N = grille.N;
    // The grid pads its titles with blanks; a title cut on two lines must not start with one.
    for (const std::string& titre : grille.Entetes)
        t.Entetes.emplace_back(Elague(titre, " "));
    t.Ligne = grille.Ligne;
    t.Extras = [&](int y) {
        y = ImprimeChampEtiquete(c, e.EtiquetteNumSerie, AvecBlanc(Elague(numSerie, " ")), y, m);
        y = ImprimeChampEtiquete(c, TypeAppareil.Selon(l), AvecBlanc(CQ52::GetNomAppareil()), y, m);
        // One line per backup channel: the key number is k + 4, so the first channel is labelled
        // F5 and shows secours[0].
        for (int k = 1; k <= NbVoieSecours; ++k)
            y = ImprimeChampEtiquete(c, Formate(Secours.Selon(l), {k + 4}),
                                     AvecBlanc(std::to_string(secours[static_cast<std::size_t>(k - 1)])), y, m);
        return y;
    };
    // Measured against the trimmed titles in t.Entetes, not the grid's padded ones.
    t.Largeurs = [&] { return CalculColonnesAvecDescription(c, grille.TextesLargeur, t.Entetes, grille.TextesDonnees, m); };
    ImprimeTableau(c, t, m, l);
}

void ImprimeSortiesSatelites(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const SourceGrille& grille)
{
    Tableau t;
    t.Titre = e.Titre;
    t.Rapport = RapportSorties.Selon(e.LangueRapport);
    t.Version = e.LigneVersion;
    t.N = grille.N;
    t.Entetes = grille.Entetes;
    t.Ligne = grille.Ligne;
    // Equal columns; with many satellites they share the width between the margins.
    t.Largeurs = [&] {
        c.Police(Entete.Taille, false, false);
        int w = 0;
        // The header font is set first because titles are measured in the current font; only the
        // first two titles at most set every column's width.
        for (std::size_t i = 0; i < 2 && i < grille.Entetes.size(); ++i)
            w = std::max(w, c.Mesure(grille.Entetes[i]).Cx);
        const int n = static_cast<int>(grille.Entetes.size());
        const int table = m.LargeurPage - m.MargeDroite - m.MargeGauche - Mesures(m).ExtraColonne;
        const int largeur = static_cast<int>(w + 3 * m.PixelParMmX);
        // The widest of those titles plus 3 mm, capped at an equal share of the table: with w =
        // 100, 10 pixels per mm, a 2000-pixel table and 20 columns, min(130, 100) gives 100. A
        // count of zero skips the division and yields no columns.
        return TypeLargeurColone(grille.Entetes.size(), n > 0 ? std::min(largeur, table / n) : largeur);
    };
    ImprimeTableau(c, t, m, e.LangueRapport);
}

void ImprimeSortiesSatelite(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e, const Sate::CQ31* satelite,
                            const TypeListeTextColone& entetes, bool avecVoie)
{
    if (!satelite)
        return;
    const Langue l = e.LangueRapport;
    Tableau t;
    t.Titre = e.Titre;
    t.Rapport = Formate(RapportSatelite.Selon(l), {satelite->GetNomSatelite()});
    t.Version = e.LigneVersion;
    t.N = static_cast<int>(Sate::NbLigneSatelite);
    t.Entetes = entetes;
    // Captures the pointer and flag by value; without channels the second text of each output is
    // erased, so rows match headers built for the same flag.
    t.Ligne = [satelite, avecVoie](int j) {
        TypeListeTextColone textes;
        satelite->TexteUneSortie(static_cast<std::uint32_t>(j), textes);
        if (!avecVoie && textes.size() > 1)
            textes.erase(textes.begin() + 1);
        return textes;
    };
    t.Extras = [&](int y) {
        y = ImprimeChampEtiquete(c, NomSatelite.Selon(l), satelite->GetNomSatelite(), y, m);
        y = ImprimeChampEtiquete(c, e.EtiquetteNumSerie, AvecBlanc(std::to_string(satelite->GetNumSerie())), y, m);
        return ImprimeChampEtiquete(c, TypeAppareil.Selon(l), AvecBlanc(Sate::LibelleTypeSatelite), y, m);
    };
    t.Largeurs = [&] { return CalculLargeurColones(c, entetes, Entete, m); };
    // Widths come from the headers alone and are recomputed on every page.
    t.UneFois = false;
    ImprimeTableau(c, t, m, l);
}

void ImprimeAffectationSatelite(Canvas& c, const TypeMargesImpression& m, const EnTeteRapport& e,
                                const Sate::CQ31* satelite)
{
    if (!satelite)
        return;
    const int y = ImprimeEnTete(c, e.Titre, Formate(RapportAffectation.Selon(e.LangueRapport), {satelite->GetNomSatelite()}),
                                e.LigneVersion, m.MargeHaut, m);
    // Line weights derive from half a millimetre: at 10 pixels per mm, o = 5, the thick line is 7,
    // the thin one 2, and j, half the thick width, insets the board by 3.
    const int o = static_cast<int>(0.5 * m.PixelParMmX);
    const int epais = static_cast<int>(1.5 * o), fin = o / 2, j = epais / 2;
    const int x0 = m.MargeGauche + j, x1 = m.LargeurPage - m.MargeDroite - j;
    const int y0 = y + j, y1 = static_cast<int>(m.HauteurPage - m.MargeBas - 1.5 * m.PixelParMmY - j);
    // Twelve columns by eight rows: the outer ring holds the U labels top and bottom and the T and
    // D labels at the sides, and the inner ten by six cells hold channels. Integer division can
    // leave up to 11 pixels between the last column and x1.
    const int cw = (x1 - x0) / 12, ch = (y1 - y0) / 8;
    // The outline leaves the four corner cells open.
    c.Trait(x0 + cw, y0, x1 - cw, y0, epais);
    c.Trait(x1, y0 + ch, x1, y1 - ch, epais);
    c.Trait(x1 - cw, y1, x0 + cw, y1, epais);
    c.Trait(x0, y1 - ch, x0, y0 + ch, epais);
    for (int i = 1; i <= 11; ++i) {
        const int x = x0 + i * cw;
        c.Trait(x, y0, x, y0 + ch, epais);
        // Inside the ring only the grid's own edges, i = 1 and 11, are thick; its inner lines are
        // thin.
        c.Trait(x, y0 + ch, x, y1 - ch, i == 1 || i == 11 ? epais : fin);
        c.Trait(x, y1 - ch, x, y1, epais);
    }
    for (int i = 1; i <= 7; ++i) {
        const int yy = y0 + i * ch;
        c.Trait(x0, yy, x0 + cw, yy, epais);
        c.Trait(x0 + cw, yy, x1 - cw, yy, i == 1 || i == 7 ? epais : fin);
        c.Trait(x1 - cw, yy, x1, yy, epais);
    }
    // Texts in the header's last font (size 14, plain), each in its cell shrunk by the thick line.
    const auto cellule = [&](int col, int lig, const std::string& texte) {
        // Inset by the thick width on every side, which keeps the text off the lines.
        const Rect r{x0 + col * cw + epais, y0 + lig * ch + epais, x0 + (col + 1) * cw - epais, y0 + (lig + 1) * ch - epais};
        ImprimeTexteDansRectangle(c, texte, r, Horizontal::Centre, 1.2, Vertical::Centre);
    };
    for (int u = 0; u <= 9; ++u) {
        cellule(u + 1, 0, Formate("U%i", {u}));
        cellule(u + 1, 7, Formate("U%i", {u}));
    }
    for (int t = 0; t <= 5; ++t) {
        cellule(0, t + 1, Formate("T%i", {t}));
        cellule(11, t + 1, Formate("D%i", {t}));
    }
    for (int t = 0; t <= 5; ++t)
        for (int u = 0; u <= 9; ++u) {
            // Output 10·t + u sits in row t, column u, so output 23 is at T2 and U3. A negative
            // channel leaves the cell empty.
            const std::int32_t voie = satelite->GetVoieSortie(static_cast<std::uint32_t>(10 * t + u));
            if (voie >= 0)
                cellule(u + 1, t + 1, std::to_string(voie));
        }
    // The board's frame ends above the footer's line, as the tables do.
    ImprimePiedDePage(c, c.NumeroPage(), m, e.LangueRapport);
}

} // namespace Zent::Impression
