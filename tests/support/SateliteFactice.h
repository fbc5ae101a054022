#pragma once

#include "support/AppareilFactice.h"

#include "modeles/ModeleSatelite.h"

namespace ZentTest {

// A satellite module behind a port, in the process: the satellite model
// (byte memory, identity, versions, programming mode) answers as soon as
// the host writes. Faults are the model's switches, set by the test.
class SateliteFactice : private TempsFactice, public Modeles::ModeleSatelite, public AppareilFactice {
public:
    explicit SateliteFactice(HorlogeFactice& horloge)
        : TempsFactice(horloge), ModeleSatelite(TempsModele), AppareilFactice(horloge, *this)
    {
    }
};

} // namespace ZentTest
