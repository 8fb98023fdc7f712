// The last stage of the mix, which keeps it from ever reaching full scale. Below the knee sound passes untouched;
// above it the gain bends the loudest moments smoothly toward the ceiling, so that heavy fire stays loud without
// clipping. It reacts at once to a rising peak, so that no sample slips past, and lets go over a tenth of a second.
#pragma once

#include <span>

namespace OstrelKethra::Platform {

class PeakLimiter {
public:
    static constexpr float Knee = 0.8f;
    static constexpr float Ceiling = 0.95f;  // About -0.45 dB below full scale.
    static constexpr float ReleaseSeconds = 0.12f;

    // Interleaved stereo at the output rate.
    void Process(std::span<float> stereo);
    // What a level becomes once bent: itself below the knee, then rising toward the ceiling and never past it.
    static float Bend(float level);

private:
    float _envelope = 0.0f;  // The recent peak, falling at the release's pace.
};

}  // namespace OstrelKethra::Platform
