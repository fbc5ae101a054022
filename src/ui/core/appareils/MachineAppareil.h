#pragma once

#include "device/Liaison.h"
#include "device/RefusPort.h"
#include "model/texte/Textes.h"
#include "ui/core/appareils/IssueAppareil.h"
#include "ui/core/appareils/VueDifferee.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Zent {

// What the connection attempts show, in every device dialog.
namespace TexteConnexion {
inline constexpr TexteBilingue PortEssaye{"Port essayé : %s", "Port tried: %s"};
inline constexpr TexteBilingue Tentatives{"Tentatives de connexion : %i", "Connection attempts: %i"};
inline constexpr TexteBilingue Conseil{
    "Pas de réponse depuis 10 s : vérifiez le câble, le port et que l'appareil est allumé.",
    "No answer for 10 s: check the cable, the port and that the device is on."};
inline constexpr TexteBilingue PortParti{"Le port %s a disparu : rebranchez l'appareil, les essais continuent.",
                                         "Port %s is gone: plug the device back in, the attempts go on."};
inline constexpr TexteBilingue PontsApparus{"Appareils branchés en même temps : %s. Le port choisi est %s.",
                                            "Devices plugged in at once: %s. The chosen port is %s."};
} // namespace TexteConnexion

// An event a step queues for after its tick.
struct EvenementAppareil {
    enum class Genre { Erreur, Reussite, Question, Fin };
    Genre Type = Genre::Erreur;
    std::uint32_t Code = 0;
    std::uint32_t Valeur = 0;
    int Etape = 0; // the step that queued it
};

// How a run ended, for scripts: the end event, or a port that would not open.
struct FinAppareil {
    bool Reussi = false;
    std::uint32_t Code = 0;
    int Etape = 0;
    // The outcome's name for scripts.
    IssueAppareil Issue = IssueAppareil::Aucune;
    // What the console slot now holds, for the uploads.
    std::optional<EtatEmplacement> Emplacement;
    // From the dialog's table of ends: whether the code is the dialog's own
    // (else the link's, or a system error number), the number scripts are
    // given for it, and the status line the table has for it (empty: none).
    bool CodeDuDialogue = false;
    std::uint32_t CodeScripts = 0;
    std::string Sens;
};

// What a run waits for: how a front end without a window knows what to do
// between ticks.
enum class AttenteAppareil {
    Rien,      // nothing runs: the timer is off, nothing is pending
    Connexion, // the device has not answered yet; the attempts go on
    Reponse,   // a question is pending (QuestionEnAttente)
    Choix,     // the user's choice in the dialog, with the timer off
    Travail,   // the timer runs the steps
    Fin        // the run ended (DerniereFin), until a new one starts
};

// A question a step asks the user. The tick that asks ends with it pending
// and the timer off; the front end shows it and answers with Repond()
// before anything else runs on the machine.
struct QuestionAppareil {
    GenreMessage Genre = GenreMessage::Avertissement;
    std::string Texte;
    Boutons LesBoutons = Boutons::OuiNon;
};

// The step engine of the device dialogs. A timer tick runs one step of the
// dialog against its device, then the events that step queued, in order.
// The engine holds the timer's state and the controls' states and tells the
// view of every change; the front end (Qt dialog or command line) only
// calls Tick() while the timer runs, and the handlers.
//
// It starts in two phases: built, it shows nothing yet (its first texts,
// states and lines are kept); MiseEnRoute(), once the front end has every
// control the machine names (NomsControles), shows them in order.
//
// How a run stops, the same for every dialog and front end:
// - A tick never waits on the user. A step that needs an answer ends its
//   tick with a pending question (QuestionEnAttente); the front end shows
//   it and feeds Repond() before the next tick.
// - Cancel, Quit, Escape and the window's close first ask the front end's
//   question when QuestionAvantArret() gives one; the ticks go on while it
//   is open, and the stop is posted only after a yes.
// - Quitting the application (or a signal in a verb) never asks: Arret()
//   takes the stop at once, disconnects and says what the device holds.
// - A stop turns the timer off before anything else, so no step runs after
//   it: a tick already due finds the timer off and does nothing.
class MachineAppareil {
public:
    explicit MachineAppareil(VueAppareil& vue) : Porte(vue), Vue(Porte) {}
    virtual ~MachineAppareil() = default;
    MachineAppareil(const MachineAppareil&) = delete;
    MachineAppareil& operator=(const MachineAppareil&) = delete;

    // The second phase: the view is ready for what the machine shows.
    void MiseEnRoute() { Porte.Ouvre(); }
    // The names of the controls the dialog drives, for its front end to
    // check it has each.
    virtual std::vector<std::string_view> NomsControles() const = 0;

    // One timer tick; nothing when the timer is off (a tick already due when
    // it was stopped does not run).
    void Tick();
    bool MinuterieActive() const { return Active; }
    int Intervalle() const { return IntervalleMs; }
    int Etape() const { return EtapeCourante; }
    Langue GetLangue() const { return LangueCourante; }
    template <IdDeControle Id>
    const EtatControle& Etat(Id id) const
    {
        return EtatNomme(NomControle(id));
    }
    const std::optional<FinAppareil>& DerniereFin() const { return Fin; }
    void OublieFin() { Fin.reset(); }
    // Asked by the front end before it posts Cancel, Quit, Escape or the
    // window's close while a run could leave the device half written: the
    // question's text, empty when the run may stop without asking.
    virtual std::string QuestionAvantArret() const { return {}; }

    // The dialog's closing handler: the timer off, the device let go.
    virtual void FormClose() = 0;

    // What the run waits for now.
    AttenteAppareil Attente() const;
    // A front end gives up waiting for the device (a verb's time-out): the
    // stop that asks nothing, then the end as no connection at this step.
    void AbandonneConnexion();

    // The question the last step left pending, if any.
    const std::optional<QuestionAppareil>& QuestionEnAttente() const { return Question; }
    // The user's answer to the pending question: the asking step goes on
    // from it, then the events it queued run. Nothing when none is pending.
    void Repond(Reponse reponse);
    // The stop that never asks (quitting the application, a signal): any
    // question dropped, the timer off, then the dialog's own stop.
    void Arret();

protected:
    // The step of EtapeCourante.
    virtual void Pas() = 0;
    virtual void Traite(const EvenementAppareil& evenement) = 0;
    // Arret()'s part of the dialog: disconnect the device and log what it
    // now holds; the timer is already off.
    virtual void ArretSansQuestion() = 0;

    // Ends the tick with a question pending; `suite` runs with the answer.
    void PoseQuestion(GenreMessage genre, const std::string& texte, Boutons boutons, std::function<void(Reponse)> suite);

    std::string T(const TexteBilingue& texte) const { return texte.Selon(LangueCourante); }
    void Ligne(const std::string& ligne) { Vue.AjouteLigne(ligne); }
    void Ligne(const TexteBilingue& texte) { Vue.AjouteLigne(T(texte)); }
    void Consigne(const std::string& ligne) { Vue.AjouteConsigne(ligne); }
    void Consigne(const TexteBilingue& texte) { Vue.AjouteConsigne(T(texte)); }
    template <IdDeControle Id>
    void Controle(Id id, const std::function<void(EtatControle&)>& modifie)
    {
        ControleNomme(NomControle(id), modifie);
    }
    template <IdDeControle Id>
    void Montre(Id id, bool visible, bool actif)
    {
        Controle(id, [&](EtatControle& e) {
            e.Visible = visible;
            e.Actif = actif;
        });
    }
    template <IdDeControle Id>
    void Autorise(Id id, bool actif)
    {
        Controle(id, [&](EtatControle& e) { e.Actif = actif; });
    }
    void Minuterie(bool active);
    void SetIntervalle(int ms);

    // Timer off and the event queued: what a failing step does.
    void Erreur(std::uint32_t code);
    void Erreur(CodeFin code) { Erreur(Zent::Code(code)); }
    void EnFile(EvenementAppareil::Genre genre, std::uint32_t code = 0, std::uint32_t valeur = 0);
    void EnFile(EvenementAppareil::Genre genre, CodeFin code, std::uint32_t valeur = 0)
    {
        EnFile(genre, Zent::Code(code), valeur);
    }
    // Runs the queued events; the handlers that queue call it when they end.
    void TraiteFile();
    // The one way a run ends, for the front ends and scripts: its outcome,
    // the link's code (0: none) and the step, what the device now holds.
    void Conclut(IssueAppareil issue, std::uint32_t code, int etape,
                 std::optional<EtatEmplacement> emplacement = std::nullopt);
    // The same at an error or a question's event: its code is looked up in
    // the dialog's table of ends.
    void Conclut(IssueAppareil issue, const EvenementAppareil& evenement,
                 std::optional<EtatEmplacement> emplacement = std::nullopt);
    // The dialog's codes, with their status lines and boxes; none by default.
    virtual const TableFins& Fins() const;
    // The outcome a code gives by the table; `autre` when not in it.
    IssueAppareil IssueDe(std::uint32_t code, IssueAppareil autre) const;
    // The table's status line for a code, empty when it has none.
    std::string StatutDe(std::uint32_t code) const;
    // The table's box for a code (its placeholders filled with `appareil`),
    // the table's other box for a code not in it; empty: no box.
    std::string BoiteDe(std::uint32_t code, const std::string& appareil) const;
    // Whether the device is being waited for (connection attempts).
    virtual bool EnConnexion() const { return false; }
    // Whether the run waits for the user's choice in the dialog.
    virtual bool ChoixAttendu() const { return false; }
    // The code of a connection given up.
    virtual std::uint32_t CodeSansReponse() const { return ErrSilence; }

    // One connection attempt per tick, the same in every dialog: true once
    // the device accepted (the lines are logged), false to try again on the
    // next tick. The port tried is named once, the count of attempts goes
    // up on one line, and after 10 s without an answer a hint is given.
    bool EssaieConnexion(Liaison& lien, const TexteBilingue& connecte);
    // The same without the lines of the accepted connection.
    bool TenteConnexion(Liaison& lien);
    // How a dialog shows its attempts: `tentatives` 0 when a series starts
    // on `port`, then the count after each failed one, `conseil` once the
    // device has been silent for 10 s, `refus` while the port is refused to
    // this user or held by another program (why, and what to do). In the
    // log by default, each hint once.
    virtual void MontreTentatives(const std::string& port, int tentatives, bool conseil, const std::string& refus);
    // Why the system refused the port of `lien` with `code`, in the user's
    // words; empty for any other failure.
    std::string ExpliqueRefus(const Liaison& lien, CodeRetour code);
    // What the refusals are asked of: the system's, or a test's.
    const SystemeDroits* Droits = &SystemeDroitsReel();
    static constexpr std::int64_t DelaiConseilMs = 10000;
    // After a search: the bridges plugged in at once, which do not take the
    // user's choice, are named in the log with the port that stays chosen.
    void SignalePontsApparus(const TConfPort& selecteur);
    // Between attempts while the port is closed (its bridge pulled out): the
    // port gone is said once, and a bridge plugged in since, chosen by the
    // selector, is where the next attempts go (the same bridge often comes
    // back under another path).
    void SuitPontBranche(Liaison& lien, TConfPort& selecteur);
    // A read-back's verdict, shared by every write checked by reading it
    // back: Bonne resets the count of failures; a failure counts, and the
    // fifth in a row gives up (the caller raises its error).
    enum class Relu { Bonne, Reecrire, Abandon };
    Relu JugeRelecture(bool bonne);
    int NbEchecs = 0;
    static constexpr int EchecsTolere = 4;

private:
    VueDifferee Porte;

protected:
    VueAppareil& Vue;
    Langue LangueCourante = Francais;
    int EtapeCourante = 0;

private:
    const EtatControle& EtatNomme(std::string_view nom) const;
    void ControleNomme(std::string_view nom, const std::function<void(EtatControle&)>& modifie);

    mutable std::map<std::string, EtatControle, std::less<>> Controles;
    std::deque<EvenementAppareil> File;
    std::optional<FinAppareil> Fin;
    std::optional<QuestionAppareil> Question;
    std::function<void(Reponse)> Suite;
    int EtapeDuPas = 0;
    // Connection attempts: a series runs over consecutive ticks.
    std::uint64_t NumeroTick = 0, TickTentative = 0;
    int NbTentatives = 0;
    std::int64_t DebutTentatives = 0;
    bool LigneCompte = false, ConseilMontre = false, PartiSignale = false;
    std::string RefusMontre;
    bool Active = false;
    int IntervalleMs = 0;
};

// A machine whose steps are named by the enum E, numbered as the dialog
// numbers them: the numbers reach scripts as "step", so they never change.
template <typename E>
class MachineEtapes : public MachineAppareil {
public:
    using MachineAppareil::MachineAppareil;

protected:
    E Courante() const { return static_cast<E>(EtapeCourante); }
    void Avance(E etape) { EtapeCourante = static_cast<int>(etape); }
    static constexpr int Numero(E etape) { return static_cast<int>(etape); }
};

} // namespace Zent
