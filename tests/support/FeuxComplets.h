#pragma once

#include "model/FeuArtifice.h"

#include <memory>
#include <string>

namespace ZentBench {

// A full show: 600 shots with descriptions, some manual, and 10 satellites
// with every output described, one sixty-group each.
inline void SpectacleComplet(Zent::Spectacle& s)
{
    using namespace Zent;
    s.Titre = "Grande finale";
    CQ52& m = s.Programme;
    for (std::int32_t i = 1; i < NbTirMax; ++i) {
        m.CreerTirComplet(i, i % 596, i % 50 == 0, false);
        m.SetRetard(i, 0.5 + (i % 7) * 0.1, false);
        m.SetDescription(i, "Bombe \xE9toil\xE9" "e 75 mm, tir " + std::to_string(i));
    }
    for (int n = 0; n < 10; ++n) {
        auto& sat = s.Satelites.Ajoute(
            std::make_unique<Sate::CQ31>("Satellite " + std::to_string(n), 400000000u + static_cast<unsigned>(n), n));
        for (std::uint32_t k = 0; k < Sate::NbLigneSatelite; ++k)
            sat.SetDescriptionSortie(k, "Caisson " + std::to_string(k));
    }
}

} // namespace ZentBench
