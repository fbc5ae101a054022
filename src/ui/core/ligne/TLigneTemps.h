#pragma once

#include "model/CQ52.h"
#include "model/PlanFeu.h"
#include "model/TempsFeu.h"
#include "print/Canvas.h"
#include "ui/core/document/ObservateurFeu.h"
#include "ui/core/ligne/DessinLigne.h"
#include "ui/core/ligne/DispositionLigne.h"
#include "ui/core/ligne/EchelleLigne.h"
#include "ui/core/ligne/GeometrieLigne.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

class TFenetreEnfant;

namespace Ligne {

enum class ToucheLigne { Gauche, Droite, Haut, Bas, Plus, Moins, Debut, Fin, Autre, Espace, Suppression };

struct Modificateurs {
    bool Maj = false, Ctrl = false, Alt = false;
};

// What lies under a point of the timeline.
struct Cible {
    enum class Genre { Rien, Tir, Appui, Battement };
    Genre Quoi = Genre::Rien;
    std::int32_t Tir = -1; // the shot, or the manual shot of the press
    std::size_t Battement = 0; // the beat mark's index, on the ruler
};

// The timeline of one document, without a toolkit: the view over the show's
// times, hit testing, the selection it shares with the time table, drags
// turned into the model's operations (one undo step each), keys and wheel.
// The window draws it and forwards its events.
class TLigneTemps : private ObservateurSpectacle {
public:
    explicit TLigneTemps(TFenetreEnfant& document);
    ~TLigneTemps();
    TLigneTemps(const TLigneTemps&) = delete;
    TLigneTemps& operator=(const TLigneTemps&) = delete;

    void Dimensions(int largeur, int hauteur);
    const EchelleLigne& Echelle() const { return Vue; }
    const DispositionLigne& Disposition() const { return Contenu; }
    const TempsSpectacle& Temps() const { return Horaire; }
    // The show changed: times, lanes and problems are read again.
    void Actualise();

    void DessineFond(Impression::Canvas& canvas) const;
    void DessineContenu(Impression::Canvas& canvas) const;
    void Dessine(Impression::Canvas& canvas) const
    {
        DessineFond(canvas);
        DessineContenu(canvas);
    }

    Cible Touchee(int x, int y) const;
    // The problems of the shot under the point, one per line.
    std::string InfoBulle(int x, int y) const;

    // Mouse: press, move (button held or not), release.
    void Appuie(int x, int y, Modificateurs m);
    void Deplace(int x, int y);
    void Relache(int x, int y);
    bool GlisseEnCours() const { return Glisse.has_value(); }
    // Ctrl zooms around x, otherwise scrolls; `crans` is positive away from the user.
    void Molette(double crans, int x, Modificateurs m);
    // True when the key was used.
    bool Touche(ToucheLigne touche, Modificateurs m);

    void Ajuste();
    ModeCouloirs Couloirs() const { return Mode; }
    void SetCouloirs(ModeCouloirs mode);

    const std::vector<char>& Selection() const { return Choisis; }
    std::vector<std::int32_t> TirsSelectionnes() const;
    void Selectionne(const std::vector<std::int32_t>& tirs);

    // Playback: the view pages on so that the playhead stays in sight.
    void SuitTete(double temps);
    // The loop a selection asks for: its shots, with a second of lead-in
    // and of tail.
    std::optional<std::pair<double, double>> PassageSelectionne() const;
    static constexpr double MargePassage = 1.0;
    // The shots a rehearsal has fired, by shot index: drawn lit.
    void SetAllumes(std::vector<char> allumes);
    const std::vector<char>& Allumes() const { return TirsAllumes; }
    // Beat marks: a click on a mark's handle in the ruler chooses it, a drag
    // moves it; each edit is one undo step. Dragged shots and presses snap to
    // the nearest mark, unless Ctrl was held when the drag began (Shift
    // already carries the rest of a sequence).
    std::optional<std::size_t> BattementChoisi() const { return Repere; }
    // The mark whose handle is under the point.
    std::optional<std::size_t> BattementSous(int x, int y) const;
    // A new mark at the time under x (the M key at the pointer, a double
    // click on the ruler); false outside the trace.
    bool AjouteBattementEn(int x);
    bool SupprimeBattement(std::size_t i);
    // A double click: on the ruler it adds a mark.
    bool DoubleClic(int x, int y);

    // The last refusal or limit met, for the status line (no box during a drag).
    const std::string& Statut() const { return TexteStatut; }

    // Something to repaint: the content, and the background with it when `fond`.
    std::function<void(bool fond)> OnRedessine;
    std::function<void(const std::string&)> OnStatut;

    // One shot, or one press, that a drag moves.
    struct Mouvement {
        std::int32_t Tir;
        bool Appui;       // moves the planned press of its sequence
        double Depart;    // absolute time in its sequence, or the press on the show's clock
    };

private:
    struct EtatGlisse {
        int X0 = 0, Y0 = 0;
        Cible Sous;
        bool Maj = false;
        bool Bande = false;  // a rubber band, not a move
        bool Bouge = false;
        int X = 0, Y = 0;
        CQ52 Programme{};    // the show as the drag found it
        PlanSpectacle Plan{};
        std::vector<Mouvement> Mouvements{};
        double Voulu = 0; // as the pointer asks
        double Dt = 0;    // as the limits allow
        bool Libre = false;    // no snapping to the beat marks
        double Reference = 0;  // show time of what was grabbed, at the start
    };

    void TempsChanges() override { Actualise(); }
    void SatelitesChanges() override { Actualise(); }
    // A mark chosen before an undo or another edit of the plan may be another one now.
    void PlanChange() override
    {
        Repere.reset();
        Actualise();
    }
    void MusiqueChange() override;
    void LangueChange() override { Actualise(); }
    // Show time of the loaded music's end (0 without music): the view reaches it.
    double FinMusique() const;
    void TirCourantChange(int tir) override;

    // `controle`: the show's check runs again (not at each step of a drag).
    void Reconstruit(bool controle);
    void Redessine(bool fond);
    void Statue(const std::string& texte);
    void GardeVue();
    // The view the plan holds, when it is not the one last applied or kept:
    // a plan just read brings its zoom, scroll and lanes.
    void LitVue();
    void ChoisitSeul(std::int32_t tir);
    void Bascule(std::int32_t tir);
    // The table's row follows the timeline's first selected shot.
    void SuitTable(std::int32_t tir);
    std::int32_t Principal() const;
    std::vector<Mouvement> Mouvements(bool maj) const;
    // Puts the show back as the drag found it, then moves by dt; the
    // movement actually made (dt within every shot's limits).
    double Applique(EtatGlisse& g, double dt);
    void Valide(EtatGlisse& g);
    void Pousse(double dt);
    const std::vector<double>& Battements() const;
    // The marks as the drag found them with mark `g.Sous` moved by dt.
    void AppliqueBattement(EtatGlisse& g, double dt);
    // One undo step named `nom`, then `edition` on the plan's marks; the
    // mark it returns is chosen.
    void EditeBattements(const TexteBilingue& nom,
                         const std::function<std::optional<std::size_t>(std::vector<double>&)>& edition);

    TFenetreEnfant& Document;
    EchelleLigne Vue;
    TempsSpectacle Horaire;
    DispositionLigne Contenu;
    ModeCouloirs Mode = ModeCouloirs::Satelites;
    std::vector<ProblemeTir> Problemes;
    std::vector<char> Choisis;
    std::vector<char> TirsAllumes;
    std::optional<EtatGlisse> Glisse;
    std::string TexteStatut;
    std::optional<std::size_t> Repere;
    bool SuiviTable = false;
    // The plan's view as last applied or kept; until the user moves the
    // view, each new size applies the saved one again, so that a window
    // sized after the show was opened still shows it.
    VuePlan VueAppliquee;
    bool VueLue = false;
    bool VueTouchee = false;
};

} // namespace Ligne
} // namespace Zent
