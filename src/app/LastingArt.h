// What every world is drawn with and is made once for the program's life: the art library, a part at a time, the
// monument art and the characters, and last the building surfaces' bakes on the worker pool. It is begun as soon as
// the player asks to join, so that it is made while the connection is made and the welcome's world is built, a few
// steps a frame so that the loading screen goes on moving.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/scene/Time.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Whether the steps begun in this frame leave room for another. Short steps share a frame, since each costs a whole
// frame of the pacing otherwise.
class FrameRoom {
public:
    static constexpr double ShareFrameBelow = 0.012;  // Seconds.

    bool operator()() const { return Time::RealtimePrecise() - _begun < ShareFrameBelow; }

private:
    double _begun = Time::RealtimePrecise();
};

class LastingArt {
public:
    // Work on the pool that takes longer than this, by the frames' clock, holds the frame until it is done, as it
    // would on a slow machine anyway: the world is not kept waiting on frames that come faster than the pool works.
    static constexpr float LongestPoolWait = 2.0f;

    // Steps while the frame has room; true once all is made. A step that is not done may be waiting for the pool, so
    // it is not taken again in the same frame.
    bool Make(const FrameRoom& roomLeft);

private:
    bool InHurry() const;
    void NextStep();
    bool SurfacesStarted();

    std::size_t _next = 0;
    // Set when making begins: the root that holds this is made with the program, and the player may stay in the menu
    // for long before joining.
    std::optional<float> _stepBegan;
};

}  // namespace OstrelKethra::Client
