// Everything between a world's welcome and standing in it, a step a frame, so that the loading screen goes on moving.
// The ground's cover and meshes, and the pictures that the view paints in code, are begun on the worker pool at once.
// First what is left of the art that every world is drawn with, which the root began when the player asked to join.
// Then the world view, a few of its parts at a time, while the building surfaces' textures are baked and packed on the
// worker pool; the view takes them in once they are done. A frame that only waits for the pool runs pieces of its
// parallel loops meanwhile (`HelpOpenLoops`), where the pool has a worker fewer than the cores. Last, in a window, the
// driver is readied, a share in each frame, for what the first frame of the world draws, and for the same with the
// tier's samples where the frames after it have more; headless, for the icons that the hotbar will ask for first,
// which in a window only a wait for the bakes readies.
#pragma once

#include <memory>

#include "app/LastingArt.h"
#include "platform/render/RenderPipeline.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class GroundAhead;

// Helps the worker pool until the frame has no room left; false, for a step that is not done.
bool HelpPool(const FrameRoom& roomLeft);
class WorldView;
struct StagedFrame;

class WorldArrival {
public:
    // How long each frame after the view is built readies the driver for the world's first frame, in seconds.
    static constexpr double RehearsalPerFrame = 0.02;

    // Begins the world's ground on the worker pool. `tierSamples` are those a pixel that the tier draws with, whatever
    // the first frame is drawn with.
    WorldArrival(GameClient& client, LastingArt& art, int tierSamples);
    WorldArrival(const WorldArrival&) = delete;
    WorldArrival& operator=(const WorldArrival&) = delete;
    // A view that is not taken goes at once, while the client that it points into is still there.
    ~WorldArrival();

    // One step; true once the world view is built. `staged` is what the world's first frame will show.
    bool Step(const StagedFrame& staged);
    // The built view, on a node named "World"; the caller owns it from then on.
    WorldView* TakeView();

private:
    bool Rehearsing() const;
    bool RehearsingIcons() const;
    static double RehearsalEnd();
    bool RehearsedWhileWaiting();
    bool Rehearsed(const StagedFrame& staged);
    bool HotbarIconsRehearsed();

    GameClient& _client;
    LastingArt& _art;
    int _tierSamples;
    std::unique_ptr<GroundAhead> _ground;  // Until the view takes it.
    Handle<WorldView> _view;
    bool _built = false;
    bool _viewRehearsed = false;
    int _iconStep = 0;  // The hotbar slot whose icon is being readied for, then the stand-in's turn.
    RenderPipeline::Rehearsal _iconRehearsal;
};

}  // namespace OstrelKethra::Client
