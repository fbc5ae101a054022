#pragma once

#include "support/BancEnvoi.h"

#include "ui/core/appareils/MachineAppareil.h"
#include "ui/core/appareils/VueAppareil.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace ZentBench {

using Horloge_ = std::chrono::steady_clock;

class VueMuette : public Zent::VueAppareil {
public:
    void AjouteLigne(const std::string&) override {}
    void RemplaceDerniereLigne(const std::string&) override {}
    void VideJournal() override {}
    void Controle(std::string_view, const Zent::EtatControle&) override {}
    void Elements(std::string_view, const std::vector<std::string>&) override {}
    void Progression(int, int, int) override {}
    void Minuterie(bool, int) override {}
    Zent::Reponse Message(Zent::GenreMessage, const std::string&, Zent::Boutons b) override
    {
        return b == Zent::Boutons::Ok ? Zent::Reponse::Ok : Zent::Reponse::Oui;
    }
    void Joue(Zent::Son) override {}
    void Ferme() override {}
    void ConfigurePort(Zent::TConfPort&) override {}
};

inline double Secondes(Horloge_::duration d) { return std::chrono::duration<double>(d).count(); }

// Ticks as the dialog's timer does until `fini`, and returns the ticks' bound:
// a tick starts an interval after the one before, or when it ends if it ran
// longer (the first an interval after the click), and costs at least its
// bytes on the line and its pauses.
inline double Tourne(Zent::MachineAppareil& d, PortCompte*& port, const HorlogeCompte& horloge,
                     const std::function<bool()>& fini)
{
    const auto caracteres = [&] { return port ? port->caracteres : 0; };
    const auto cout = [&](long long car0, long long pause0) {
        return static_cast<double>(caracteres() - car0) * 11.0 / 9600.0 + static_cast<double>(horloge.pausesMs - pause0) / 1000.0;
    };
    auto prochain = Horloge_::now();
    double borne = 0, precedent = -1;
    while (!fini() && d.MinuterieActive()) {
        const int intervalle = d.Intervalle();
        borne += precedent < 0 ? intervalle / 1000.0 : std::max(intervalle / 1000.0, precedent);
        prochain += std::chrono::milliseconds(intervalle);
        std::this_thread::sleep_until(prochain);
        const long long car = caracteres(), pause = horloge.pausesMs;
        d.Tick();
        precedent = cout(car, pause);
        prochain = std::max(prochain, Horloge_::now() - std::chrono::milliseconds(intervalle));
    }
    return borne + std::max(precedent, 0.0);
}

} // namespace ZentBench
