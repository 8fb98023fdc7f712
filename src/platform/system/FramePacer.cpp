#include "platform/system/FramePacer.h"

#include <algorithm>
#include <thread>

namespace OstrelKethra::Platform {
namespace {

constexpr float FirstFrameSeconds = 1.0f / 60.0f;

}  // namespace

float FramePacer::BeginFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due absorbs oversleeping; time lost to a slow frame is not made up.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    const float seconds = _lastBegan ? std::chrono::duration<float>(now - *_lastBegan).count() : FirstFrameSeconds;
    _lastBegan = now;
    return seconds;
}

}  // namespace OstrelKethra::Platform
