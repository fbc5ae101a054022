#pragma once

namespace Zent {

// The playback of a document's show, as the timeline, the rehearsal and the
// tapping see it: the sound device's own clock while there is one, a silent
// clock otherwise. Times are on the show's clock, in seconds.
class HorlogeLecture {
public:
    virtual ~HorlogeLecture() = default;
    // What is heard now (read at each repaint, never counted by a timer).
    virtual double Position() const = 0;
    virtual bool EnLecture() const = 0;
    virtual void Joue() = 0;
    virtual void Pause() = 0;
    // Moves the playhead; playback goes on from there if it was playing.
    virtual void Place(double tempsSpectacle) = 0;
};

} // namespace Zent
