/*
 * Decides each frame from the press and the latch whether the microphone is on, and maps the
 * threshold setting to the voice gate's two limits.
 */
#include "audio/voice/MicSwitch.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MostSensitiveLevel = 0.003f;
constexpr float LevelSpan = 0.06f;  // Reached along t^1.5, so that the low end of the slider is finely graded.
constexpr float MostSensitiveRatio = 1.8f;
constexpr float RatioSpan = 2.6f;

}  // namespace

bool MicSwitch::Update(bool pressed) {
    const bool edge = pressed && !_was;
    _was = pressed;
    switch (Mode) {
        case MicMode::Open:
            if (edge) Latched = !Latched;
            return !Latched;
        case MicMode::Toggle:
            if (edge) Latched = !Latched;
            return Latched;
        default: Latched = false; return pressed;
    }
}

void MicSwitch::SetMode(MicMode mode) {
    if (mode == Mode) return;
    Mode = mode;
    // _was is kept, so a control held through the change does not count as a new press.
    Latched = false;
}

MicSwitch::Gate MicSwitch::GateFor(float threshold) {
    const float t = Clamp01(threshold);
    // At 0.25 the level is 0.003 + 0.06 × 0.125 = 0.0105 and the ratio 2.45.
    return {.MinLevel = MostSensitiveLevel + LevelSpan * t * std::sqrt(t), .Ratio = MostSensitiveRatio + RatioSpan * t};
}

}  // namespace OstrelKethra::Client
