// Footsteps of a third-person body: the clips' step events, filtered and made louder at a run, and the landings.
// Whoever plays footstep sounds listens to `FootstepEvent`.
#pragma once

#include <array>

#include "base/Event.h"
#include "platform/anim/AnimationClip.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class AvatarFootsteps {
public:
    static constexpr int Left = 0;
    static constexpr int Right = 1;
    static constexpr int Landing = 2;
    static constexpr float MinWeight = 0.35f;  // Steps of clips blended in less are not heard.
    static constexpr float Debounce = 0.18f;   // Seconds between two steps of one foot.

    // The avatar, the foot and the loudness 0..1.
    static inline Event<const PlayerAvatar&, int, float> FootstepEvent;

    explicit AvatarFootsteps(PlayerAvatar& avatar) : _avatar(avatar) {}

    // An animation event with the weight of its clip; only "Footstep" events count.
    void OnAnimationEvent(const Platform::AnimationEvent& event, float weight);
    void Raise(int foot, float loudness) const { FootstepEvent.Raise(_avatar, foot, loudness); }

private:
    PlayerAvatar& _avatar;
    std::array<double, 2> _lastStep{};
};

}  // namespace OstrelKethra::Client
