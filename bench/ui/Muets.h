#pragma once

#include "ui/core/Dialogue.h"

namespace ZentBench {

// Boxes that answer at once (OK, or Yes to a question) and sounds that say
// nothing: the benchmarks measure work, not waiting.
class Silence : public Zent::Messages {
public:
    int boites = 0;
    Zent::Reponse Affiche(Zent::GenreMessage, const std::string&, Zent::Boutons b) override
    {
        ++boites;
        return b == Zent::Boutons::Ok ? Zent::Reponse::Ok : Zent::Reponse::Oui;
    }
};

class Muet : public Zent::Sons {
public:
    void Joue(Zent::Son) override {}
};

} // namespace ZentBench
