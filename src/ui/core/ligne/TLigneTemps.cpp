/*
 * Shows the show on a timeline: shots in lanes, sequence presses, beat marks on the ruler, the
 * music's waveform and the shots lit during a rehearsal. TLigneTemps observes the document.
 * Reconstruit rebuilds the schedule and layout, and drawing is requested through OnRedessine. A
 * mouse press, moves and a release form one drag state (Glisse), which selects with a band, moves
 * a beat mark, or moves the chosen shots and presses. Each move restores the snapshot taken when
 * the drag started and reapplies the whole offset, and the release commits one undo step. The
 * selection (Choisis) follows the table's current row both ways, with SuiviTable breaking the
 * echo. GardeVue saves zoom, scroll and lane mode into the plan, and LitVue reads them back.
 */
#include "ui/core/ligne/TLigneTemps.h"

#include "audio/PisteSon.h"
#include "ui/core/ligne/DessinOnde.h"

#include "model/Temps.h"
#include "ui/core/document/TFenetreEnfant.h"
#include "ui/core/ligne/BattementsLigne.h"
#include "ui/core/ligne/ExportLigne.h"
#include "ui/core/ligne/TextesLigne.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zent::Ligne {

namespace {

// Pixels the pointer travels before a press becomes a drag.
constexpr int SeuilGlisse = 3;
// Zoom factor per wheel notch: one notch with Ctrl gives pow(1.25, 1), and two give 1.5625.
constexpr double PasZoom = 1.25;
// Scroll amount per notch handed to Vue.Defile, with the sign inverted.
constexpr double PasDefilement = 60;

// Rounds to the nearest multiple of PasRetard.
double Dixiemes(double secondes) { return std::round(secondes / PasRetard) * PasRetard; }

// dt within [bas, haut], on the 0.1 s grid and never past either bound.
double BorneDixiemes(double dt, double bas, double haut)
{
    // Rounds, clamps, then truncates toward zero onto the grid, so a bound that is off the grid is
    // never passed. For example, with a 0.1 step, dt 0.37 and haut 0.25 become 0.4, then 0.25,
    // then 0.2.
    const double d = std::clamp(Dixiemes(dt), bas, haut);
    return d >= 0 ? std::floor(d / PasRetard + 1e-6) * PasRetard : std::ceil(d / PasRetard - 1e-6) * PasRetard;
}

// "déplacement du tir 12", "appui du tir 4", "déplacement de 5 tirs".
NomEtape NomDeplacement(const std::vector<TLigneTemps::Mouvement>& mouvements)
{
    // One movement is named after its shot, as a press or as a shot; several are named by their
    // count.
    auto nom = [&](Langue l) {
        if (mouvements.size() != 1)
            return Formate(EtapeDeplacementTirs.Selon(l), {static_cast<int>(mouvements.size())});
        return Formate((mouvements[0].Appui ? EtapeAppui : EtapeDeplacementTir).Selon(l), {mouvements[0].Tir});
    };
    return {nom(Francais), nom(Anglais)};
}

NomEtape Nom(const TexteBilingue& texte) { return {texte.Selon(Francais), texte.Selon(Anglais)}; }

} // namespace

// The lane mode is read from the plan before the first build; that build also runs the problem
// check.
TLigneTemps::TLigneTemps(TFenetreEnfant& document) : Document(document)
{
    Mode = Document.GetSpectacle().Plan.Vue.Couloirs;
    Document.AjouteObservateur(*this);
    Reconstruit(true);
}

TLigneTemps::~TLigneTemps() { Document.RetireObservateur(*this); }

// If the user has not moved the view since it was read, clearing VueLue makes LitVue reapply the
// saved view, or fit the whole show, at the new size.
void TLigneTemps::Dimensions(int largeur, int hauteur)
{
    Vue.Dimensions(largeur, hauteur);
    if (!VueTouchee)
        VueLue = false;
    LitVue();
    Redessine(true);
}

void TLigneTemps::LitVue()
{
    const VuePlan& vue = Document.GetSpectacle().Plan.Vue;
    // Nothing to do when the view was read and the plan's view is still the one last applied.
    if (VueLue && vue == VueAppliquee)
        return;
    // The view the plan saved, or the whole show.
    if (VueLue)
        VueTouchee = false; // another plan: its view until the user moves it
    VueLue = true;
    VueAppliquee = vue;
    // A different lane mode rebuilds the layout without the problem check.
    if (vue.Couloirs != Mode) {
        Mode = vue.Couloirs;
        Reconstruit(false);
    }
    // A positive zoom means a saved view; otherwise the whole show is fitted.
    if (vue.Zoom > 0)
        Vue.Place(vue.Zoom, vue.Defilement);
    else
        Vue.Ajuste();
}

void TLigneTemps::Actualise()
{
    // A drag keeps its own picture of the show until it ends.
    if (Glisse && Glisse->Bouge)
        return;
    Reconstruit(true);
    LitVue();
    Redessine(true);
}

void TLigneTemps::Reconstruit(bool controle)
{
    const Spectacle& show = Document.GetSpectacle();
    // Only with controle is the problem list computed again; otherwise the previous list is
    // reused.
    if (controle)
        Problemes = ProblemesSpectacle(show, Document.GetLangue());
    Horaire.Calcule(show.Programme, show.Plan);
    Contenu = DispositionLigne(show, Horaire, Problemes, Mode, Document.GetLangue());
    // The scrollable length covers the later of the layout's end and the music's end.
    Vue.Duree(std::max(Contenu.Duree(), FinMusique()));
    // Keeps the selection flags one per shot; added shots start unselected.
    Choisis.resize(Contenu.NbTirs(), 0);
    // A chosen beat mark past the current number of marks is dropped.
    if (Repere && *Repere >= Battements().size())
        Repere.reset();
}

void TLigneTemps::Redessine(bool fond)
{
    if (OnRedessine)
        OnRedessine(fond);
}

void TLigneTemps::Statue(const std::string& texte)
{
    TexteStatut = texte;
    if (OnStatut)
        OnStatut(texte);
}

// Writes the view straight into the plan, outside the undo history. VueAppliquee is updated so the
// next LitVue sees no change, and VueTouchee keeps Dimensions from resetting it.
void TLigneTemps::GardeVue()
{
    // The view is saved with the plan but is no edit of the show.
    VuePlan& vue = Document.GetSpectacle().Plan.Vue;
    vue.Zoom = Vue.SecondesParPixel();
    vue.Defilement = Vue.Debut();
    vue.Couloirs = Mode;
    VueAppliquee = vue;
    VueTouchee = true;
    Redessine(true);
}

void TLigneTemps::MusiqueChange()
{
    Reconstruit(false);
    Redessine(true);
}

// 0 without loaded music; otherwise the music's length is converted to show time with the plan's
// offset.
double TLigneTemps::FinMusique() const
{
    const Ligne::MusiqueDocument& musique = Document.Musique();
    if (!musique.Chargee())
        return 0.0;
    return Audio::TempsSpectacleDeMusique(musique.Duree(), Document.GetSpectacle().Plan.Musique.Decalage);
}

void TLigneTemps::DessineFond(Impression::Canvas& canvas) const
{
    // Under everything else, in the band at the bottom, never over the ruler.
    if (Document.Musique().Chargee())
        DessineOnde(canvas, Vue, Document.Musique().Cretes(), Document.GetSpectacle().Plan.Musique.Decalage,
                    std::max(GeometrieLigne::HautRegle, Vue.Hauteur() - HautOnde), Vue.Hauteur());
    Ligne::DessineFond(canvas, Vue, Contenu, {&Choisis, std::nullopt, Document.GetLangue(), Document.TableTemps().SeparateurDecimal()});
}

void TLigneTemps::DessineContenu(Impression::Canvas& canvas) const
{
    EtatDessin etat{&Choisis, std::nullopt, Document.GetLangue(), Document.TableTemps().SeparateurDecimal()};
    etat.Allumes = &TirsAllumes;
    if (Glisse && Glisse->Bande)
        etat.Bande = Impression::Rect{std::min(Glisse->X0, Glisse->X), std::min(Glisse->Y0, Glisse->Y),
                                      std::max(Glisse->X0, Glisse->X), std::max(Glisse->Y0, Glisse->Y)};
    DessineBattements(canvas, Vue, Battements(), Repere);
    Ligne::DessineContenu(canvas, Vue, Contenu, etat);
}

void TLigneTemps::SetAllumes(std::vector<char> allumes)
{
    // Redraws only when the lights change, and only the foreground.
    if (allumes == TirsAllumes)
        return;
    TirsAllumes = std::move(allumes);
    Redessine(false);
}

// ---- Hit testing ---------------------------------------------------------------

Cible TLigneTemps::Touchee(int x, int y) const
{
    // Left of the trace nothing is hit; the ruler band hits only beat handles, the press band the
    // nearest press, and a lane the nearest mark.
    if (x < Vue.GaucheTrace())
        return {};
    if (y < GeometrieLigne::HautRegle) {
        const auto i = BattementSous(x, y);
        return i ? Cible{Cible::Genre::Battement, -1, *i} : Cible{};
    }
    const GeometrieLigne g{Vue.Hauteur(), Contenu.Couloirs().size()};
    // The grab distance is GeometrieLigne::Prise pixels converted to seconds at the current zoom.
    const double prise = GeometrieLigne::Prise * Vue.SecondesParPixel();
    const double t = Vue.Temps(x);
    // Accepts only a distance within the grab distance and strictly smaller than the best so far,
    // so a tie keeps the first one found.
    auto plusProche = [&](double instant, double& meilleur) {
        const double d = std::abs(instant - t);
        if (d > prise || d >= meilleur)
            return false;
        meilleur = d;
        return true;
    };
    double meilleur = std::numeric_limits<double>::infinity();
    Cible cible;
    if (g.DansAppuis(y)) {
        const auto [s0, s1] = Contenu.SequencesEntre(t - prise, t + prise);
        for (std::size_t k = s0; k < s1; ++k)
            if (plusProche(Contenu.Sequences()[k].Appui, meilleur))
                cible = {Cible::Genre::Appui, Contenu.Sequences()[k].Premier};
        return cible;
    }
    // A y between or beyond the lanes hits nothing.
    const int c = g.CouloirEn(y);
    if (c < 0)
        return {};
    for (const Marque& m : Contenu.MarquesEntre(static_cast<std::size_t>(c), t - prise, t + prise))
        if (plusProche(m.Instant, meilleur))
            cible = {Cible::Genre::Tir, m.Tir};
    return cible;
}

std::string TLigneTemps::InfoBulle(int x, int y) const
{
    const Cible c = Touchee(x, y);
    // Only shots have a tooltip: their problem text.
    return c.Quoi == Cible::Genre::Tir ? Contenu.TexteProbleme(c.Tir) : std::string();
}

// ---- Selection -------------------------------------------------------------------

std::vector<std::int32_t> TLigneTemps::TirsSelectionnes() const
{
    std::vector<std::int32_t> tirs;
    for (std::size_t i = 0; i < Choisis.size(); ++i)
        if (Choisis[i])
            tirs.push_back(static_cast<std::int32_t>(i));
    return tirs;
}

void TLigneTemps::Selectionne(const std::vector<std::int32_t>& tirs)
{
    // Clears everything, then sets only indices within range. The table follows the lowest
    // selected shot.
    std::fill(Choisis.begin(), Choisis.end(), 0);
    for (std::int32_t t : tirs)
        if (t >= 0 && static_cast<std::size_t>(t) < Choisis.size())
            Choisis[static_cast<std::size_t>(t)] = 1;
    const std::int32_t p = Principal();
    if (p >= 0)
        SuitTable(p);
    Redessine(false);
}

std::int32_t TLigneTemps::Principal() const
{
    // The lowest selected index, or -1 when none is selected.
    const auto it = std::find(Choisis.begin(), Choisis.end(), 1);
    return it == Choisis.end() ? -1 : static_cast<std::int32_t>(it - Choisis.begin());
}

void TLigneTemps::ChoisitSeul(std::int32_t tir) { Selectionne({tir}); }

void TLigneTemps::Bascule(std::int32_t tir)
{
    // tir must be a valid index into Choisis.
    auto& c = Choisis[static_cast<std::size_t>(tir)];
    c = !c;
    const std::int32_t p = Principal();
    if (p >= 0)
        SuitTable(p);
    Redessine(false);
}

void TLigneTemps::SuitTable(std::int32_t tir)
{
    auto& table = Document.TableTemps();
    // Row tir + 1 holds shot tir. The column is kept, but never left of the fixed columns.
    if (table.Row() == tir + 1)
        return;
    // Set during the move so the table's own current-row notice, arriving in TirCourantChange, is
    // ignored.
    SuiviTable = true;
    table.DeplaceVers(std::max(table.Col(), table.FixedCols), tir + 1);
    SuiviTable = false;
}

void TLigneTemps::TirCourantChange(int tir)
{
    if (SuiviTable)
        return;
    // Ignores shots out of range and a shot that is already the main selection; otherwise the
    // selection becomes that shot alone and the view scrolls to it.
    if (tir < 0 || static_cast<std::size_t>(tir) >= Choisis.size() || (Choisis[static_cast<std::size_t>(tir)] && Principal() == tir))
        return;
    std::fill(Choisis.begin(), Choisis.end(), 0);
    Choisis[static_cast<std::size_t>(tir)] = 1;
    Vue.Montre(Contenu.Instant(tir));
    Redessine(true);
}

// ---- Moving shots ----------------------------------------------------------------

std::vector<TLigneTemps::Mouvement> TLigneTemps::Mouvements(bool maj) const
{
    const CQ52& programme = Document.GetSpectacle().Programme;
    std::vector<Mouvement> mouvements;
    // First pass: every sequence whose manual shot is selected moves as a whole press.
    std::vector<char> sequenceBouge(Contenu.Sequences().size(), 0);
    for (std::int32_t tir : TirsSelectionnes())
        if (Contenu.Manuel(tir))
            sequenceBouge[Contenu.SequenceDe(tir)] = 1;
    for (std::int32_t tir : TirsSelectionnes()) {
        const std::size_t s = Contenu.SequenceDe(tir);
        if (Contenu.Manuel(tir)) {
            mouvements.push_back({tir, true, Contenu.Sequences()[s].Appui});
            continue;
        }
        // A shot moves with its press; with Shift the first selected shot of
        // a sequence carries the rest of it.
        if (sequenceBouge[s])
            continue;
        if (maj)
            sequenceBouge[s] = 1;
        mouvements.push_back({tir, false, programme.Tir(tir).RetardAbsolu});
    }
    return mouvements;
}

double TLigneTemps::Applique(EtatGlisse& g, double dt)
{
    Spectacle& show = Document.GetSpectacle();
    CQ52& programme = show.Programme;
    // Each call starts from the drag's snapshot, so dt is the whole offset from the drag's start,
    // not a step.
    programme.Copie(g.Programme);
    show.Plan = g.Plan;
    const double demande = dt;
    // What was grabbed lands on a mark near where it is asked to go (the
    // tenth nearest it: every time of the show is on the 0.1 s grid).
    if (!g.Libre)
        dt = Aimante(show.Plan.Musique.Battements, g.Reference + dt) - g.Reference;

    auto choisi = [&](std::int32_t tir) {
        return std::any_of(g.Mouvements.begin(), g.Mouvements.end(), [tir](const Mouvement& m) { return m.Tir == tir; });
    };
    // The common movement every shot can make.
    double bas = -std::numeric_limits<double>::infinity(), haut = std::numeric_limits<double>::infinity();
    std::string limite;
    const Langue langue = Document.GetLangue();
    for (const Mouvement& m : g.Mouvements) {
        double b, h;
        // The first shot's press cannot move; any other press stays between 0 and TempsAppuiMax.
        if (m.Appui) {
            b = m.Tir == 0 ? 0 : -m.Depart;
            h = m.Tir == 0 ? 0 : PlanSpectacle::TempsAppuiMax - m.Depart;
        } else {
            const double precedent = programme.GetRetardAbsolu(m.Tir - 1);
            const bool precedentBouge = !g.Maj && !programme.GetTypeTir(m.Tir - 1) && choisi(m.Tir - 1);
            // A shot stays RetardMinAuto after the previous shot, unless that previous shot moves
            // with it (no Shift, GetTypeTir zero, and selected), and no more than RetardMax after
            // it.
            b = precedentBouge ? -m.Depart : precedent + RetardMinAuto - m.Depart;
            h = precedent + RetardMax - m.Depart;
            const std::int32_t suivant = m.Tir + 1;
            // Without Shift, an unselected chained shot that follows caps the move RetardMinAuto
            // before its time.
            if (!g.Maj && programme.TirAutoEnchaine(suivant) && !choisi(suivant))
                h = std::min(h, programme.GetRetardAbsolu(suivant) - RetardMinAuto - m.Depart);
        }
        // Only the first limit hit is named, and an empty string clears the status when none is
        // hit.
        if ((dt < b || dt > h) && limite.empty())
            limite = m.Appui ? (m.Tir == 0 ? RefusAppuiDepart.Selon(langue) : LimiteDebut.Selon(langue))
                             : Formate((g.Maj ? LimiteRetard : LimiteVoisins).Selon(langue), {m.Tir});
        bas = std::max(bas, b);
        haut = std::min(haut, h);
    }
    // Limits that cannot all be met give no move at all.
    if (bas > haut)
        bas = haut = 0;
    const double d = BorneDixiemes(dt, bas, haut);
    Statue(limite);

    // Later first when moving later, so no shot meets one not yet moved.
    std::vector<Mouvement> ordre = g.Mouvements;
    // Moving later handles higher shots first, and moving earlier lower ones first. For example,
    // shots 3 and 4 at +0.5 move 4 then 3.
    std::sort(ordre.begin(), ordre.end(), [d](const Mouvement& a, const Mouvement& b) { return d > 0 ? a.Tir > b.Tir : a.Tir < b.Tir; });
    for (const Mouvement& m : ordre) {
        if (d == 0)
            break;
        if (m.Appui)
            show.Plan.SetTempsAppui(programme, m.Tir, m.Depart + d);
        else
            programme.SetRetardAbsolu(m.Tir, m.Depart + d, !g.Maj);
    }
    // The raw request is kept so Valide can replay it; Dt is what was actually applied.
    g.Voulu = demande;
    g.Dt = d;
    Reconstruit(false);
    return d;
}

void TLigneTemps::Valide(EtatGlisse& g)
{
    const double voulu = g.Voulu;
    // A drag that moved nothing only restores the snapshot, and no undo step is taken.
    if (g.Dt == 0) {
        Applique(g, voulu);
        return;
    }
    // One undo step: the point is the show as the drag found it.
    Applique(g, 0);
    Document.PrendEtatAnnulation(true, NomDeplacement(g.Mouvements));
    Applique(g, voulu);
    Document.Rafraichit();
    Document.TableauOnChange();
    // Runs the problem check, which the drag's rebuilds skip.
    Reconstruit(true);
}

// Without a main selection, nothing moves.
void TLigneTemps::Pousse(double dt)
{
    if (Principal() < 0)
        return;
    EtatGlisse g;
    g.Programme.Copie(Document.GetSpectacle().Programme);
    g.Plan = Document.GetSpectacle().Plan;
    g.Mouvements = Mouvements(false);
    g.Libre = true; // a key moves by the grid's step
    // Applique fills Voulu and Dt, which Valide needs to commit the nudge as one undo step.
    Applique(g, dt);
    Valide(g);
    Redessine(false);
}

// ---- Mouse -------------------------------------------------------------------------

void TLigneTemps::Appuie(int x, int y, Modificateurs m)
{
    // As Tab would: a value being typed in the table is taken first.
    Document.TableTemps().ValidationDonnee();
    // The ruler places the playhead, but for a beat mark's handle, which it drags.
    if (y < GeometrieLigne::HautRegle && Document.Lecture() && !BattementSous(x, y)) {
        // Seeks to the clicked time, clamped to the trace's left edge.
        Document.Lecture()->Place(Vue.Temps(std::max(x, Vue.GaucheTrace())));
        Redessine(false);
        return;
    }
    // Rebuilds with the problem check so hit testing sees the current show.
    Reconstruit(true);
    const Cible c = Touchee(x, y);
    Glisse = EtatGlisse{}; // clang cannot default-construct it through emplace()
    Glisse->X0 = Glisse->X = x;
    Glisse->Y0 = Glisse->Y = y;
    Glisse->Sous = c;
    Glisse->Maj = m.Maj;
    Glisse->Libre = m.Ctrl;
    // A beat handle becomes the chosen mark; the shot selection is left alone.
    if (c.Quoi == Cible::Genre::Battement) {
        Repere = c.Battement;
        Redessine(false);
        return;
    }
    if (Repere) {
        Repere.reset();
        Redessine(false);
    }
    if (c.Quoi == Cible::Genre::Rien) {
        Glisse->Bande = true;
        // A band without Shift starts from an empty selection.
        if (!m.Maj)
            Selectionne({});
        return;
    }
    // An unselected shot clicked without Shift is chosen alone; with Shift, the release toggles
    // it.
    if (!Choisis[static_cast<std::size_t>(c.Tir)] && !m.Maj)
        ChoisitSeul(c.Tir);
    Redessine(false);
}

void TLigneTemps::Deplace(int x, int y)
{
    if (!Glisse)
        return;
    EtatGlisse& g = *Glisse;
    g.X = x;
    g.Y = y;
    // Until the pointer leaves the SeuilGlisse square, the gesture stays a click.
    if (!g.Bouge && std::abs(x - g.X0) < SeuilGlisse && std::abs(y - g.Y0) < SeuilGlisse)
        return;
    // The snapshot is taken at the first real move, not at the press.
    if (!g.Bouge) {
        g.Bouge = true;
        if (g.Sous.Quoi == Cible::Genre::Battement) {
            g.Plan = Document.GetSpectacle().Plan;
            g.Reference = g.Plan.Musique.Battements[g.Sous.Battement];
        } else if (!g.Bande) {
            // Shift on a shot not yet chosen moves that shot's sequence.
            if (!Choisis[static_cast<std::size_t>(g.Sous.Tir)])
                ChoisitSeul(g.Sous.Tir);
            g.Programme.Copie(Document.GetSpectacle().Programme);
            g.Plan = Document.GetSpectacle().Plan;
            g.Mouvements = Mouvements(g.Maj);
            const std::int32_t tir = g.Sous.Tir;
            // The reference used for snapping is the sequence's press time for a press, or the
            // shot's instant for a shot.
            g.Reference = g.Sous.Quoi == Cible::Genre::Appui ? Contenu.Sequences()[Contenu.SequenceDe(tir)].Appui
                                                             : Contenu.Instant(tir);
        }
    }
    if (g.Sous.Quoi == Cible::Genre::Battement) {
        // The pointer's pixel offset from the press point, in seconds.
        AppliqueBattement(g, (x - g.X0) * Vue.SecondesParPixel());
        Redessine(false);
        return;
    }
    if (g.Bande) {
        Redessine(false);
        return;
    }
    Applique(g, (x - g.X0) * Vue.SecondesParPixel());
    Redessine(false);
}

void TLigneTemps::Relache(int x, int y)
{
    if (!Glisse)
        return;
    // Applies the release position first.
    Deplace(x, y);
    EtatGlisse g = std::move(*Glisse);
    // Cleared before committing, so Actualise no longer skips rebuilding.
    Glisse.reset();
    if (g.Sous.Quoi == Cible::Genre::Battement) {
        if (g.Bouge && g.Dt != 0) {
            // One undo step: the point is the marks as the drag found them.
            const double dt = g.Dt;
            AppliqueBattement(g, 0);
            Document.PrendEtatAnnulation(true, Nom(EtapeDeplacementRepere));
            AppliqueBattement(g, dt);
            const auto choisi = Repere;
            Document.PlanModifie();
            Repere = choisi;
        }
        Redessine(false);
        return;
    }
    if (g.Bande) {
        if (g.Bouge) {
            // Every mark inside the band joins the selection.
            const double t0 = Vue.Temps(std::min(g.X0, x)), t1 = Vue.Temps(std::max(g.X0, x));
            const GeometrieLigne geo{Vue.Hauteur(), Contenu.Couloirs().size()};
            std::vector<std::int32_t> tirs = g.Maj ? TirsSelectionnes() : std::vector<std::int32_t>{};
            for (std::size_t c = 0; c < Contenu.Couloirs().size(); ++c) {
                const int haut = geo.HautCouloir(c), bas = haut + geo.HauteurCouloir();
                if (bas < std::min(g.Y0, y) || haut > std::max(g.Y0, y))
                    continue;
                for (const Marque& m : Contenu.MarquesEntre(c, t0, t1))
                    tirs.push_back(m.Tir);
            }
            Selectionne(tirs);
        }
        Redessine(false);
        return;
    }
    // A click without a move toggles the shot with Shift, and otherwise chooses it alone.
    if (!g.Bouge) {
        if (g.Maj)
            Bascule(g.Sous.Tir);
        else
            ChoisitSeul(g.Sous.Tir);
        return;
    }
    Valide(g);
    Redessine(false);
}

void TLigneTemps::Molette(double crans, int x, Modificateurs m)
{
    // Ctrl zooms around the pointer's x; otherwise the wheel scrolls.
    if (m.Ctrl)
        Vue.Zoom(std::pow(PasZoom, crans), x);
    else
        Vue.Defile(-crans * PasDefilement);
    GardeVue();
}

// ---- Keys --------------------------------------------------------------------------

bool TLigneTemps::Touche(ToucheLigne touche, Modificateurs m)
{
    const auto& ordre = Contenu.OrdreTemps();
    const std::int32_t p = Principal();
    // An index out of range is ignored but still counts as handled.
    auto vers = [&](std::int32_t tir) {
        if (tir < 0 || static_cast<std::size_t>(tir) >= Contenu.NbTirs())
            return true;
        ChoisitSeul(tir);
        Vue.Montre(Contenu.Instant(tir));
        GardeVue();
        return true;
    };
    switch (touche) {
    case ToucheLigne::Gauche:
    case ToucheLigne::Droite: {
        const bool droite = touche == ToucheLigne::Droite;
        // Alt nudges the selection by one PasRetard.
        if (m.Alt) {
            Pousse(droite ? PasRetard : -PasRetard);
            return true;
        }
        if (ordre.empty())
            return false;
        // With no selection, Right goes to the earliest shot and Left to the latest; at either end
        // the selection stays.
        if (p < 0)
            return vers(droite ? ordre.front() : ordre.back());
        const auto it = std::find(ordre.begin(), ordre.end(), p);
        if (droite)
            return vers(it + 1 < ordre.end() ? *(it + 1) : p);
        return vers(it > ordre.begin() ? *(it - 1) : p);
    }
    case ToucheLigne::Haut:
        // Up and Down step by shot index, clamped to the first and last shot.
        return vers(p < 0 ? 0 : std::max(0, p - 1));
    case ToucheLigne::Bas:
        return vers(p < 0 ? 0 : std::min<std::int32_t>(p + 1, static_cast<std::int32_t>(Contenu.NbTirs()) - 1));
    case ToucheLigne::Plus:
        Vue.ZoomCentre(2);
        GardeVue();
        return true;
    case ToucheLigne::Moins:
        Vue.ZoomCentre(0.5);
        GardeVue();
        return true;
    case ToucheLigne::Debut:
        Vue.VaAuDebut();
        GardeVue();
        return true;
    case ToucheLigne::Fin:
        Vue.VaALaFin();
        GardeVue();
        return true;
    case ToucheLigne::Espace:
        // Space toggles play and pause; without playback the key is not handled.
        if (HorlogeLecture* l = Document.Lecture()) {
            if (l->EnLecture())
                l->Pause();
            else
                l->Joue();
            Redessine(false);
            return true;
        }
        return false;
    case ToucheLigne::Suppression:
        // Deletes only the chosen beat mark.
        return Repere && SupprimeBattement(*Repere);
    case ToucheLigne::Autre:
        break;
    }
    return false;
}

void TLigneTemps::SuitTete(double temps)
{
    if (temps >= Vue.Debut() && temps < Vue.Fin())
        return;
    // A page at a time, the playhead a little in from the left edge: the
    // picture holds still between jumps.
    const double page = Vue.Fin() - Vue.Debut();
    // For example, a view from 0 to 30 s with the playhead at 31 gives a page of 30 and a new
    // start of 31 - 1.5 = 29.5.
    const double avant = Vue.Debut();
    Vue.Place(Vue.SecondesParPixel(), temps - page / 20);
    // Saved only if the view really scrolled.
    if (Vue.Debut() != avant)
        GardeVue();
}

std::optional<std::pair<double, double>> TLigneTemps::PassageSelectionne() const
{
    // The span of the selected shots' instants, widened by MargePassage on each side; none without
    // a selection.
    std::optional<std::pair<double, double>> passage;
    for (const std::int32_t tir : TirsSelectionnes()) {
        const double t = Contenu.Instant(tir);
        if (!passage)
            passage.emplace(t, t);
        passage->first = std::min(passage->first, t);
        passage->second = std::max(passage->second, t);
    }
    if (passage) {
        passage->first -= MargePassage;
        passage->second += MargePassage;
    }
    return passage;
}

// ---- Beat marks --------------------------------------------------------------------

const std::vector<double>& TLigneTemps::Battements() const { return Document.GetSpectacle().Plan.Musique.Battements; }

std::optional<std::size_t> TLigneTemps::BattementSous(int x, int y) const
{
    // Only the ruler band right of the trace's left edge holds beat handles.
    if (x < Vue.GaucheTrace() || y < 0 || y >= GeometrieLigne::HautRegle)
        return std::nullopt;
    return BattementProche(Battements(), Vue.Temps(x), GeometrieLigne::Prise * Vue.SecondesParPixel());
}

void TLigneTemps::AppliqueBattement(EtatGlisse& g, double dt)
{
    // The plan as the drag found it, changed (as an edit) only if the mark moved.
    PlanSpectacle& plan = Document.GetSpectacle().Plan;
    plan = g.Plan;
    MusiquePlan musique = g.Plan.Musique;
    // The mark is moved in a copy. DeplaceBattement returns its new index, and Dt is the shift it
    // really got.
    Repere = DeplaceBattement(musique.Battements, g.Sous.Battement, g.Reference + dt);
    g.Dt = musique.Battements[*Repere] - g.Reference;
    if (g.Dt != 0)
        plan.SetMusique(musique);
}

void TLigneTemps::EditeBattements(const TexteBilingue& nom,
                                  const std::function<std::optional<std::size_t>(std::vector<double>&)>& edition)
{
    Spectacle& show = Document.GetSpectacle();
    // The undo point comes first. The mark chosen by the edit is set after PlanModifie.
    Document.PrendEtatAnnulation(true, Nom(nom));
    MusiquePlan musique = show.Plan.Musique;
    const auto choisi = edition(musique.Battements);
    show.Plan.SetMusique(musique);
    Document.PlanModifie();
    Repere = choisi;
    Redessine(false);
}

bool TLigneTemps::AjouteBattementEn(int x)
{
    // A mark can only be added inside the trace and at a non-negative time.
    if (x < Vue.GaucheTrace() || x >= Vue.Largeur() || Vue.Temps(x) < 0)
        return false;
    const double t = Vue.Temps(x);
    EditeBattements(EtapeAjoutRepere, [&](std::vector<double>& marques) -> std::optional<std::size_t> {
        return AjouteBattement(marques, t);
    });
    return true;
}

bool TLigneTemps::SupprimeBattement(std::size_t i)
{
    if (i >= Battements().size())
        return false;
    EditeBattements(EtapeSuppressionRepere, [&](std::vector<double>& marques) -> std::optional<std::size_t> {
        marques.erase(marques.begin() + static_cast<std::ptrdiff_t>(i));
        // After a deletion, no mark stays chosen.
        return std::nullopt;
    });
    return true;
}

bool TLigneTemps::DoubleClic(int x, int y)
{
    // Only a double click in the ruler, and not on an existing handle, adds a mark.
    if (y < 0 || y >= GeometrieLigne::HautRegle || BattementSous(x, y))
        return false;
    return AjouteBattementEn(x);
}

void TLigneTemps::Ajuste()
{
    Vue.Ajuste();
    GardeVue();
}

void TLigneTemps::SetCouloirs(ModeCouloirs mode)
{
    Mode = mode;
    // Rebuilds with the problem check, then saves the new mode into the plan's view.
    Reconstruit(true);
    GardeVue();
}

} // namespace Zent::Ligne
