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
    int _framesLeft;
    int _framesWaited = 0;
};

}  // namespace OstrelKethra::Client
