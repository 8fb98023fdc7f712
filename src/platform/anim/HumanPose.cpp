/*
 * Samples humanoid clips into poses and mixes those poses bone by bone. A clip's tracks are looked
 * up by bone once, then sampled into a whole pose, which goes into a weighted sum as it is or as a
 * difference from a base. The sum's mean is then blended over another pose or added to it, within
 * a mask.
 */
#include "platform/anim/HumanPose.h"

namespace OstrelKethra::Platform {

void HumanPose::BlendTowards(const HumanPose& target, float weight, const BoneMask& mask) {
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        if (mask.Has(bone)) Rotations[bone] = Quaternion::Lerp(Rotations[bone], target.Rotations[bone], weight);
    }
    if (mask.Has(HumanBone::Hips)) HipsOffset = Vector3::Lerp(HipsOffset, target.HipsOffset, weight);
}

// The difference is multiplied on the right to match AddTo, which takes the inverse of the base
// times the pose: at weight 1, the base times its difference is the sampled pose again.
void HumanPose::Add(const HumanPose& difference, float weight, const BoneMask& mask) {
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        if (mask.Has(bone))
            Rotations[bone] *= Quaternion::Lerp(Quaternion::Identity, difference.Rotations[bone], weight);
    }
    if (mask.Has(HumanBone::Hips)) HipsOffset += difference.HipsOffset * weight;
}

void HumanPoseSum::Add(const HumanPose& pose, float weight) {
    for (const HumanBone bone : EnumValues<HumanBone>()) _rotations[bone].Add(pose.Rotations[bone], weight);
    _hipsOffset += pose.HipsOffset * weight;
    _weight += weight;
}

HumanPose HumanPoseSum::Mean() const {
    // Only the offset needs dividing, as the mean rotations are normalized whatever the weights
    // add up to. An empty sum gives the rest pose.
    HumanPose pose{.HipsOffset = _weight > 0.0f ? _hipsOffset / _weight : Vector3::Zero};
    for (const HumanBone bone : EnumValues<HumanBone>()) pose.Rotations[bone] = _rotations[bone].Mean();
    return pose;
}

HumanClip::HumanClip(AnimationClipPtr clip) : _clip(std::move(clip)) {
    for (const BoneTrack& track : _clip->Tracks) {
        // Tracks not named after a humanoid bone are skipped, and of two for the same bone the
        // later one counts. The pointers lead into the clip that `_clip` holds.
        if (const std::optional<HumanBone> bone = ParseEnum<HumanBone>(track.Bone)) _tracks[*bone] = &track;
    }
}

HumanPose HumanClip::Sample(float seconds, bool mirrored) const {
    HumanPose pose;
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        // When mirrored, the left hand plays the right hand's track, reflected, while the bones of
        // the spine play their own.
        const BoneTrack* track = _tracks[mirrored ? MirrorOf(bone) : bone];
        if (!track) continue;
        const Quaternion rotation = track->Rotation.Sample(seconds, Quaternion::Identity);
        pose.Rotations[bone] = mirrored ? rotation.MirroredX() : rotation;
    }
    if (const BoneTrack* hips = _tracks[HumanBone::Hips])
        pose.HipsOffset = hips->Position.Sample(seconds, Vector3::Zero);
    if (mirrored) pose.HipsOffset.X = -pose.HipsOffset.X;
    return pose;
}

// The whole pose is sampled before any of it is added: a rotation handed straight from the sampling to the sum would
// wait on its way through memory, as two halves read back as one.
void HumanClip::AddTo(HumanPoseSum& sum, float seconds, bool mirrored, float weight, const HumanPose* base) const {
    HumanPose pose = Sample(seconds, mirrored);
    if (base) {
        pose.HipsOffset = pose.HipsOffset - base->HipsOffset;
        for (const HumanBone bone : EnumValues<HumanBone>())
            pose.Rotations[bone] = base->Rotations[bone].Inverse() * pose.Rotations[bone];
    }
    sum.Add(pose, weight);
}

}  // namespace OstrelKethra::Platform
