// What a world is drawn with that is made once for the program's life, made ahead while the loading screen is shown:
// each frame takes one step, so that the screen goes on moving between them. The building surfaces' textures are
// baked on the worker pool meanwhile, and a frame only takes in those that are done. The world view then finds it
// all made.
#pragma once

#include <cstddef>

namespace OstrelKethra::Client {

class WorldArrival {
public:
    // A bake that takes longer, by the frames' clock, holds the frame until it is done, as one on a slow machine
    // would anyway: the world is not kept waiting on frames that come faster than the pool bakes.
    static constexpr float LongestBakeWait = 2.0f;

    // One step; true once all is made.
    bool Step();

private:
    std::size_t _next = 0;
    float _bakesTakenFrom = 0.0f;
};

}  // namespace OstrelKethra::Client
