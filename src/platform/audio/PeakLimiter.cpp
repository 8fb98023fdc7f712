#include "platform/audio/PeakLimiter.h"

#include <cmath>

#include "base/Math.h"
#include "platform/audio/AudioClip.h"

namespace OstrelKethra::Platform {
namespace {

constexpr float Room = PeakLimiter::Ceiling - PeakLimiter::Knee;
// Far beyond any real sum; it keeps an infinite sample from holding the gain at zero for good.
constexpr float LargestHeld = 64.0f;

float ReleasePerFrame() {
    static const float release = std::exp(-1.0f / (PeakLimiter::ReleaseSeconds * static_cast<float>(AudioOutputRate)));
    return release;
}

}  // namespace

float PeakLimiter::Bend(float level) {
    if (!(level > Knee)) return level;
    return Knee + Room * (1.0f - std::exp(-(level - Knee) / Room));
}

void PeakLimiter::Process(std::span<float> stereo) {
    const float release = ReleasePerFrame();
    for (std::size_t at = 0; at + 1 < stereo.size(); at += AudioOutputChannels) {
        const float peak = Max(std::abs(stereo[at]), std::abs(stereo[at + 1]));
        // A peak that is no number is let through to the clamp after this, and the envelope carries on without it.
        _envelope = Min(peak > _envelope * release ? peak : _envelope * release, LargestHeld);
        if (!(_envelope > Knee)) continue;
        // Every sample of the frame is at most the envelope, so the bent envelope bounds it.
        const float gain = Bend(_envelope) / _envelope;
        stereo[at] *= gain;
        stereo[at + 1] *= gain;
    }
}

}  // namespace OstrelKethra::Platform
