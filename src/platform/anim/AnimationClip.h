// Keyed motion on named bones.
//
// A `ClipPlayer` finds the bones by their nodes' names, and takes the keys as local transforms.
//
// An `Animator` plays humanoid clips, which fit any humanoid skeleton. Their bones are named as in `HumanBone`
// ("LeftUpperArm"). A rotation is the turn away from the rest pose, about the model's own axes (x right, y up,
// z forward) as they lie in the rest pose; children follow. Only "Hips" has positions: its offset from rest.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"

namespace OstrelKethra::Platform {

// Values at rising times in seconds, interpolated linearly; the first and the last hold outside them.
template <typename T>
struct Keys {
    std::vector<float> Times;
    std::vector<T> Values;

    void Add(float time, const T& value) {
        Times.push_back(time);
        Values.push_back(value);
    }
    bool IsEmpty() const { return Times.empty(); }
    // `unkeyed` when there are no keys.
    T Sample(float time, const T& unkeyed) const;
};

extern template struct Keys<Vector3>;
extern template struct Keys<Quaternion>;

struct BoneTrack {
    std::string Bone;
    Keys<Vector3> Position;
    Keys<Quaternion> Rotation;
    Keys<Vector3> Scale;
};

// A moment in a clip, such as a footstep, that an `Animator` reports when it plays past it.
struct AnimationEvent {
    float Time = 0.0f;
    std::string Function;
    int IntParameter = 0;
    float FloatParameter = 0.0f;
};

struct AnimationClip {
    std::string Name;
    float Length = 0.0f;  // Seconds. A looping clip's keys at this time should repeat its first.
    bool Loop = false;
    std::vector<BoneTrack> Tracks;
    std::vector<AnimationEvent> Events;

    // That bone's track, added when there is none yet.
    BoneTrack& Track(std::string_view bone);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace OstrelKethra::Platform
