/*
 * Runs posted jobs in order on one thread that starts at construction. The mutex guards the queue
 * and both flags, and the destructor stops the loop only after the queue has drained.
 */
#include "ui/qt/appareils/ExecuteurAppareil.h"

namespace Zent {

ExecuteurAppareil::ExecuteurAppareil() : Fil([this] { Boucle(); }) {}

ExecuteurAppareil::~ExecuteurAppareil()
{
    {
        const std::lock_guard verrou(Verrou);
        Arret = true;
    }
    Signal.notify_all();
    Fil.join();
}

void ExecuteurAppareil::Poste(std::function<void()> travail)
{
    {
        const std::lock_guard verrou(Verrou);
        Travaux.push_back(std::move(travail));
    }
    Signal.notify_all();
}

bool ExecuteurAppareil::Inactif() const
{
    const std::lock_guard verrou(Verrou);
    return !EnCours && Travaux.empty();
}

void ExecuteurAppareil::Boucle()
{
    std::unique_lock verrou(Verrou);
    for (;;) {
        Signal.wait(verrou, [this] { return Arret || !Travaux.empty(); });
        // The queue can only be empty here once Arret is set, so stopping waits until every job
        // already posted has run.
        if (Travaux.empty())
            return;
        std::function<void()> travail = std::move(Travaux.front());
        Travaux.pop_front();
        EnCours = true;
        // The lock is dropped while a job runs, so Poste and Inactif never wait on it. EnCours was
        // set under the lock, so Inactif stays false for as long as the job runs.
        verrou.unlock();
        travail();
        verrou.lock();
        EnCours = false;
    }
}

} // namespace Zent
