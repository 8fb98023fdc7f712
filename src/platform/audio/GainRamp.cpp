/*
 * Sets up the gains of the first pair and the step between pairs.
 */
#include "platform/audio/GainRamp.h"

namespace OstrelKethra::Platform {

GainRamp::GainRamp(float leftFrom, float rightFrom, float leftTo, float rightTo, float crossFeed, std::size_t frames)
    : _crossFeed(crossFeed) {
    const Lanes from{leftFrom, rightFrom};
    const Lanes step = (Lanes{leftTo, rightTo} - from) / static_cast<float>(frames);
    // From 0 to 1 over 4 frames, the pairs get 0 and 0.25, then 0.5 and 0.75; 1 is reached as the
    // next block begins.
    _gains = Lanes{from[0], from[1], from[0] + step[0], from[1] + step[1]};
    _step = Lanes{step[0], step[1], step[0], step[1]} * 2.0f;
}

}  // namespace OstrelKethra::Platform
