#include "Document.h"

#include "support/CanvasEnregistre.h"
#include "support/DossierTemporaire.h"
#include "support/Exemples.h"
#include "support/Programmes.h"
#include "model/Temps.h"
#include "model/ColonneTemps.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/core/ligne/TextesLigne.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <sstream>

using namespace Zent;
using namespace Zent::Ligne;

namespace ZentTest {
namespace {

// The worked program (presses 0 and 4) with a channel 100 shot appended,
// a satellite carrying group 0 and one carrying channel 3 only.
class LigneTemps : public DocumentFixture {
protected:
    void SetUp() override
    {
        Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 2.0}, {2, false, 3.0}, {3, false, 1.0}, {4, true, 4.0},
                                 {5, false, 1.0}, {100, false, 0.5}});
        // Straight into the show, so that the document is not marked modified.
        doc.Satelites().Ajoute(std::make_unique<Sate::CQ31>("Nord", 400000001u, 0));
        doc.Satelites().Ajoute(std::make_unique<Sate::CQ31>("Sud", 400000002u, Sate::SoixantaineAucune));
        doc.RechSatelite("Sud")->AffecteVoieSortie(3, 0);
        doc.Rafraichit();
        ASSERT_FALSE(doc.FichierModifie());
        ligne = std::make_unique<TLigneTemps>(doc);
        ligne->Dimensions(1000, 300);
    }

    double Instant(std::int32_t tir) const { return ligne->Temps().TempsTir(tir); }
    double Absolu(std::int32_t tir) { return doc.Modele().Tir(tir).RetardAbsolu; }
    int X(double t) const { return static_cast<int>(std::lround(ligne->Echelle().X(t))); }
    // The middle of a lane.
    int Y(std::size_t couloir) const
    {
        const GeometrieLigne g{ligne->Echelle().Hauteur(), ligne->Disposition().Couloirs().size()};
        return g.HautCouloir(couloir) + g.HauteurCouloir() / 2;
    }
    int YAppuis() const { return GeometrieLigne::HautRegle + GeometrieLigne::HautAppuis / 2; }
    // A whole drag of the mark of `tir` in lane `couloir` by `secondes`.
    void Glisse(std::int32_t tir, std::size_t couloir, double secondes, bool maj = false)
    {
        const int x = X(Instant(tir)), y = Y(couloir);
        const int dx = static_cast<int>(std::lround(secondes / ligne->Echelle().SecondesParPixel()));
        ligne->Appuie(x, y, {maj, false, false});
        ligne->Deplace(x + dx / 2, y);
        ligne->Deplace(x + dx, y);
        ligne->Relache(x + dx, y);
    }
    std::vector<std::int32_t> TirsDuCouloir(std::size_t c) const
    {
        std::vector<std::int32_t> tirs;
        for (const auto& m : ligne->Disposition().Couloirs()[c].Marques)
            tirs.push_back(m.Tir);
        return tirs;
    }

    std::unique_ptr<TLigneTemps> ligne;
};

TEST_F(LigneTemps, LanesFollowTheSatellitesOrTheSixtyGroups)
{
    const auto& couloirs = ligne->Disposition().Couloirs();
    ASSERT_EQ(couloirs.size(), 3u);
    EXPECT_EQ(couloirs[0].Nom, "Nord");
    EXPECT_EQ(couloirs[1].Nom, "Sud");
    EXPECT_EQ(couloirs[2].Nom, CouloirSansSatelite.Selon(Francais));
    // Channel 3 is carried by both satellites; channel 100 by none.
    EXPECT_EQ(TirsDuCouloir(0), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(TirsDuCouloir(1), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(TirsDuCouloir(2), (std::vector<std::int32_t>{6}));
    // The check's warning for a channel on no output, on its shot only.
    EXPECT_EQ(ligne->Disposition().NiveauProbleme(6), Gravite::Avertissement);
    EXPECT_NE(ligne->Disposition().TexteProbleme(6).find("100"), std::string::npos);
    EXPECT_EQ(ligne->Disposition().NiveauProbleme(3), Gravite::Aucune);
    EXPECT_FALSE(ligne->Disposition().Sequences()[0].Chevauche);
    for (std::size_t c = 0; c < couloirs.size(); ++c)
        for (const auto& m : couloirs[c].Marques) {
            EXPECT_DOUBLE_EQ(m.Instant, Instant(m.Tir));
            EXPECT_EQ(m.Voie, doc.Modele().Tir(m.Tir).Voie);
        }

    ligne->SetCouloirs(ModeCouloirs::Soixantaines);
    ASSERT_EQ(ligne->Disposition().Couloirs().size(), 10u);
    EXPECT_EQ(ligne->Disposition().Couloirs()[1].Nom, "Voies 60-119");
    EXPECT_EQ(TirsDuCouloir(0), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(TirsDuCouloir(1), (std::vector<std::int32_t>{6}));
    EXPECT_EQ(doc.GetSpectacle().Plan.Vue.Couloirs, ModeCouloirs::Soixantaines);
    EXPECT_FALSE(doc.FichierModifie()) << "a view setting is no edit";

    // The lanes' names follow the document's language at once.
    ligne->SetCouloirs(ModeCouloirs::Satelites);
    doc.AppliqueLangue(Anglais);
    EXPECT_EQ(ligne->Disposition().Couloirs()[2].Nom, CouloirSansSatelite.Selon(Anglais));
}

TEST_F(LigneTemps, APressBeforeTheEndOfThePreviousSequenceIsAnOverlap)
{
    // Shot 4's press at 3 s while the first sequence runs to 6 s.
    ASSERT_EQ(doc.GetSpectacle().Plan.SetTempsAppui(doc.Modele(), 4, 3.0), Succes);
    ligne->Actualise();
    const auto& s = ligne->Disposition().Sequences();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(s[0].Chevauche);
    EXPECT_EQ(ligne->Disposition().NiveauProbleme(3), Gravite::Avertissement);
    EXPECT_EQ(ligne->Disposition().TexteProbleme(3), Formate(TexteChevauchement.Selon(Francais), {0}));
    EXPECT_DOUBLE_EQ(Instant(4), 7.0);
}

TEST_F(LigneTemps, MarksOfAVisibleRangeAreFoundByTime)
{
    const auto& d = ligne->Disposition();
    auto tirs = [&](double t0, double t1) {
        std::vector<std::int32_t> v;
        for (const auto& m : d.MarquesEntre(0, t0, t1))
            v.push_back(m.Tir);
        return v;
    };
    EXPECT_EQ(tirs(Instant(1), Instant(2)), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(tirs(Instant(1) + 0.05, Instant(2) - 0.05), (std::vector<std::int32_t>{}));
    EXPECT_EQ(tirs(Instant(5), 1e9), (std::vector<std::int32_t>{5}));
    const auto [s0, s1] = d.SequencesEntre(Instant(4), Instant(4));
    ASSERT_EQ(s1 - s0, 1u);
    EXPECT_EQ(d.Sequences()[s0].Premier, 4);
}

TEST_F(LigneTemps, HitTestingFindsMarksAndPresses)
{
    struct Cas {
        const char* nom;
        int x, y;
        Cible::Genre genre;
        std::int32_t tir;
    };
    const int x2 = X(Instant(2));
    const int xAppui4 = X(ligne->Disposition().Sequences()[1].Appui);
    const std::vector<Cas> cas{
        {"on the mark", x2, Y(0), Cible::Genre::Tir, 2},
        {"within reach", x2 + GeometrieLigne::Prise - 1, Y(0), Cible::Genre::Tir, 2},
        {"out of reach", x2 + GeometrieLigne::Prise + 3, Y(0), Cible::Genre::Rien, -1},
        {"a lane without that shot", x2, Y(1), Cible::Genre::Rien, -1},
        {"channel 3 in the second satellite's lane", X(Instant(3)), Y(1), Cible::Genre::Tir, 3},
        {"a press", xAppui4, YAppuis(), Cible::Genre::Appui, 4},
        {"the ruler", x2, 2, Cible::Genre::Rien, -1},
        {"the lane names", 5, Y(0), Cible::Genre::Rien, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Cible cible = ligne->Touchee(c.x, c.y);
        EXPECT_EQ(cible.Quoi, c.genre);
        EXPECT_EQ(cible.Tir, c.tir);
    }
    EXPECT_EQ(ligne->InfoBulle(X(Instant(6)), Y(2)), ligne->Disposition().TexteProbleme(6));
    EXPECT_NE(ligne->InfoBulle(X(Instant(6)), Y(2)), "");
    EXPECT_EQ(ligne->InfoBulle(x2, Y(0)), "");
}

TEST_F(LigneTemps, DraggingAnAutomaticShotKeepsItBetweenItsNeighbours)
{
    ligne->Dimensions(1000, 300);
    Glisse(2, 0, -1.0);
    AttendTemps(doc.Modele(), 2, 2.0, 4.0);
    AttendTemps(doc.Modele(), 3, 2.0, 6.0); // the rest of the sequence stays
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(ligne->Statut(), "");
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "move of shot 2");
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), 1u);

    // Far to the right: stopped 0.1 s before shot 3, which does not move.
    Glisse(2, 0, +30.0);
    AttendTemps(doc.Modele(), 2, 3.9, 5.9);
    AttendTemps(doc.Modele(), 3, 0.1, 6.0);
    EXPECT_EQ(ligne->Statut(), Formate(LimiteVoisins.Selon(Francais), {2}));
    EXPECT_TRUE(messages.affiches.empty()) << "no box during a drag";

    // Far to the left: 0.1 s after shot 1.
    Glisse(2, 0, -30.0);
    AttendTemps(doc.Modele(), 2, 0.1, 2.1);
    // Each drag is one undo step.
    doc.Annuler();
    AttendTemps(doc.Modele(), 2, 3.9, 5.9);
    AttendTemps(doc.Modele(), 3, 0.1, 6.0);
    EXPECT_DOUBLE_EQ(Instant(2), 5.9) << "the timeline follows the undo";
}

TEST_F(LigneTemps, ShiftDragMovesTheRestOfTheSequence)
{
    Glisse(2, 0, +1.5, true);
    AttendTemps(doc.Modele(), 2, 4.5, 6.5);
    AttendTemps(doc.Modele(), 3, 1.0, 7.5);
    AttendTemps(doc.Modele(), 5, 1.0, 5.0); // another sequence
    doc.Annuler();
    AttendTemps(doc.Modele(), 2, 3.0, 5.0);
    AttendTemps(doc.Modele(), 3, 1.0, 6.0);
}

TEST_F(LigneTemps, DraggingAPressOrAManualShotMovesThePlannedPress)
{
    const Spectacle& show = doc.GetSpectacle();
    const double appui = ligne->Disposition().Sequences()[1].Appui;
    EXPECT_FALSE(ligne->Disposition().Sequences()[1].Planifie);
    // By the press marker.
    const int x = X(appui);
    const int dx = static_cast<int>(std::lround(10.0 / ligne->Echelle().SecondesParPixel()));
    ligne->Appuie(x, YAppuis(), {});
    ligne->Deplace(x + dx, YAppuis());
    ligne->Relache(x + dx, YAppuis());
    ASSERT_TRUE(show.Plan.TempsAppui(4).has_value());
    EXPECT_NEAR(*show.Plan.TempsAppui(4), appui + 10.0, 1e-9);
    EXPECT_TRUE(ligne->Disposition().Sequences()[1].Planifie);
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "press of shot 4");
    AttendTemps(doc.Modele(), 4, 4.0, 4.0); // the program itself is unchanged
    EXPECT_NEAR(Instant(5), appui + 10.0 + 5.0, 1e-9);

    // By the manual shot's mark.
    Glisse(4, 0, -2.0);
    EXPECT_NEAR(*show.Plan.TempsAppui(4), appui + 8.0, 1e-9);
    doc.Annuler();
    EXPECT_NEAR(*show.Plan.TempsAppui(4), appui + 10.0, 1e-9);

    // The start of the show does not move.
    Glisse(0, 0, +3.0);
    EXPECT_EQ(*show.Plan.TempsAppui(0), 0.0);
    EXPECT_EQ(ligne->Statut(), RefusAppuiDepart.Selon(Francais));
}

TEST_F(LigneTemps, ASelectionMovesTogether)
{
    // Shift-click adds shot 2 to shot 1.
    ligne->Appuie(X(Instant(1)), Y(0), {});
    ligne->Relache(X(Instant(1)), Y(0));
    ligne->Appuie(X(Instant(2)), Y(0), {true, false, false});
    ligne->Relache(X(Instant(2)), Y(0));
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{1, 2}));

    const int x = X(Instant(2)), y = Y(0);
    const int dx = static_cast<int>(std::lround(0.5 / ligne->Echelle().SecondesParPixel()));
    ligne->Appuie(x, y, {});
    ligne->Deplace(x + dx, y);
    ligne->Relache(x + dx, y);
    AttendTemps(doc.Modele(), 1, 2.5, 2.5);
    AttendTemps(doc.Modele(), 2, 3.0, 5.5);
    AttendTemps(doc.Modele(), 3, 0.5, 6.0);
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "move of 2 shots");

    // Together they stop where the first of them meets its limit.
    ligne->Appuie(x + dx, y, {});
    ligne->Deplace(x + dx + 1000, y);
    ligne->Relache(x + dx + 1000, y);
    AttendTemps(doc.Modele(), 2, 3.0, 5.9);
    AttendTemps(doc.Modele(), 1, 2.9, 2.9);

    // A rubber band over the first lane from shot 1 to shot 3.
    const int bas = Y(0) + 5;
    ligne->Appuie(X(Instant(1)) - 8, GeometrieLigne::HautCouloirs + 1, {});
    ligne->Deplace(X(Instant(3)) + 8, bas);
    ligne->Relache(X(Instant(3)) + 8, bas);
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(LigneTemps, SelectionIsSharedWithTheTableAndAClickTakesAPendingEdit)
{
    auto& table = doc.TableTemps();
    // Typing a delay for shot 5, not yet taken.
    ASSERT_TRUE(table.DeplaceVers(Rang(ColonneTemps::Retard), 6));
    table.EditorMode = true;
    table.SetEditText(Rang(ColonneTemps::Retard), 6, "3");
    ASSERT_TRUE(table.SaisieEnCours());

    ligne->Appuie(X(Instant(1)), Y(0), {});
    ligne->Relache(X(Instant(1)), Y(0));
    EXPECT_FALSE(table.SaisieEnCours());
    AttendTemps(doc.Modele(), 5, 3.0, 7.0);
    EXPECT_EQ(table.Row(), 2);
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{1}));
    EXPECT_NEAR(Instant(5) - Instant(4), 3.0, 1e-9) << "the timeline shows the edit it took";

    // And the other way.
    ASSERT_TRUE(table.DeplaceVers(Rang(ColonneTemps::Retard), 4));
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{3}));
}

TEST_F(LigneTemps, Keys)
{
    ligne->Selectionne({2});
    // Right walks the show in time: shot 3, then shot 6 (channel 100, at 6.5 s).
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Droite, {}));
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(doc.TableTemps().Row(), 4);
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Gauche, {}));
    EXPECT_EQ(ligne->TirsSelectionnes(), (std::vector<std::int32_t>{2}));

    // Alt+Right nudges by a tenth, one undo step each.
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Droite, {false, false, true}));
    AttendTemps(doc.Modele(), 2, 3.1, 5.1);
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Gauche, {false, false, true}));
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Gauche, {false, false, true}));
    AttendTemps(doc.Modele(), 2, 2.9, 4.9);
    AttendTemps(doc.Modele(), 3, 1.1, 6.0);
    doc.Annuler();
    AttendTemps(doc.Modele(), 2, 3.0, 5.0);

    const double spp = ligne->Echelle().SecondesParPixel();
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Plus, {}));
    EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), spp / 2);
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Fin, {}));
    EXPECT_GT(ligne->Echelle().Debut(), 0.0);
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Debut, {}));
    EXPECT_EQ(ligne->Echelle().Debut(), 0.0);
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Moins, {}));
    EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), spp);
    EXPECT_FALSE(ligne->Touche(ToucheLigne::Autre, {}));
}

TEST_F(LigneTemps, WheelZoomsAroundThePointerWithinItsLimits)
{
    const int x = 600;
    const double sous = ligne->Echelle().Temps(x);
    ligne->Molette(3, x, {false, true, false});
    EXPECT_NEAR(ligne->Echelle().Temps(x), sous, 1e-9);
    EXPECT_NEAR(ligne->Echelle().SecondesParPixel() * std::pow(1.25, 3), ligne->Echelle().SecondesParPixelMax(), 1e-12);
    for (int i = 0; i < 100; ++i)
        ligne->Molette(1, x, {false, true, false});
    EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), 0.1 / 20);
    EXPECT_NEAR(ligne->Echelle().Temps(x), sous, 0.01);
    // Zoomed in, the wheel alone scrolls.
    const double debut = ligne->Echelle().Debut();
    ligne->Molette(-1, x, {});
    EXPECT_GT(ligne->Echelle().Debut(), debut);
    EXPECT_NEAR(doc.GetSpectacle().Plan.Vue.Defilement, ligne->Echelle().Debut(), 1e-12);
    for (int i = 0; i < 100; ++i)
        ligne->Molette(-1, x, {false, true, false});
    EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), ligne->Echelle().SecondesParPixelMax());
    EXPECT_EQ(ligne->Echelle().Debut(), 0.0);
    // The whole show fits at the widest zoom.
    EXPECT_LE(ligne->Echelle().X(ligne->Disposition().Duree()), ligne->Echelle().Largeur());
    EXPECT_FALSE(doc.FichierModifie());
}

TEST_F(LigneTemps, DrawsOnlyTheVisibleRange)
{
    CanvasEnregistre tout;
    ligne->Dessine(tout);
    auto texte = [](const CanvasEnregistre& c, const std::string& t) {
        return std::find_if(c.textes.begin(), c.textes.end(), [&](const auto& e) { return e.texte == t; }) != c.textes.end();
    };
    EXPECT_TRUE(texte(tout, Formate(TexteDuree.Selon(Francais), {TexteTempsRegle(ligne->Disposition().Duree(), ',')})));
    EXPECT_TRUE(texte(tout, "Nord"));
    EXPECT_TRUE(texte(tout, "100")) << "the channel of a mark";
    EXPECT_TRUE(texte(tout, "4 " + AppuiNonPlanifie.Selon(Francais)));

    // Zoomed in on the start, the later marks are not drawn at all.
    ligne->Molette(40, ligne->Echelle().GaucheTrace(), {false, true, false});
    CanvasEnregistre debut;
    ligne->DessineContenu(debut);
    EXPECT_FALSE(texte(debut, "100"));
    EXPECT_FALSE(texte(debut, "5"));
    EXPECT_TRUE(texte(debut, "0"));
    for (const auto& t : debut.traits)
        EXPECT_LE(std::max(t.x0, t.x1), ligne->Echelle().Largeur());
}

TEST(TexteTempsRegle, AlwaysHoursMinutesSecondsTheTenthWhenNotZero)
{
    const std::pair<double, const char*> cas[] = {
        {0, "0:00:00"},          {0.5, "0:00:00,5"},        {23, "0:00:23"},
        {59.9, "0:00:59,9"},     {65.3, "0:01:05,3"},       {3600, "1:00:00"},
        {3661.2, "1:01:01,2"},   {6553.5, "1:49:13,5"},     {3 * 0.1, "0:00:00,3"}, // a tick's product
        {7 * 0.1, "0:00:00,7"},  {129.96, "0:02:10"},       {360000, "100:00:00"},
    };
    for (const auto& [secondes, attendu] : cas)
        EXPECT_EQ(TexteTempsRegle(secondes, ','), attendu) << secondes;
    EXPECT_EQ(TexteTempsRegle(65.3, '.'), "0:01:05.3");
}

// The ruler's labels (texts in the ruler right of the names column), in order.
std::vector<CanvasEnregistre::Texte_> Etiquettes(const CanvasEnregistre& c, int gauche)
{
    std::vector<CanvasEnregistre::Texte_> e;
    for (const auto& t : c.textes)
        if (t.y == 2 && t.x > gauche)
            e.push_back(t);
    return e;
}

// From the whole show down to 0.1 s per 20 pixels, for a show of seconds and
// one of hours: every label reads h:mm:ss,d and none runs into the next.
TEST(LigneTempsRegle, LabelsReadTheShowsTimeAndNeverOverlapAtAnyZoom)
{
    const std::vector<std::vector<TirVoulu>> shows = {
        {{0, true, 0.0}, {1, false, 2.0}, {2, false, 3.0}},
        {{0, true, 0.0}, {1, false, 6553.5}, {2, false, 6553.5}, {3, false, 6553.5}, {4, false, 0.1}},
    };
    const std::regex forme(R"(\d+:\d\d:\d\d(,\d)?)");
    for (const auto& tirs : shows) {
        MessagesScriptes messages;
        SonsScriptes sons;
        TFenetreEnfant d{messages, sons, ',', nullptr};
        Construit(d.Modele(), tirs);
        d.Rafraichit();
        TLigneTemps ligne(d);
        ligne.Dimensions(1600, 400);
        ligne.Ajuste();
        const double duree = ligne.Disposition().Duree();
        int niveaux = 0;
        for (;;) {
            for (int rang = 0; rang < 2; ++rang) { // the start, then the end of the show
                // Letters twice as wide as the font's size: wider than any
                // real font's, so that the step follows the measured labels.
                CanvasEnregistre large;
                large.chasse = 2;
                ligne.DessineFond(large);
                const auto e = Etiquettes(large, ligne.Echelle().GaucheTrace());
                ASSERT_FALSE(e.empty()) << ligne.Echelle().SecondesParPixel();
                for (std::size_t k = 0; k < e.size(); ++k) {
                    EXPECT_TRUE(std::regex_match(e[k].texte, forme)) << e[k].texte;
                    EXPECT_LE(e[k].x + large.Mesure(e[k].texte).Cx, ligne.Echelle().Largeur()) << e[k].texte << " is cut";
                    if (k + 1 < e.size()) {
                        EXPECT_LT(e[k].x + large.Mesure(e[k].texte).Cx, e[k + 1].x)
                            << e[k].texte << " runs into " << e[k + 1].texte << " at " << ligne.Echelle().SecondesParPixel();
                    }
                }
                // Letters as wide as the font's size.
                CanvasEnregistre c;
                ligne.DessineFond(c);
                const bool longueur = std::any_of(c.textes.begin(), c.textes.end(), [&](const auto& t) {
                    return t.texte == Formate(TexteDuree.Selon(Francais), {TexteTempsRegle(duree, ',')}) &&
                           t.x + static_cast<int>(t.texte.size()) * t.taille <= ligne.Echelle().GaucheTrace();
                });
                EXPECT_TRUE(longueur) << "the total length, whole in the names column";
                ligne.Touche(ToucheLigne::Fin, {});
            }
            ligne.Touche(ToucheLigne::Debut, {});
            ++niveaux;
            if (ligne.Echelle().SecondesParPixel() <= EchelleLigne::SecondesParPixelMin)
                break;
            ligne.Touche(ToucheLigne::Plus, {});
        }
        EXPECT_GE(niveaux, duree > 3600 ? 10 : 2);
    }
}

// The window is built, and sized, before the show is read, then laid out
// again: the view the plan saved is what the user sees, until the user
// moves it; nothing of it marks the show modified.
TEST_F(DocumentFixture, TheSavedViewAppliesWhateverTheOrderOfReadingAndSizing)
{
    DossierTemporaire dossier{"zentora-vue"};
    const std::string chemin = dossier.Chemin("feu.tir");
    Construit(doc.Modele(), {{0, true, 0.0}, {1, false, 1.0}, {2, true, 0.5}, {3, false, 1.0}, {4, true, 0.0}});
    ASSERT_EQ(doc.GetSpectacle().Plan.SetTempsAppui(doc.Modele(), 4, 40.0), Succes);
    const VuePlan sauvee{0.02, 5.0, ModeCouloirs::Soixantaines};
    doc.GetSpectacle().Plan.Vue = sauvee;
    doc.SetNomFichier(chemin);
    ASSERT_TRUE(doc.EcritureFichier());

    // {read before the first size, the sizes the window goes through}
    const std::pair<bool, std::vector<std::pair<int, int>>> cas[] = {
        {false, {{100, 30}, {1600, 400}}},  // a size before the show is read
        {false, {{5000, 400}, {1600, 400}}}, // wider than the saved zoom allows at first
        {true, {{5000, 400}, {1600, 400}}},
        {true, {{1600, 400}}},
    };
    for (const auto& [luAvant, tailles] : cas) {
        TFenetreEnfant relu{messages, sons, ',', &hote};
        relu.SetNomFichier(chemin);
        std::optional<TLigneTemps> ligne;
        bool modifie = false; // as the reading left it
        if (luAvant) {
            ASSERT_TRUE(relu.LectureFichier(chemin));
            modifie = relu.FichierModifie();
        }
        ligne.emplace(relu);
        for (std::size_t k = 0; k < tailles.size(); ++k) {
            ligne->Dimensions(tailles[k].first, tailles[k].second);
            if (k == 0 && !luAvant) {
                ASSERT_TRUE(relu.LectureFichier(chemin));
                modifie = relu.FichierModifie();
            }
        }
        EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), sauvee.Zoom) << luAvant << " " << tailles.size();
        EXPECT_DOUBLE_EQ(ligne->Echelle().Debut(), sauvee.Defilement) << luAvant << " " << tailles.size();
        EXPECT_EQ(ligne->Couloirs(), ModeCouloirs::Soixantaines);
        EXPECT_EQ(relu.GetSpectacle().Plan.Vue, sauvee);
        EXPECT_EQ(relu.FichierModifie(), modifie) << "the view is no edit";

        // Once the user zooms, a new size keeps the user's view.
        ligne->Touche(ToucheLigne::Plus, {});
        const double spp = ligne->Echelle().SecondesParPixel();
        ligne->Dimensions(1400, 300);
        EXPECT_DOUBLE_EQ(ligne->Echelle().SecondesParPixel(), spp);
        EXPECT_DOUBLE_EQ(relu.GetSpectacle().Plan.Vue.Zoom, spp);
    }
    EXPECT_TRUE(messages.affiches.empty()) << messages.Dernier();
}

// The timeline's least height still shows two whole lanes; its first height
// is a third of the document window, never below that.
TEST(GeometrieLigne, TheLeastHeightShowsTwoLanesAndTheFirstOneIsAThird)
{
    const GeometrieLigne g{GeometrieLigne::HauteurMinimale, 3};
    EXPECT_EQ(g.CouloirEn(g.HautCouloir(0) + 1), 0);
    EXPECT_EQ(g.CouloirEn(g.HautCouloir(1) + g.HauteurCouloir() - 1), 1);
    EXPECT_LE(g.HautCouloir(2), GeometrieLigne::HauteurMinimale) << "the second lane ends within the least height";
    EXPECT_EQ(GeometrieLigne::HauteurInitiale(900), 300);
    EXPECT_EQ(GeometrieLigne::HauteurInitiale(120), GeometrieLigne::HauteurMinimale);
}

TEST_F(DocumentFixture, TheTimelineFollowsALoadedShow)
{
    TLigneTemps ligne(doc);
    ASSERT_EQ(ligne.Disposition().NbTirs(), 1u);
    std::istringstream fichier(Texte(LignesExemple()));
    ASSERT_TRUE(doc.LectureFlux(fichier));
    EXPECT_EQ(ligne.Disposition().NbTirs(), doc.Modele().GetNbTirs());
    EXPECT_GT(ligne.Disposition().Duree(), 0.0);
}

} // namespace
} // namespace ZentTest
