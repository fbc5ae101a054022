#pragma once

#include "ui/core/ligne/HorlogeLecture.h"

namespace ZentTest {

// A playback clock the test moves by hand: what is heard is where the test
// put it, so no test waits on real time.
class HorlogeFixe : public Zent::HorlogeLecture {
public:
    double position = 0.0;
    bool enLecture = false;
    double Position() const override { return position; }
    bool EnLecture() const override { return enLecture; }
    void Joue() override { enLecture = true; }
    void Pause() override { enLecture = false; }
    void Place(double tempsSpectacle) override { position = tempsSpectacle; }
    // Playing, at that time.
    void JoueA(double t)
    {
        position = t;
        enLecture = true;
    }
};

} // namespace ZentTest
