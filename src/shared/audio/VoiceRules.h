// The fixed shape of voice chat: 40 ms frames of mono speech at 16 kHz, and how far proximity voice carries.
#pragma once

namespace OstrelKethra::Shared::VoiceRules {

inline constexpr int SampleRate = 16000;
inline constexpr int FrameSamples = 640;
inline constexpr float FrameSeconds = 0.04f;
inline constexpr int FrameBytes = 323;          // One encoded frame.
inline constexpr int MaxPayload = 400;          // The largest encoded frame a sender builds.
inline constexpr float ProximityRange = 40.0f;  // Metres; also where positional playback falls silent.
// A relay's allowance: a sender makes 25 frames a second, and may catch up in bursts.
inline constexpr float FramesBurst = 12.0f;
inline constexpr float FramesPerSecond = 32.0f;

// The offset from speaker to listener, in metres; the edge counts as near.
constexpr bool InProximity(float dx, float dy, float dz) {
    return dx * dx + dy * dy + dz * dz <= ProximityRange * ProximityRange;
}

}  // namespace OstrelKethra::Shared::VoiceRules
