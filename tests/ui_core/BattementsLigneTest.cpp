/*
 * Tests beat marks on the show's timeline in three layers. The first is the helpers working on
 * sorted mark vectors: range lookup, snapping, insertion, moving, and conversion from music time
 * to show time. The second is a timeline fixture over the worked program that drives mouse, wheel
 * and key events to check snapping, mark editing with one undo step each, and drawing. The third
 * is detection run in the background on a generated click track, polled until it ends: its result
 * becomes marks in one undo step, or is dropped on error, cancel, changed music or destruction.
 */
#include "Document.h"

#include "audio/EcritureWav.h"
#include "model/texte/Cp1252.h"
#include "support/CanvasEnregistre.h"
#include "support/DossierTemporaire.h"
#include "support/Programmes.h"
#include "support/SonsGeneres.h"
#include "ui/core/ligne/BattementsLigne.h"
#include "ui/core/ligne/DetectionBattements.h"
#include "ui/core/ligne/TLigneTemps.h"
#include "ui/core/ligne/TextesLigne.h"

#include <chrono>
#include <cmath>
#include <thread>

using namespace Zent;
using namespace Zent::Ligne;

namespace ZentTest {
namespace {

using Marques = std::vector<double>;

TEST(BattementsLigne, FindingSnappingAndSortedEdits)
{
    const Marques m{1.0, 2.0, 2.5, 7.25};
    // {1, 3} covers indices 1 and 2, the marks 2.0 and 2.5, while 7.25 lies after 7.0; a range
    // past every mark gives the empty range {4, 4} at the end.
    EXPECT_EQ(BattementsEntre(m, 2.0, 7.0), (std::pair<std::size_t, std::size_t>{1, 3}));
    EXPECT_EQ(BattementsEntre(m, 7.3, 9.0), (std::pair<std::size_t, std::size_t>{4, 4}));
    EXPECT_EQ(BattementsEntre({}, 0.0, 9.0), (std::pair<std::size_t, std::size_t>{0, 0}));

    // Each case pairs a time with where Aimante should put it among the marks 1.0, 2.0, 2.5 and
    // 7.25, testing the 0.25 s reach and the rule for ties.
    const struct {
        double t;
        double attendu;
    } aimants[] = {
        {1.2, 1.0},   // within 0.25 s: the mark
        {2.3, 2.5},   // the nearer of two
        {2.25, 2.0},  // halfway: the earlier
        {7.0, 7.25},  // exactly 0.25 s away still snaps
        {4.0, 4.0},   // far from every mark: as asked
        {7.6, 7.6},
        {-0.3, -0.3},
    };
    for (const auto& c : aimants)
        EXPECT_DOUBLE_EQ(Aimante(m, c.t), c.attendu) << c.t;
    EXPECT_DOUBLE_EQ(Aimante({}, 3.3), 3.3);
    // The third argument is the tolerance: 1.03 is 0.03 s from mark 0 and is found, while 1.06 is
    // 0.06 s away and is not.
    EXPECT_EQ(BattementProche(m, 1.03, 0.05), std::optional<std::size_t>(0));
    EXPECT_EQ(BattementProche(m, 1.06, 0.05), std::nullopt);

    Marques e = m;
    // 2.2226 is rounded to 2.223 and inserted at index 2, between 2.0 and 2.5; the return value is
    // the new index.
    EXPECT_EQ(AjouteBattement(e, 2.2226), 2u);
    EXPECT_EQ(e, (Marques{1.0, 2.0, 2.223, 2.5, 7.25})) << "to the millisecond, in its place";
    // Mark 0 moved to 3.0 is re-sorted and ends at index 3, after 2.0, 2.223 and 2.5.
    EXPECT_EQ(DeplaceBattement(e, 0, 3.0), 3u) << "past its neighbours";
    EXPECT_EQ(e, (Marques{2.0, 2.223, 2.5, 3.0, 7.25}));
    // The last mark moved to -1.0 is held at 0.0 and becomes the first.
    EXPECT_EQ(DeplaceBattement(e, 4, -1.0), 0u) << "not before the show's start";
    EXPECT_EQ(e, (Marques{0.0, 2.0, 2.223, 2.5, 3.0}));

    // Music to show: minus the offset, the beats before the start left out.
    EXPECT_EQ(BattementsSurSpectacle({0.5, 1.0, 1.5, 2.25}, 1.0), (Marques{0.0, 0.5, 1.25}));
    // With offset 1.0 above, 0.5 becomes -0.5 and is dropped; here a negative offset moves beats
    // later, so 0.5 - (-2.0) = 2.5.
    EXPECT_EQ(BattementsSurSpectacle({0.5, 1.0}, -2.0), (Marques{2.5, 3.0}));
}

// The worked program (shot 2 at 5 s between shot 1 at 2 s and shot 3 at
// 6 s; the press of shot 4 at 8 s by default) with beat marks.
class BattementsTimeline : public DocumentFixture {
protected:
    // The program is built and the document refreshed before the timeline is made, so the timeline
    // starts from the worked program, at 1000 by 300 pixels.
    void SetUp() override
    {
        ExempleTravaille(doc.Modele());
        doc.Rafraichit();
        ligne = std::make_unique<TLigneTemps>(doc);
        ligne->Dimensions(1000, 300);
    }
    Marques& Plan() { return doc.GetSpectacle().Plan.Musique.Battements; }
    // Marks go straight into the plan, outside the undo history, and Actualise makes the timeline
    // take them; this setup leaves the file unmodified, as a later test checks.
    void PoseMarques(const Marques& m)
    {
        Plan() = m;
        ligne->Actualise();
    }
    // Times become pixels on the timeline's current scale, rounded to the nearest pixel, so these
    // values change after any zoom.
    int X(double t) const { return static_cast<int>(std::lround(ligne->Echelle().X(t))); }
    int Dx(double secondes) const
    {
        return static_cast<int>(std::lround(secondes / ligne->Echelle().SecondesParPixel()));
    }
    int YLane() const
    {
        // Built from the same geometry the timeline uses, this gives the vertical middle of lane
        // 0, where shot 2 is hit.
        const GeometrieLigne g{ligne->Echelle().Hauteur(), ligne->Disposition().Couloirs().size()};
        return g.HautCouloir(0) + g.HauteurCouloir() / 2;
    }
    // The ruler band is at the top and the presses band lies just below it; each Y is the middle
    // of its band.
    static constexpr int YRegle = GeometrieLigne::HautRegle / 2;
    static constexpr int YAppuis = GeometrieLigne::HautRegle + GeometrieLigne::HautAppuis / 2;
    // Press, one move at half the distance, then release at the full distance, so the drag goes
    // through a move event as a real mouse would.
    void Glisse(int x, int y, int dx, Modificateurs m = {})
    {
        ligne->Appuie(x, y, m);
        ligne->Deplace(x + dx / 2, y);
        ligne->Relache(x + dx, y);
    }
    double Instant(std::int32_t tir) const { return ligne->Temps().TempsTir(tir); }

    std::unique_ptr<TLigneTemps> ligne;
};

TEST_F(BattementsTimeline, ADraggedShotOrPressSnapsToANearMarkElseToTheGrid)
{
    // Shot 2 at 5 s dragged 0.7 s reaches 5.7, within reach of 5.83, and takes that mark rounded
    // to the tenth, 5.8; dragged 0.4 s it stays on the grid at 5.4. The press at 8 s moved 1.33 s
    // reaches 9.33, near 9.47, giving 9.5, or 9.3 with Ctrl.
    PoseMarques({5.83, 9.47});
    const struct {
        const char* nom;
        bool appui;
        double secondes;
        bool ctrl;
        double attendu;
    } cas[] = {
        {"near a mark: the tenth of the mark", false, 0.7, false, 5.8},
        {"farther: the grid", false, 0.4, false, 5.4},
        {"Ctrl: free of the marks", false, 0.7, true, 5.7},
        {"a press near a mark", true, 1.33, false, 9.5},
        {"a press, Ctrl", true, 1.33, true, 9.3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const double depart = c.appui ? 8.0 : 5.0;
        ASSERT_DOUBLE_EQ(c.appui ? ligne->Disposition().Sequences()[1].Appui : Instant(2), depart);
        // The middle field of the modifiers carries the Ctrl state of the case.
        Glisse(X(depart), c.appui ? YAppuis : YLane(), Dx(c.secondes), {false, c.ctrl, false});
        if (c.appui) {
            ASSERT_TRUE(doc.GetSpectacle().Plan.TempsAppui(4).has_value());
            EXPECT_NEAR(*doc.GetSpectacle().Plan.TempsAppui(4), c.attendu, 1e-9);
        } else {
            EXPECT_NEAR(doc.Modele().Tir(2).RetardAbsolu, c.attendu, 1e-9);
        }
        EXPECT_EQ(doc.GetHistorique().NbAnnulables(), 1u) << "one step";
        // Each case is undone, so the next one starts again from shot 2 at 5 s and the press at 8
        // s.
        doc.Annuler();
        ASSERT_DOUBLE_EQ(Instant(2), 5.0);
        ASSERT_DOUBLE_EQ(ligne->Disposition().Sequences()[1].Appui, 8.0);
    }
    EXPECT_EQ(Plan(), (Marques{5.83, 9.47})) << "snapping leaves the marks";
}

TEST_F(BattementsTimeline, ASnappedShotStaysBetweenItsNeighbours)
{
    // The mark is 0.02 s before shot 3: shot 2 stops 0.1 s before it.
    PoseMarques({5.98});
    // Dragged 0.85 s, shot 2 would reach 5.85 and snap to the mark's tenth, 6.0, which is shot 3's
    // time; instead it stays at 5.9.
    Glisse(X(5.0), YLane(), Dx(0.85));
    // Delay 3.9 = 5.9 - 2.0 after shot 1; shot 3 keeps its time of 6.0 because its delay shrinks
    // to 0.1.
    AttendTemps(doc.Modele(), 2, 3.9, 5.9);
    AttendTemps(doc.Modele(), 3, 0.1, 6.0);
    EXPECT_EQ(ligne->Statut(), Formate(LimiteVoisins.Selon(Francais), {2}));
}

TEST_F(BattementsTimeline, MarksAreAddedMovedAndDeletedOneUndoStepEach)
{
    PoseMarques({1.0, 5.0, 6.0});
    ASSERT_FALSE(doc.FichierModifie());

    // A handle dragged and brought back is no edit: the plan file kept aside stays so.
    doc.GetSpectacle().Plan.FichierAGarder = true;
    ligne->Appuie(X(5.0), YRegle, {});
    ligne->Deplace(X(5.0) + Dx(1.0), YRegle);
    // The release comes back at the starting x, so the net move is zero.
    ligne->Relache(X(5.0), YRegle);
    EXPECT_EQ(Plan(), (Marques{1.0, 5.0, 6.0}));
    EXPECT_TRUE(doc.GetSpectacle().Plan.FichierAGarder);
    EXPECT_FALSE(doc.FichierModifie());
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), 0u);

    // Added at the pointer (the M key): in its place among the others.
    EXPECT_FALSE(ligne->AjouteBattementEn(ligne->Echelle().GaucheTrace() - 5)) << "over the lane names";
    ASSERT_TRUE(ligne->AjouteBattementEn(X(3.0)));
    ASSERT_EQ(Plan().size(), 4u);
    // The time comes from a pixel position, so it can differ from 3.0 by up to one pixel's worth
    // of seconds.
    EXPECT_NEAR(Plan()[1], 3.0, ligne->Echelle().SecondesParPixel());
    EXPECT_EQ(ligne->BattementChoisi(), std::optional<std::size_t>(1));
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "new beat mark");
    doc.Annuler();
    EXPECT_EQ(Plan(), (Marques{1.0, 5.0, 6.0}));
    EXPECT_EQ(ligne->BattementChoisi(), std::nullopt) << "the chosen mark went with the undo";

    // A double click on the ruler adds one; on a mark's handle it does not.
    EXPECT_FALSE(ligne->DoubleClic(X(5.0), YRegle));
    EXPECT_FALSE(ligne->DoubleClic(X(3.0), YLane()));
    EXPECT_EQ(Plan().size(), 3u);
    EXPECT_TRUE(ligne->DoubleClic(X(3.0), YRegle));
    EXPECT_EQ(Plan().size(), 4u);
    doc.Annuler();

    // The handle: found on the ruler only; dragged past a neighbour, kept sorted.
    const Cible c = ligne->Touchee(X(5.0), YRegle);
    EXPECT_EQ(c.Quoi, Cible::Genre::Battement);
    EXPECT_EQ(c.Battement, 1u);
    EXPECT_EQ(ligne->Touchee(X(3.0), YRegle).Quoi, Cible::Genre::Rien);
    EXPECT_NE(ligne->Touchee(X(5.0), YLane()).Quoi, Cible::Genre::Battement);
    // The history depth is kept so the drag below can be shown to add exactly one step.
    const std::size_t pas = doc.GetHistorique().NbAnnulables();
    // Mark 5.0 dragged 1.5 s to about 6.5 passes mark 6.0; the vector is re-sorted and the chosen
    // index moves from 1 to 2, while shot 2 keeps its time.
    Glisse(X(5.0), YRegle, Dx(1.5));
    ASSERT_EQ(Plan().size(), 3u);
    EXPECT_DOUBLE_EQ(Plan()[0], 1.0);
    EXPECT_DOUBLE_EQ(Plan()[1], 6.0);
    EXPECT_NEAR(Plan()[2], 6.5, ligne->Echelle().SecondesParPixel());
    EXPECT_EQ(ligne->BattementChoisi(), std::optional<std::size_t>(2)) << "the choice follows the mark";
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), pas + 1);
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "move of a beat mark");
    AttendTemps(doc.Modele(), 2, 3.0, 5.0);
    doc.Annuler();
    EXPECT_EQ(Plan(), (Marques{1.0, 5.0, 6.0}));

    // A click chooses it, Delete removes it; with none chosen Delete is not taken.
    ligne->Appuie(X(6.0), YRegle, {});
    ligne->Relache(X(6.0), YRegle);
    EXPECT_EQ(ligne->BattementChoisi(), std::optional<std::size_t>(2));
    EXPECT_TRUE(ligne->Touche(ToucheLigne::Suppression, {}));
    EXPECT_EQ(Plan(), (Marques{1.0, 5.0}));
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Francais), Utf8VersCp1252("suppression d'un repère de battement"));
    EXPECT_EQ(ligne->BattementChoisi(), std::nullopt);
    EXPECT_FALSE(ligne->Touche(ToucheLigne::Suppression, {}));
    // Mark 1.0 is chosen first, so the press on a shot below must be what clears the choice.
    ligne->Appuie(X(1.0), YRegle, {});
    ligne->Relache(X(1.0), YRegle);
    ligne->Appuie(X(5.0), YLane(), {}); // a shot: the mark is no longer chosen
    ligne->Relache(X(5.0), YLane());
    EXPECT_FALSE(ligne->Touche(ToucheLigne::Suppression, {}));
    EXPECT_EQ(Plan().size(), 2u);
    // Index 7 is past the two remaining marks, so the delete is refused and nothing changes.
    EXPECT_FALSE(ligne->SupprimeBattement(7));
    // The refused deletes added no step, so one undo brings back mark 6.0.
    doc.Annuler();
    EXPECT_EQ(Plan(), (Marques{1.0, 5.0, 6.0}));
}

TEST_F(BattementsTimeline, OnlyTheVisibleMarksAreDrawn)
{
    // A mark's line runs from the ruler to the bottom; nothing else does.
    auto lignes = [&](const CanvasEnregistre& c) {
        std::vector<int> x;
        // Only a vertical stroke from the ruler's bottom to the canvas bottom is counted as a
        // mark's line.
        for (const auto& t : c.traits)
            if (t.x0 == t.x1 && t.y0 == GeometrieLigne::HautRegle && t.y1 == ligne->Echelle().Hauteur())
                x.push_back(t.x0);
        return x;
    };
    Marques beaucoup;
    // 100000 marks 0.5 s apart span 50000 s, far beyond the view, yet the number of lines drawn
    // must match the visible duration divided by 0.5, within 2.
    for (int i = 0; i < 100000; ++i)
        beaucoup.push_back(i * 0.5);
    PoseMarques(beaucoup);
    CanvasEnregistre tout;
    ligne->DessineContenu(tout);
    const std::vector<int> vus = lignes(tout);
    const double duree = ligne->Echelle().Fin() - ligne->Echelle().Debut();
    EXPECT_NEAR(static_cast<double>(vus.size()), duree / 0.5, 2.0);
    EXPECT_EQ(vus.front(), X(0.0));

    // A Ctrl wheel step at the trace's left edge changes the scale; afterwards every line must
    // fall inside the plotting area, and fewer lines are drawn than before.
    ligne->Molette(40, ligne->Echelle().GaucheTrace(), {false, true, false});
    CanvasEnregistre debut;
    ligne->DessineContenu(debut);
    const std::vector<int> proches = lignes(debut);
    ASSERT_FALSE(proches.empty());
    for (int x : proches) {
        EXPECT_GE(x, ligne->Echelle().GaucheTrace());
        EXPECT_LE(x, ligne->Echelle().Largeur());
    }
    EXPECT_LT(proches.size(), vus.size());

    // Zoomed out on many more marks than pixels: the lines stay apart.
    Marques denses;
    // 2000 marks 0.01 s apart on a 300-pixel-wide timeline give far more marks than pixels.
    for (int i = 0; i < 2000; ++i)
        denses.push_back(i * 0.01);
    PoseMarques(denses);
    ligne->Dimensions(300, 300);
    ligne->Ajuste();
    ligne->Ajuste();
    CanvasEnregistre serres;
    ligne->DessineContenu(serres);
    const std::vector<int> xs = lignes(serres);
    ASSERT_GT(xs.size(), 20u);
    // Neighbouring lines must be at least 3 pixels apart, so marks denser than that are thinned
    // out when drawn.
    for (std::size_t i = 1; i < xs.size(); ++i)
        EXPECT_GE(xs[i] - xs[i - 1], 3);
}

// ---- Detection ---------------------------------------------------------------

// A click track of `duree` s at 120 BPM written as the program writes WAV.
void EcritClics(const std::string& chemin, double duree)
{
    // Clicks at 0.25 s + k × 0.5 s, which is 120 beats per minute, with level 0.7 over noise of
    // 0.01.
    std::vector<double> temps;
    for (double t = 0.25; t < duree; t += 0.5)
        temps.push_back(t);
    Audio::EcrivainWav wav;
    ASSERT_EQ(wav.Ouvre(chemin, 44100, 1), Audio::ErreurSon::Aucune);
    ASSERT_EQ(wav.Ecrit(PisteDeClics(temps, duree, 44100, 0.7f, 0.01f)), Audio::ErreurSon::Aucune);
    ASSERT_EQ(wav.Termine(), Audio::ErreurSon::Aucune);
}

// Suit is polled every 5 ms for up to 60000 rounds, about 300 s; true ends the wait, and false
// means the detection never finished.
bool Attend(DetectionBattements& d)
{
    for (int i = 0; i < 60000; ++i) {
        if (d.Suit())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class Detection : public DocumentFixture {
protected:
    void SetUp() override
    {
        ExempleTravaille(doc.Modele());
        // The show gets a file name in the temporary folder, so a relative music path is looked up
        // beside it.
        doc.SetNomFichier(dossier.Chemin("spectacle.tir"));
    }
    void Musique(const std::string& chemin, double decalage)
    {
        MusiquePlan m;
        m.Chemin = chemin;
        m.Decalage = decalage;
        doc.GetSpectacle().Plan.SetMusique(m);
    }
    DossierTemporaire dossier;
};

TEST_F(Detection, TheBeatsBecomeMarksOnTheShowsClockInOneUndoStep)
{
    EcritClics(dossier.Chemin("clics.wav"), 20.0);
    Musique("clics.wav", 2.0); // beside the show: found from its folder
    EXPECT_EQ(FichierMusique(doc), dossier.Chemin("clics.wav"));
    DetectionBattements d(doc, messages);
    ASSERT_TRUE(d.Demarre());
    EXPECT_TRUE(d.EnCours());
    EXPECT_FALSE(d.Demarre()) << "one at a time";
    ASSERT_TRUE(Attend(d));
    EXPECT_FALSE(d.EnCours());
    EXPECT_TRUE(messages.affiches.empty());

    const Marques& marques = doc.GetSpectacle().Plan.Musique.Battements;
    ASSERT_GT(marques.size(), 25u);
    EXPECT_TRUE(std::is_sorted(marques.begin(), marques.end()));
    EXPECT_GE(marques.front(), 0.0) << "nothing before the show's start";
    // From the third second on, each mark sits on a click: 0.25 s + k/2 in
    // the music, 2 s earlier on the show's clock.
    int surUnClic = 0, comptees = 0;
    for (const double t : marques)
        if (t >= 3.0) {
            ++comptees;
            // A mark t on the show's clock is t + 2.0 in the music; minus the first click at 0.25
            // it must be near a multiple of 0.5. For example, show time 3.25 gives music time
            // 5.25, then 5.0, which is within 20 ms of the grid.
            const double musique = t + 2.0 - 0.25;
            surUnClic += std::abs(musique - 0.5 * std::round(musique / 0.5)) <= 0.020;
        }
    // At least 95% of the marks counted from 3 s on must sit on a click.
    EXPECT_GE(surUnClic, comptees * 95 / 100);
    EXPECT_NE(d.Statut().find("Tempo 1"), std::string::npos) << d.Statut();
    // The status must give the number of marks right after "BPM : ".
    EXPECT_NE(d.Statut().find(" BPM : " + std::to_string(marques.size()) + " "), std::string::npos) << d.Statut();
    EXPECT_TRUE(doc.FichierModifie());
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), 1u);
    EXPECT_EQ(doc.GetHistorique().NomAnnulation().Selon(Anglais), "beat marks");
    doc.Annuler();
    EXPECT_TRUE(doc.GetSpectacle().Plan.Musique.Battements.empty());
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Chemin, "clics.wav");
}

TEST_F(Detection, NoMusicAnUnreadableFileOrACancelLeaveTheMarks)
{
    const Marques avant{1.0, 2.0};
    DetectionBattements d(doc, messages);
    // Without music the start is refused at once, with one box.
    EXPECT_FALSE(d.Demarre());
    ASSERT_EQ(messages.affiches.size(), 1u);
    EXPECT_EQ(messages.affiches[0].texte, Cp1252VersUtf8(SansMusique.Selon(Francais)));

    Musique("absente.wav", 0.0);
    doc.GetSpectacle().Plan.Musique.Battements = avant;
    // A missing file still starts; its error comes as the second box when the work ends, and the
    // marks already there are kept.
    ASSERT_TRUE(d.Demarre());
    ASSERT_TRUE(Attend(d));
    ASSERT_EQ(messages.affiches.size(), 2u);
    EXPECT_EQ(messages.affiches[1].texte,
              Cp1252VersUtf8(Audio::TexteErreurSon(Audio::ErreurSon::Introuvable, dossier.Chemin("absente.wav"), Francais)));
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Battements, avant);

    // Stopped by the user, on a file long enough not to end first.
    EcritClics(dossier.Chemin("longue.wav"), 60.0);
    Musique("longue.wav", 0.0);
    doc.GetSpectacle().Plan.Musique.Battements = avant;
    ASSERT_TRUE(d.Demarre());
    // Cancelled right after starting, and the 60 s file keeps the detection from finishing first.
    d.Annule();
    ASSERT_TRUE(Attend(d));
    EXPECT_EQ(d.Statut(), DetectionAnnulee.Selon(Francais));
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Battements, avant);

    // The music chosen again meanwhile: what was found is not put on it.
    ASSERT_TRUE(d.Demarre());
    // The music is changed while detection runs, so the result is discarded: no history step and
    // no new box.
    Musique("autre.wav", 0.0);
    doc.GetSpectacle().Plan.Musique.Battements = avant;
    ASSERT_TRUE(Attend(d));
    EXPECT_EQ(d.Statut(), MusiqueChangee.Selon(Francais));
    EXPECT_EQ(doc.GetSpectacle().Plan.Musique.Battements, avant);
    EXPECT_EQ(doc.GetHistorique().NbAnnulables(), 0u);
    EXPECT_EQ(messages.affiches.size(), 2u);
}

TEST_F(Detection, GoingAwayWhileItRunsStopsTheWork)
{
    EcritClics(dossier.Chemin("longue.wav"), 60.0);
    Musique("longue.wav", 0.0);
    {
        // The detector is destroyed while still running, which must leave no marks and the file
        // unmodified.
        DetectionBattements d(doc, messages);
        ASSERT_TRUE(d.Demarre());
    }
    EXPECT_TRUE(doc.GetSpectacle().Plan.Musique.Battements.empty());
    EXPECT_FALSE(doc.FichierModifie());
}

} // namespace
} // namespace ZentTest
