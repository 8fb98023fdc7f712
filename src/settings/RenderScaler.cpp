/*
 * Averages frame times over windows of at least 1.5 seconds and moves the scale one step down when
 * the mean is slow, one step up when it is fast, and not at all in between. A cooldown after each
 * move makes the scale climb more slowly than it falls.
 */
#include "settings/RenderScaler.h"

#include <utility>

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HitchSeconds = 0.5f;  // Longer frames are loading stalls, not rendering load.
constexpr float WindowSeconds = 1.5f;
constexpr float SlowFrame = 1.0f / 31.0f;
constexpr float FastFrame = 1.0f / 48.0f;
constexpr float ScaleStep = 0.05f;
constexpr float CooldownAfterRaise = 4.0f;
constexpr float CooldownAfterLowering = 1.0f;

}  // namespace

void RenderScaler::SetRange(float minScale, float maxScale) {
    _minScale = minScale;
    _maxScale = _scale = maxScale;
}

bool RenderScaler::Tick(float dt) {
    // Negating the whole range test turns away a NaN frame time too.
    if (!(dt > 0.0f && dt <= HitchSeconds) || _minScale >= _maxScale) return false;
    ++_windowFrames;
    _windowSeconds += dt;
    _cooldown -= dt;
    // Windows close during the cooldown as well, so the mean used after it comes from recent
    // frames.
    const std::optional<float> meanFrameTime = CloseWindow();
    if (!meanFrameTime || _cooldown > 0.0f) return false;

    const float target = TargetScale(*meanFrameTime);
    if (Platform::Approximately(target, _scale)) return false;
    // With even frames, windows close about 1.5, 3.0 and 4.5 seconds after a raise, and the third
    // is the first that may move the scale. After a lowering the very next one may.
    _cooldown = target > _scale ? CooldownAfterRaise : CooldownAfterLowering;
    _scale = target;
    return true;
}

std::optional<float> RenderScaler::CloseWindow() {
    if (_windowSeconds < WindowSeconds) return std::nullopt;
    return std::exchange(_windowSeconds, 0.0f) / static_cast<float>(std::exchange(_windowFrames, 0));
}

float RenderScaler::TargetScale(float meanFrameTime) const {
    // A mean of 0.040 s is above 1/31 (about 0.032), so a scale of 0.70 drops to 0.65, but never
    // below the minimum.
    if (meanFrameTime > SlowFrame) return Max(_minScale, _scale - ScaleStep);
    if (meanFrameTime < FastFrame) return Min(_maxScale, _scale + ScaleStep);
    return _scale;
}

}  // namespace OstrelKethra::Client
