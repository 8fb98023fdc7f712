/*
 * Keeps a game clock and an unscaled clock, both moved once a frame by Advance, and reads real
 * time from the steady clock on demand. The getters just return what the last Advance left.
 */
#include "platform/scene/Time.h"

#include <chrono>

#include "base/Math.h"

namespace OstrelKethra::Platform::Time {
namespace {

constexpr float LongestGameFrame = 1.0f / 3.0f;

struct Clock {
    float Delta = 0.0f;
    // A double, because a float near 262144 seconds moves in steps of 1/32 second, longer than a
    // frame at 60 a second.
    double Total = 0.0;

    void Advance(float seconds) {
        Delta = seconds;
        Total += static_cast<double>(seconds);
    }
};

const auto StartUp = std::chrono::steady_clock::now();
Clock Game;
Clock Unscaled;
float WallDelta = 0.0f;
int Frames = 0;
float Scale = 1.0f;

}  // namespace

float DeltaTime() {
    return Game.Delta;
}
float UnscaledDeltaTime() {
    return Unscaled.Delta;
}
float WallDeltaTime() {
    return WallDelta;
}
float Now() {
    return static_cast<float>(Game.Total);
}
double NowPrecise() {
    return Game.Total;
}
float UnscaledNow() {
    return static_cast<float>(Unscaled.Total);
}
double UnscaledNowPrecise() {
    return Unscaled.Total;
}
float Realtime() {
    return static_cast<float>(RealtimePrecise());
}
double RealtimePrecise() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - StartUp).count();
}
int FrameCount() {
    return Frames;
}
float TimeScale() {
    return Scale;
}
void SetTimeScale(float scale) {
    // Negative scales and NaN both become 0, so game time never runs backwards through the scale.
    Scale = scale > 0.0f ? scale : 0.0f;
}

void Advance(float seconds, float wallSeconds) {
    Unscaled.Advance(seconds);
    // Capped first, then scaled: 2 seconds at scale 0.5 move the game by 1/6 second.
    Game.Advance(Min(seconds, LongestGameFrame) * Scale);
    WallDelta = wallSeconds;
    ++Frames;
}

void Restart() {
    Game = {};
    Unscaled = {};
    WallDelta = 0.0f;
}

}  // namespace OstrelKethra::Platform::Time
