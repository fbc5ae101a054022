#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Zent {

// The thread a device dialog's steps run on: jobs (ticks, button handlers)
// run one at a time, in the order they were posted, never on the window's
// thread, so the window stays live while a step waits on the port.
class ExecuteurAppareil {
public:
    ExecuteurAppareil();
    // Runs the jobs already posted, then stops.
    ~ExecuteurAppareil();
    ExecuteurAppareil(const ExecuteurAppareil&) = delete;
    ExecuteurAppareil& operator=(const ExecuteurAppareil&) = delete;

    void Poste(std::function<void()> travail);
    // No job running and none waiting.
    bool Inactif() const;

private:
    void Boucle();
    mutable std::mutex Verrou;
    std::condition_variable Signal;
    std::deque<std::function<void()>> Travaux;
    bool EnCours = false;
    bool Arret = false;
    std::thread Fil;
};

} // namespace Zent
