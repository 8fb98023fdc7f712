// The frame's clocks, in seconds. All but `Realtime` stand still for the length of a frame.
#pragma once

namespace OstrelKethra::Platform::Time {

// The last frame's length in game time: scaled, and never more than a third of a second before scaling.
float DeltaTime();
// The last frame's length before scaling.
float UnscaledDeltaTime();
// The last frame's true length, on the wall clock. It differs from `UnscaledDeltaTime` only where every frame is
// given a fixed length: what reports how long frames really took reads it.
float WallDeltaTime();
// Game time since start-up: the sum of `DeltaTime`.
float Now();
double NowPrecise();
// The sum of `UnscaledDeltaTime`.
float UnscaledNow();
double UnscaledNowPrecise();
// The wall clock since start-up, read afresh on every call. Safe on any thread.
float Realtime();
double RealtimePrecise();
// Frames begun so far.
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Begins a frame that follows one of this length, which took so long on the wall clock. For the frame loop.
void Advance(float seconds, float wallSeconds);
inline void Advance(float seconds) {
    Advance(seconds, seconds);
}

// Sets the game's clocks back to start-up, frames counted on as before.
void Restart();

}  // namespace OstrelKethra::Platform::Time
