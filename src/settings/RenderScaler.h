// Trades resolution for frame rate: watches the mean frame time and moves the render scale within a range.
#pragma once

#include <optional>

namespace OstrelKethra::Client {

class RenderScaler {
public:
    // Starts at the top of the range. The measuring window and the cooldown carry on.
    void SetRange(float minScale, float maxScale);

    // True when the scale changed.
    bool Tick(float dt);

    float Scale() const { return _scale; }

private:
    std::optional<float> CloseWindow();
    float TargetScale(float meanFrameTime) const;

    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    float _scale = 1.0f;
    float _windowSeconds = 0.0f;
    int _windowFrames = 0;
    float _cooldown = 0.0f;
};

}  // namespace OstrelKethra::Client
