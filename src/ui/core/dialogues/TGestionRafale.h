#pragma once

#include "model/CQ52.h"
#include "model/PlanFeu.h"
#include "ui/core/Dialogue.h"
#include "model/texte/Textes.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Zent {

// The salvo generator: n shots from a first shot, on consecutive channels,
// at an interval that changes by the acceleration from shot to shot, built
// on a working copy of the program and copied back only on OK. Invalid input
// never shows a message box: the field shows its last accepted value again,
// with a beep and its range beside it.
class TGestionRafale {
public:
    enum class Champ { PremierTir, NbTirs, PremiereVoie, Decalage, TempsEntre2Tirs, Acceleration };
    // The dialog over the generator: told of each change as it happens, it
    // reads the state it is told about and nothing else.
    class Vue {
    public:
        // The field's text, range, refusal, visibility or enabling changed.
        virtual void ChampChange(Champ champ) = 0;
        // The first shot's type (its choice or whether it can be chosen) or
        // the insert choice changed.
        virtual void ChoixChanges() = 0;

    protected:
        ~Vue() = default;
    };
    struct EtatChamp {
        std::string Texte;
        bool Actif = true;
        bool Visible = true;
        int Min = 0, Max = 0; // spinner limits of the integer fields
        std::string Plage;    // the values the field takes, for its tool tip
        bool Refuse = false;  // the last text typed was refused
    };
    enum class IssueRafale { Ecrite, SansCible, InsertionImpossible };

    TGestionRafale() { Reinitialise(); }
    // One view at a time; null for none. The view must be removed before it goes.
    void SetVue(Vue* vue) { LaVue = vue; }

    void SetLangue(Langue langue);
    void SetSeparateur(char separateur);
    void SetCible(CQ52* cible);
    void SetGardeTempsSuivants(bool garde) { GardeTempsSuivants = garde; }
    void SetInsertion(bool insertion);

    void SetPremierTir(std::int32_t a);
    void SetNbTirs(std::int32_t n);
    void SetPremiereVoie(std::int32_t v);
    void SetType1erTir(bool manuel);
    void SetDecalage(double t);
    void SetTempsEntre2Tirs(double t);
    void SetAcceleration(double a);
    // The radio group: item 1 is "Automatique".
    void RadioGroupType1erTirClick(int item);

    // A field's edited text when it loses the focus; an invalid text shows
    // the last accepted value again, with a warning beep and the field's
    // range shown beside it. False when refused.
    bool Saisie(Champ champ, const std::string& texte, Sons& sons);
    // A spinner click (integer fields, wrapping at the ends) or a step
    // button (decimal fields, 0.1 a click): +1 up, -1 down.
    void Pas(Champ champ, int sens);
    // Keys: integer fields take digits, backspace, tab and Enter; decimal
    // fields also a decimal separator key (typed as the user's separator),
    // and the minus sign for the interval and the acceleration. The key to
    // insert, or 0 for a refused key (with a warning beep through `sons`).
    static char Touche(Champ champ, char touche, char separateur, Sons& sons);

    // True when a salvo can start at that shot of the program: an active
    // shot or the append position, leaving room for a second shot.
    static bool PremierTirPossible(CQ52& programme, std::int32_t index);
    // Why the salvo command does not open on that shot.
    std::string TexteDebutImpossible(std::int32_t index) const;

    // Builds the salvo on the working copy and copies it into the target.
    // In insert mode, an insertion the program cannot take (no room, a shot
    // on a backup channel) writes nothing: InsertionImpossible, with
    // TirsInserables() telling how many shots would fit.
    IssueRafale Ok();
    // OK as the dialog does it: an impossible insertion asks whether to
    // write over the following shots instead. True when the salvo is written.
    bool Valide(Messages& messages);
    std::int32_t TirsInserables() const { return Inserables; }
    // Where the shots of the target before a written salvo are now, for the
    // show plan's presses.
    CorrespondanceTirs CorrespondanceEcrite() const;
    std::string TexteInsertionImpossible() const;

    const EtatChamp& Etat(Champ champ) const { return Champs[static_cast<int>(champ)]; }
    bool TypeActif() const { return !TypeFige; }
    bool PremierManuel() const { return Manuel; }
    bool Insertion_() const { return Insertion; }
    std::uint32_t PremierTir() const { return Premier; }
    std::int32_t PremiereVoie() const { return Voie; }
    std::uint32_t NbTirs() const { return Nombre; }
    double Decalage() const { return Offset; }
    double TempsEntre2Tirs() const { return Intervalle; }
    double Acceleration() const { return Accel; }
    double AccelMin() const { return BorneMin; }
    double AccelMax() const { return BorneMax; }
    const CQ52& CopieTravail() const { return Travail; }
    bool ACible() const { return Cible != nullptr; }

    struct Textes {
        std::string Titre, PremierTir, NbTirs, PremiereVoie, Decalage, Type, Manuel, Automatique, TempsEntre2Tirs,
            Acceleration, Insertion, AideInsertion, Ok, Annuler;
    };
    Textes LesTextes() const;

private:
    void Reinitialise();
    EtatChamp& Mod(Champ champ) { return Champs[static_cast<int>(champ)]; }
    void Montre(Champ champ);
    void Annonce(Champ champ);
    void AnnonceChoix();
    std::pair<double, double> PlageDe(Champ champ);
    void Genere(CQ52& programme, bool insertion);
    void Bornes();
    void BorneAcceleration();
    bool DansBornes(double a) const { return a >= BorneMin - 0.01 && a <= BorneMax + 0.01; }

    Vue* LaVue = nullptr;
    Langue LangueCourante = Francais;
    char Separateur = ',';
    CQ52* Cible = nullptr;
    CQ52 Travail;
    std::uint32_t Premier = 0;
    std::int32_t Voie = 0;
    std::uint32_t Nombre = 2;
    double Offset = 0;
    bool Manuel = true;
    bool TypeFige = true;
    double Intervalle = 0.1;
    double Accel = 0;
    double BorneMin = 0, BorneMax = 0;
    bool GardeTempsSuivants = false;
    bool Insertion = true;
    std::int32_t Inserables = 0;
    EtatChamp Champs[6];
};

} // namespace Zent
