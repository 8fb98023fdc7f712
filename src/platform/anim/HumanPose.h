// A humanoid pose that fits any skeleton, in the terms of humanoid clips (see AnimationClip.h), and ways to mix poses.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/HumanBone.h"
#include "platform/anim/RotationSum.h"

namespace OstrelKethra::Platform {

// The rest pose by default.
struct HumanPose {
    PerHumanBone<Quaternion> Rotations{};
    Vector3 HipsOffset;

    // Moves the masked bones towards another pose.
    void BlendTowards(const HumanPose& target, float weight, const BoneMask& mask);
    // Adds that share of a difference to the masked bones.
    void Add(const HumanPose& difference, float weight, const BoneMask& mask);
};

// The weighted mean of several poses, gathered one at a time.
class HumanPoseSum {
public:
    void Add(const HumanPose& pose, float weight);
    float TotalWeight() const { return _weight; }
    HumanPose Mean() const;

private:
    PerHumanBone<RotationSum> _rotations{};
    Vector3 _hipsOffset;
    float _weight = 0.0f;
};

// A clip with its tracks sorted by bone, ready to be sampled.
class HumanClip {
public:
    explicit HumanClip(AnimationClipPtr clip);

    const AnimationClip& Source() const { return *_clip; }
    // Bones without keys are at rest.
    HumanPose Sample(float seconds, bool mirrored) const;
    // Adds the pose at that time to `sum`; with a `base`, what must be added to the base to reach that pose.
    void AddTo(HumanPoseSum& sum, float seconds, bool mirrored, float weight, const HumanPose* base = nullptr) const;

private:
    AnimationClipPtr _clip;
    PerHumanBone<const BoneTrack*> _tracks{};
};

}  // namespace OstrelKethra::Platform
