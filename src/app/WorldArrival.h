// Everything between a world's welcome and standing in it, a step a frame, so that the loading screen goes on moving.
// First what a world is drawn with that is made once for the program's life: the art library, a part at a time, the
// monument art and the characters. Then the world view, a few of its parts at a time, while the building surfaces'
// textures are baked and packed on the worker pool; the view takes them in once they are done. Last, in a window, the
// driver is readied, a share in each frame, for what the first frame of the world draws and for the first icon that
// the hotbar will ask for.
#pragma once

#include <cstddef>
#include <functional>

#include "platform/render/RenderPipeline.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Time.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class WorldView;

class WorldArrival {
public:
    // Work on the pool that takes longer than this, by the frames' clock, holds the frame until it is done, as it
    // would on a slow machine anyway: the world is not kept waiting on frames that come faster than the pool works.
    static constexpr float LongestPoolWait = 2.0f;
    // Another step is begun in the same frame only while the frame's steps have taken less than this, in seconds.
    static constexpr double ShareFrameBelow = 0.012;
    // How long each frame after the view is built readies the driver for the world's first frame, in seconds.
    static constexpr double RehearsalPerFrame = 0.02;

    explicit WorldArrival(GameClient& client) : _client(client) {}
    WorldArrival(const WorldArrival&) = delete;
    WorldArrival& operator=(const WorldArrival&) = delete;
    // A view that is not taken goes at once, while the client that it points into is still there.
    ~WorldArrival();

    // One step; true once the world view is built.
    bool Step();
    // The built view, on a node named "World"; the caller owns it from then on.
    WorldView* TakeView();

private:
    bool InHurry() const;
    void NextStep();
    bool MadeForLife(const std::function<bool()>& roomLeft);
    bool SurfacesStarted();
    static bool Rehearsing();
    static double RehearsalEnd();
    bool Rehearsed();

    GameClient& _client;
    std::size_t _next = 0;
    float _stepBegan = Time::UnscaledNow();
    Handle<WorldView> _view;
    bool _built = false;
    bool _viewRehearsed = false;
    RenderPipeline::Rehearsal _iconRehearsal;
};

}  // namespace OstrelKethra::Client
