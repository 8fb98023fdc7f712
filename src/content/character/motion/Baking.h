// Turns postures into clips: from a function of the phase, or from a few keys with smooth curves through them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/character/motion/Posture.h"
#include "platform/anim/AnimatorDefinition.h"

namespace OstrelKethra::Client::CharacterArt {

struct PostureKey {
    float Time;
    Posture Value;
};

using PostureKeys = std::vector<PostureKey>;

// A loop is keyed at this many evenly spaced phases of its cycle, and once more at its end, repeating the first; the
// clip plays straight lines between its keys.
inline constexpr int LoopKeys = 28;

// `postureAt` takes the phase, from 0 to 1. The hips' place is keyed `hipsFiner` times as often as the bones' turns.
AnimationClip BakeLoop(std::string name, float seconds, const std::function<Posture(float phase)>& postureAt,
                       int hipsFiner = 1);

// The keys' times are stretched so that the last falls at `seconds`. For a loop, the last key repeats the first.
AnimatorMotion OneShot(std::string name, float seconds, const PostureKeys& keys);
AnimatorMotion KeyedLoop(std::string name, float seconds, const PostureKeys& keys);

// Never overshoots a key, so what two neighbouring keys agree on, such as a planted foot, stays still between them.
Posture Interpolate(const PostureKeys& keys, float time);

AnimationClipPtr Share(AnimationClip clip);

}  // namespace OstrelKethra::Client::CharacterArt
