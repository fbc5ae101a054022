/*
 * Runs a device dialogue step by step on a timer. Each tick runs one step and then handles the
 * events queued during it. A question stops the timer and holds a continuation until Repond or
 * Arret. Control states are cached, so only real changes reach the view.
 */
#include "ui/core/MachineAppareil.h"

namespace Zent {

void MachineAppareil::Tick()
{
    if (!Active)
        return;
    // The step is recorded before Pas runs, so every event queued during this tick is stamped with
    // the step that started it.
    EtapeDuPas = EtapeCourante;
    Pas();
    TraiteFile();
}

void MachineAppareil::PoseQuestion(GenreMessage genre, const std::string& texte, Boutons boutons,
                                   std::function<void(Reponse)> suite)
{
    // The timer stops while the question waits, and only the continuation decides whether it
    // resumes.
    Minuterie(false);
    Question = QuestionAppareil{genre, texte, boutons};
    Suite = std::move(suite);
}

void MachineAppareil::Repond(Reponse reponse)
{
    if (!Question)
        return;
    Question.reset();
    // Suite is moved out and cleared before the call, so a new question posed by the continuation
    // keeps its own Suite.
    const std::function<void(Reponse)> suite = std::move(Suite);
    Suite = nullptr;
    suite(reponse);
    TraiteFile();
}

void MachineAppareil::Arret()
{
    // A pending question is dropped without calling its continuation.
    Question.reset();
    Suite = nullptr;
    Minuterie(false);
    ArretSansQuestion();
    TraiteFile();
}

void MachineAppareil::Controle(IdControle id, const std::function<void(EtatControle&)>& modifie)
{
    EtatControle& etat = Controles[id];
    const EtatControle avant = etat;
    modifie(etat);
    // The view hears only of a control whose state actually changed.
    if (!(etat == avant))
        Vue.Controle(id, etat);
}

void MachineAppareil::Montre(IdControle id, bool visible, bool actif)
{
    Controle(id, [&](EtatControle& e) {
        e.Visible = visible;
        e.Actif = actif;
    });
}

void MachineAppareil::Minuterie(bool active)
{
    if (active == Active)
        return;
    Active = active;
    Vue.Minuterie(Active, IntervalleMs);
}

void MachineAppareil::SetIntervalle(int ms)
{
    if (ms == IntervalleMs)
        return;
    IntervalleMs = ms;
    Vue.Minuterie(Active, IntervalleMs);
}

void MachineAppareil::Erreur(std::uint32_t code)
{
    Minuterie(false);
    EnFile(EvenementAppareil::Genre::Erreur, code);
}

void MachineAppareil::EnFile(EvenementAppareil::Genre genre, std::uint32_t code, std::uint32_t valeur)
{
    File.push_back({genre, code, valeur, EtapeDuPas});
}

void MachineAppareil::TraiteFile()
{
    while (!File.empty()) {
        const EvenementAppareil e = File.front();
        File.pop_front();
        Traite(e);
    }
}

bool MachineAppareil::EssaieConnexion(Liaison& lien, const TexteBilingue& connecte)
{
    // A return of 0 from Connecte means the link connected.
    if (lien.Connecte(1) != 0)
        return false;
    Ligne(connecte);
    Ligne(" ");
    return true;
}

MachineAppareil::Relu MachineAppareil::JugeRelecture(bool bonne)
{
    if (bonne) {
        NbEchecs = 0;
        return Relu::Bonne;
    }
    // Failures count across calls until a good read resets them: with EchecsTolere at 2, the third
    // failure in a row gives Abandon.
    return ++NbEchecs > EchecsTolere ? Relu::Abandon : Relu::Reecrire;
}

} // namespace Zent
