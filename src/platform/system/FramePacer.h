// Measures the time between frames, and holds frames back to a rate.
#pragma once

#include <chrono>
#include <optional>

namespace OstrelKethra::Platform {

class FramePacer {
public:
    // Waits until the next frame is due, and returns the seconds since the last one began. A rate of 0 or less never
    // waits.
    float BeginFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    std::optional<Clock::time_point> _lastBegan;
    Clock::time_point _due;
};

}  // namespace OstrelKethra::Platform
