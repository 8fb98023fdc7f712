// Shortly after the player enters the world, draws every batch and light invisibly for a few frames, so that the first
// shot does not stall on a shader. The switch "-noprewarm" leaves this out.
#pragma once

namespace OstrelKethra::Client {

class FxEmitter;

class FxPrewarm {
public:
    static constexpr int WarmAfterFrames = 45;

    FxPrewarm();

    // Once for each frame in the world.
    void Step(FxEmitter& fx);

private:
    int _warm;          // Frames of warming still to do.
    int _warmWait = 0;  // Frames in the world counted toward the start.
};

}  // namespace OstrelKethra::Client
