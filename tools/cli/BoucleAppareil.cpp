/*
 * Runs a device dialog without a window. TourneMinuterie ticks the machine on the steady clock at
 * the dialog's interval, answers any pending question through the terminal view before the next
 * tick, and stops on a signal. ConduitAppareil calls that loop with a stop condition, then decides
 * whether the dialog ended, a signal came, the connection wait ran out, or a choice must be made.
 * Interrompt builds the end returned after a signal.
 */
#include "BoucleAppareil.h"
#include "PortDonne.h"
#include "Signaux.h"

#include <charconv>
#include <chrono>
#include <thread>

namespace ZentCli {

// Accepts only text that from_chars reads to its last character, with a value above 0 and at most
// 86400. "2.5" gives 2.5, while "0", "-1" and "2s" give nothing, and so does a NaN, because it
// fails !(v > 0).
std::optional<double> Secondes(const std::string& texte)
{
    double v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || !(v > 0) || v > 86400)
        return std::nullopt;
    return v;
}

long long MaintenantMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TourneMinuterie(Zent::MachineAppareil& machine, VueTerminal& vue, const std::function<bool()>& arret)
{
    using namespace std::chrono;
    // The next tick's deadline moves forward by one interval per tick rather than being reset from
    // now, so the ticks keep their rhythm.
    auto prochain = steady_clock::now();
    while (!arret() && SignalRecu() == 0) {
        if (const auto& q = machine.QuestionEnAttente()) {
            const Zent::QuestionAppareil question = *q;
            machine.Repond(vue.Message(question.Genre, question.Texte, question.LesBoutons));
            // The schedule restarts after an answer, so the time spent waiting for it does not set
            // off a run of catch-up ticks.
            prochain = steady_clock::now();
            continue;
        }
        // When the dialog stops its timer, the loop ends even though arret is false, and the
        // caller decides what that stop means.
        if (!machine.MinuterieActive())
            return;
        prochain += milliseconds(machine.Intervalle());
        // Short naps, so that a signal is taken without waiting out a long interval.
        while (SignalRecu() == 0 && steady_clock::now() < prochain)
            std::this_thread::sleep_until(std::min(prochain, steady_clock::now() + milliseconds(50)));
        if (SignalRecu() != 0)
            return;
        machine.Tick();
        // Keeps the deadline at most one interval behind now. With a 100 ms interval and a tick
        // that ran 350 ms, the deadline becomes now − 100, and the next += 100 gives now. One tick
        // follows at once, not three.
        prochain = std::max(prochain, steady_clock::now() - milliseconds(machine.Intervalle()));
    }
}

Zent::FinAppareil ConduitAppareil(Zent::MachineAppareil& machine, VueTerminal& vue, double delaiSecondes,
                                  const std::function<bool()>& choisit)
{
    using Zent::AttenteAppareil;
    const long long debut = MaintenantMs();
    // Counts only while the dialog waits for a connection, and from the start of this call. With
    // 2.5 seconds, that is 2500 ms in total, not 2500 ms per attempt.
    const auto expire = [&] {
        return machine.Attente() == AttenteAppareil::Connexion &&
               MaintenantMs() - debut >= static_cast<long long>(delaiSecondes * 1000);
    };
    while (!machine.DerniereFin()) {
        TourneMinuterie(machine, vue, [&] { return machine.DerniereFin().has_value() || expire(); });
        if (machine.DerniereFin())
            break;
        // Checked before the expiry, so a signal wins over a timeout.
        if (SignalRecu() != 0)
            return Interrompt(machine);
        if (expire()) {
            machine.AbandonneConnexion();
            break;
        }
        // A choice made goes back to ticking. With no choisit, or one that returns false, the code
        // falls through to the no-connection end.
        if (machine.Attente() == AttenteAppareil::Choix && choisit && choisit())
            continue;
        // Stopped with nothing left to do: the device was never reached.
        Zent::FinAppareil fin;
        fin.Code = fin.CodeScripts = Zent::ErrPasDeConnexion;
        fin.Etape = machine.Etape();
        fin.Issue = Zent::IssueAppareil::PasDeConnexion;
        return fin;
    }
    const Zent::FinAppareil fin = *machine.DerniereFin();
    // The end is copied before the dialog is closed.
    machine.FormClose();
    return fin;
}

Zent::FinAppareil Interrompt(Zent::MachineAppareil& machine)
{
    // The step is read before the end is cleared and the stop is made, so the end reports where
    // the dialog was when the signal came.
    const int etape = machine.Etape();
    machine.OublieFin();
    machine.Arret();
    Zent::FinAppareil fin;
    fin.Code = fin.CodeScripts = static_cast<Zent::CodeRetour>(SortieSignal(SignalRecu()));
    fin.Etape = etape;
    fin.Issue = Zent::IssueAppareil::Interrompu;
    // What the stop found the device holding, when the dialog says it.
    if (const auto& dite = machine.DerniereFin())
        fin.Emplacement = dite->Emplacement;
    return fin;
}

} // namespace ZentCli
