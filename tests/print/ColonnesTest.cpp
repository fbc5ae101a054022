// The shot table's columns on every paper the print dialog offers, and the
// outputs-by-shot report with many satellites.
#include "support/CanvasEnregistre.h"

#include "model/ColonneTemps.h"
#include "model/texte/TextesTableTemps.h"
#include "print/LargeurColonnes.h"
#include "print/Rapports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace Zent;
using namespace Zent::Impression;
using ZentTest::CanvasEnregistre;

struct Papier {
    const char* nom;
    double largeur, hauteur; // mm, portrait
};
constexpr Papier Papiers[] = {
    {"A5", 148, 210}, {"A4", 210, 297}, {"A3", 297, 420}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6},
};

// The time table's texts as the grid gives them: padded titles, the width
// texts (the longer type word, the longest h:mm:ss,d) and the widest rows.
struct TextesTable {
    TypeListeTextColone entetes, largeur, donnees;
};
TextesTable Textes(Langue l)
{
    TextesTable t;
    for (const TexteBilingue& titre : TitresTableTemps)
        t.entetes.push_back(titre.Selon(l));
    t.largeur = t.entetes;
    t.largeur[Indice(ColonneTemps::Type)] = TexteAutomatique.Selon(l);
    t.largeur[Indice(ColonneTemps::Hms)] = "1092:15:00,0";
    t.donnees = {"599", "599", TexteAutomatique.Selon(l), "6553,5", "3932100,0", "1092:15:00,0", "Bombe"};
    return t;
}

std::vector<std::string> Elagues(const TypeListeTextColone& textes)
{
    std::vector<std::string> t;
    for (const std::string& x : textes)
        t.emplace_back(Elague(x, " "));
    return t;
}

// On every paper, both ways, in both languages: the description keeps a
// third of the table; no other header takes more than two lines or splits a
// word; the widest texts of the other columns stay on one line.
TEST(Colonnes, TheDescriptionKeepsAThirdOnEveryPaper)
{
    for (const Papier& p : Papiers)
        for (const bool paysage : {false, true})
            for (const Langue l : {Francais, Anglais}) {
                const std::string cas = std::string(p.nom) + (paysage ? " landscape " : " portrait ") + std::to_string(l);
                CanvasEnregistre c;
                c.chasse = 2;
                c.Papier(paysage ? p.hauteur : p.largeur, paysage ? p.largeur : p.hauteur);
                const TypeMargesImpression m = CalculMargesImpression(c);
                const Mesures me(m);
                const TextesTable t = Textes(l);
                const TypeListeTextColone entetes = Elagues(t.entetes);
                const Colonnes col = CalculColonnesAvecDescription(c, t.largeur, entetes, t.donnees, m);
                ASSERT_EQ(col.Largeurs.size(), 7u) << cas;
                const int table = m.LargeurPage - m.MargeDroite - m.MargeGauche - me.ExtraColonne;
                EXPECT_EQ(std::accumulate(col.Largeurs.begin(), col.Largeurs.end(), 0), table) << cas;
                EXPECT_GE(3 * col.Largeurs.back(), table) << cas;
                EXPECT_GE(col.Corps.Taille, 6) << cas;
                for (std::size_t i = 0; i + 1 < 7; ++i) {
                    const int dedans = col.Largeurs[i] - 2 * me.RetraitX;
                    c.Police(col.Entete.Taille, false, false);
                    const auto lignes = DecoupeLignes(c, entetes[i], dedans);
                    EXPECT_LE(lignes.size(), 2u) << cas << " " << entetes[i];
                    if (lignes.size() == 2) {
                        EXPECT_TRUE(lignes[0].back() == ' ' || lignes[0].back() == '-') << cas << " " << lignes[0];
                    }
                    c.Police(col.Corps.Taille, false, false);
                    EXPECT_EQ(DecoupeLignes(c, t.donnees[i], dedans).size(), 1u) << cas << " " << t.donnees[i];
                }
            }
}

// Where the natural widths leave the description its third, they are kept
// as they were, fonts included.
TEST(Colonnes, RoomyPaperKeepsTheNaturalWidths)
{
    CanvasEnregistre c;
    c.chasse = 2;
    c.Papier(420, 297); // A3 landscape
    const TypeMargesImpression m = CalculMargesImpression(c);
    const TextesTable t = Textes(Francais);
    const Colonnes col = CalculColonnesAvecDescription(c, t.largeur, Elagues(t.entetes), t.donnees, m);
    EXPECT_EQ(col.Largeurs, CalculLargeurColones(c, t.largeur, {10, false, false}, m));
    EXPECT_EQ(col.Entete.Taille, 10);
    EXPECT_EQ(col.Corps.Taille, 8);
}

TEST(Colonnes, TwoLinesCutBetweenWordsOnly)
{
    CanvasEnregistre c; // size 10: 10 px a character
    struct Cas {
        const char* texte;
        int lignes, largeur;
    };
    const Cas cas[] = {
        {"Total en Sec", 2, 60},  // "Total " / "en Sec"
        {"Total", 2, 50},         // one word is never split
        {"Retard Voie", 1, 110},
        {"Voie de secours", 2, 80}, // "Voie de " / "secours"
        {"", 2, 0},
    };
    for (const Cas& x : cas)
        EXPECT_EQ(LargeurSurLignes(c, x.texte, x.lignes), x.largeur) << x.texte;
}

// The report drawn on A5 portrait: the rows' widest texts whole, every
// description within its column.
TEST(Colonnes, TheShotTableOnA5)
{
    CanvasEnregistre c;
    c.chasse = 2;
    c.Papier(148, 210);
    c.Debut("job", 1);
    const TypeMargesImpression m = CalculMargesImpression(c);
    const TextesTable t = Textes(Francais);
    SourceGrille g;
    g.Entetes = t.entetes;
    g.TextesLargeur = t.largeur;
    g.TextesDonnees = t.donnees;
    g.N = 30;
    g.Ligne = [](int j) {
        return TypeListeTextColone{std::to_string(j), "599", "Automatique", "6553,5", "3932100,0", "1092:15:00,0",
                                   "Bombe 75 mm pivoine rouge"};
    };
    ImprimeTableauTemps(c, m, {"Feu", "Version :  1", "N\xB0 de s\xE9rie :", Francais}, "1234", {596, 597, 598, 599}, g);
    int automatiques = 0, premierePage = 0;
    for (const auto& x : c.textes) {
        automatiques += x.texte == "Automatique";
        premierePage += x.page == 1 && x.texte == "Automatique";
        EXPECT_LE(x.cadre.Droite, m.LargeurPage - m.MargeDroite) << x.texte;
    }
    EXPECT_EQ(automatiques, 30) << "never cut";
    EXPECT_GE(premierePage, 8);
}

// Outputs by shot with a dozen satellites: equal columns that stay between
// the margins.
TEST(Colonnes, ManySatellitesStayInsideTheMargins)
{
    for (const bool paysage : {false, true}) {
        CanvasEnregistre c;
        c.chasse = 2;
        c.Papier(paysage ? 210 : 148, paysage ? 148 : 210);
        c.Debut("job", 1);
        const TypeMargesImpression m = CalculMargesImpression(c);
        SourceGrille g;
        g.Entetes = {"N\xB0 Tir", "N\xB0 Voie"};
        for (int s = 1; s <= 12; ++s)
            g.Entetes.push_back("Satellite " + std::to_string(s));
        g.N = 20;
        g.Ligne = [](int j) {
            TypeListeTextColone t{std::to_string(j), std::to_string(j)};
            t.resize(14, "");
            t[2 + static_cast<std::size_t>(j % 12)] = std::to_string(j % 60);
            return t;
        };
        ImprimeSortiesSatelites(c, m, {"Feu", "Version :  1", "", Francais}, g);
        const int gauche = m.MargeGauche, droite = m.LargeurPage - m.MargeDroite;
        for (const auto& x : c.traits) {
            EXPECT_GE(std::min(x.x0, x.x1), gauche) << paysage;
            EXPECT_LE(std::max(x.x0, x.x1), droite) << paysage;
        }
        for (const auto& x : c.textes)
            EXPECT_LE(x.cadre.Droite, droite) << x.texte;
        EXPECT_TRUE(c.Contient(1, "19"));
    }
}

} // namespace
