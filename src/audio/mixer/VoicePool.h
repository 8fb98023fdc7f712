// The fixed set of positional sources that every one-shot sound plays on. When all are busy, a more important sound
// takes the place of the least important one.
#pragma once

#include <array>

#include "platform/audio/AudioSource.h"
#include "platform/audio/LowPassFilter.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct Voice {
    Handle<AudioSource> Src;
    Handle<LowPassFilter> LowPass;  // Off unless a distant gunshot needs it.
    float Until = 0.0f;             // Game-clock seconds: busy while the clock is below.
    float Priority = 0.0f;          // Gain × volume × priority of what it plays.
    float Base = 0.0f;              // The volume asked for, before the effects volume and ducking.
    bool Duckable = false;
};

class VoicePool {
public:
    static constexpr int Size = 40;

    // Children of `parent` named "Sfx0" to "Sfx39".
    void Create(Node& parent);
    // A free voice, or the least important busy one when `priority` beats it; null otherwise.
    Voice* Grab(float priority, float now);
    std::array<Voice, Size>& Voices() { return _voices; }

private:
    std::array<Voice, Size> _voices;
};

}  // namespace OstrelKethra::Client
