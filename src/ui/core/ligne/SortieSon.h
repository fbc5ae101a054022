#pragma once

#include <string>
#include <vector>

namespace Zent::Ligne {

// What the sound device is asked to play: the music from a time, at a speed,
// looping over a passage, with an optional click on each beat mark. Times
// are on the music's clock, seconds.
struct DemandeSon {
    std::string Musique;               // absolute path, or empty: clicks alone
    double Debut = 0.0;                // music time of the first frame
    double Vitesse = 1.0;              // 0.5: half speed
    double BoucleDebut = 0.0;          // the passage, when BoucleFin > BoucleDebut
    double BoucleFin = 0.0;
    std::vector<double> Clics;         // beat marks, music time; empty: none
};

enum class ResultatSon { Joue, SansSortie, MusiqueIllisible };

// The sound device as the playback sees it: its played position is the
// playhead. The toolkit's audio output implements it; tests use a fake.
class SortieSon {
public:
    virtual ~SortieSon() = default;
    // Starts playing; otherwise the playback runs on the silent clock.
    virtual ResultatSon Demarre(const DemandeSon& demande) = 0;
    virtual void Arrete() = 0;
    // Seconds of the stream heard since Demarre, as the device counts them.
    virtual double Ecoule() const = 0;
    // The device stopped on its own (unplugged, server gone).
    virtual bool EnPanne() const = 0;
};

// A monotonic time source, seconds; tests use a fake.
class SourceTemps {
public:
    virtual ~SourceTemps() = default;
    virtual double Maintenant() const = 0;
};

class SourceTempsSysteme : public SourceTemps {
public:
    double Maintenant() const override;
};

} // namespace Zent::Ligne
