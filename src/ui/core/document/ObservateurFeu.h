#pragma once

namespace Zent {

// What a view of a whole show (the timeline) is told when the document
// changes it, beside the grids' own cell notifications. A change may be
// told when nothing visible moved; a view redraws what it shows.
class ObservateurSpectacle {
public:
    // Shots came, went or changed (channel, type, delay, description):
    // every time on the show's clock may have moved.
    virtual void TempsChanges() = 0;
    // Satellites came or went, or their outputs were assigned again.
    virtual void SatelitesChanges() = 0;
    // The planned presses or the view settings changed.
    virtual void PlanChange() = 0;
    // The selected shot (its index), -1 for none.
    virtual void TirCourantChange(int tir) = 0;
    // The music was chosen, removed, or has finished loading.
    virtual void MusiqueChange() {}
    // The document's language changed: texts drawn from the show follow.
    virtual void LangueChange() {}

protected:
    ~ObservateurSpectacle() = default;
};

} // namespace Zent
