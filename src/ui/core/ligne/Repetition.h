#pragma once

#include "model/TempsFeu.h"
#include "model/texte/Textes.h"
#include "ui/core/document/ObservateurFeu.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zent {

class TFenetreEnfant;

namespace Ligne {

class TLigneTemps;

// One press of a rehearsal in operator mode.
struct AppuiRepete {
    std::int32_t Tir = 0;  // the manual shot of the sequence
    double Prevu = 0.0;    // its planned press on the show's clock
    double Reel = 0.0;     // when the key was pressed
    // Seconds on the 0.1 s grid, positive when late.
    double Ecart() const;
};

// The press a rehearsal waits for next.
struct ProchainAppui {
    std::int32_t Tir = -1;  // -1: none left
    double Prevu = 0.0;
    double Decompte = 0.0;  // planned time minus now: negative once passed
};

// Rehearsing a show to its music, without a toolkit: which shots have
// fired at the playhead (the timeline lights them), the next press and its
// countdown; in operator mode each sequence waits for the firing key and
// runs from the press, and every press is kept against the plan; the
// tapping key places the next press, or inserts a manual shot, where the
// music is heard. Everything is read from the document's playback clock at
// each call of Actualise: nothing is counted here.
class TRepetition : private ObservateurSpectacle {
public:
    TRepetition(TFenetreEnfant& document, TLigneTemps& ligne);
    ~TRepetition();
    TRepetition(const TRepetition&) = delete;
    TRepetition& operator=(const TRepetition&) = delete;

    // Reads the clock: the shots fired, the next press; lights the timeline.
    void Actualise();

    // By shot index: 1 once the shot has fired.
    const std::vector<char>& Allumes() const { return Allumage; }
    ProchainAppui Prochain() const { return Suivant; }
    // "Prochain appui : tir 4 à 1:05,3", or that none is left, or no playback.
    std::string TexteProchain() const;
    std::string TexteDecompte() const;
    // A countdown on the 0.1 s grid, away from zero: "12,3 s", "1:05,3",
    // "1:00:00,0"; a minus sign once passed.
    static std::string TexteDecompte(double secondes, char separateur);

    // Operator mode: the rehearsal starts again whenever it is switched.
    bool ModeOperateur() const { return Operateur; }
    void SetModeOperateur(bool operateur);
    // The firing key: the next sequence runs from now. False, with the
    // reason in the status line, when refused.
    bool Appuie();
    const std::vector<AppuiRepete>& Appuis() const { return Presses; }
    // Every sequence pressed and its last shot fired.
    bool Termine() const { return Fini; }
    void Recommence();
    // The early/late table: captions, then one row of texts per press.
    std::vector<std::string> TitresTableau() const;
    std::vector<std::vector<std::string>> LignesTableau() const;

    // Tapping: the press of the next manual shot goes where the music is
    // heard, or, in insert mode, a new manual shot goes there. One undo
    // step; false with the reason in the status line when refused.
    bool ModeInsertion() const { return Insertion; }
    void SetModeInsertion(bool insertion) { Insertion = insertion; }
    bool Tape();

    const std::string& Statut() const { return TexteStatut; }
    std::function<void(const std::string&)> OnStatut;
    // What the panel shows changed (a press, the table, the modes).
    std::function<void()> OnChange;

private:
    void TempsChanges() override { Recalcule(); }
    void SatelitesChanges() override {}
    void PlanChange() override { Recalcule(); }
    void TirCourantChange(int) override {}

    void Recalcule();
    double Position() const;
    bool EnLecture() const;
    // Show time of a shot in operator mode; none while its sequence waits.
    std::optional<double> TempsOperateur(std::int32_t tir) const;
    bool PlaceAppui(double temps, double position);
    bool InsereTir(double temps);
    // The show changed outside the table: table, views and flag follow.
    void Applique();
    bool Refuse(const std::string& texte);
    void Statue(const std::string& texte);
    void Change();

    TFenetreEnfant& Document;
    TLigneTemps& Ligne;
    TempsSpectacle Horaire;
    std::vector<char> Allumage;
    ProchainAppui Suivant;
    std::vector<AppuiRepete> Presses;
    bool Operateur = false;
    bool Insertion = false;
    bool Fini = false;
    std::string TexteStatut;
};

} // namespace Ligne
} // namespace Zent
