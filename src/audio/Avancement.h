#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace Zent::Audio {

// Shared between a worker thread and the window: how far the work is, and
// the user's wish to stop it. The worker checks Annule between blocks.
struct Avancement {
    std::atomic<bool> Annule{false};
    std::atomic<std::int64_t> Fait{0};
    std::atomic<std::int64_t> Total{0};

    // 0 to 1; 0 while the total is not known.
    double Proportion() const
    {
        const std::int64_t total = Total.load();
        return total > 0 ? static_cast<double>(Fait.load()) / static_cast<double>(total) : 0.0;
    }
};

// One piece of sound work on a thread of its own. Destroying the task asks
// it to stop and waits for it, so nothing it touches can go first.
class TacheSon {
public:
    explicit TacheSon(std::function<void(Avancement&)> travail)
        : Fil([this, t = std::move(travail)] {
              t(Etat);
              Termine.store(true);
          })
    {
    }
    ~TacheSon()
    {
        Etat.Annule.store(true);
        Attends();
    }
    TacheSon(const TacheSon&) = delete;
    TacheSon& operator=(const TacheSon&) = delete;

    void Annule() { Etat.Annule.store(true); }
    bool Finie() const { return Termine.load(); }
    double Proportion() const { return Etat.Proportion(); }
    void Attends()
    {
        if (Fil.joinable())
            Fil.join();
    }

private:
    Avancement Etat;
    std::atomic<bool> Termine{false};
    std::thread Fil;
};

} // namespace Zent::Audio
