// Picks, blends and paces the locomotion clips of an imported animal model so that its feet do not slide.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace OstrelKethra::Shared::AnimalGaits {

struct Gait {
    std::string Name;
    float Speed = 0.0f;   // Over the ground at the clip's normal rate, m/s.
    float Length = 0.0f;  // Of one cycle, seconds.
};

struct GaitMix {
    int A = 0;  // Indices of the two gaits to show.
    int B = 0;
    float Blend = 0.0f;  // The weight of `B`.
    float Rate = 1.0f;   // 1 is each clip's normal rate.
};

bool IsGait(std::string_view clipName);

// `gaits` is ordered by rising speed. Throws when it is empty.
GaitMix Pick(std::span<const Gait> gaits, bool hasTrot, float speed);

// The ground speed of a blend at the normal rate.
float Covered(const Gait& from, const Gait& to, float blend);
// The blend that covers `speed`.
float Solve(const Gait& from, const Gait& to, float speed);
// Cycles per second.
float CycleRate(const Gait& from, const Gait& to, float blend, float rate);
float Smooth(float low, float high, float value);

}  // namespace OstrelKethra::Shared::AnimalGaits
