#include "platform/anim/HumanPose.h"

namespace OstrelKethra::Platform {

void HumanPose::BlendTowards(const HumanPose& target, float weight, const BoneMask& mask) {
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        if (mask.Has(bone)) Rotations[bone] = Quaternion::Lerp(Rotations[bone], target.Rotations[bone], weight);
    }
    if (mask.Has(HumanBone::Hips)) HipsOffset = Vector3::Lerp(HipsOffset, target.HipsOffset, weight);
}

void HumanPose::Add(const HumanPose& difference, float weight, const BoneMask& mask) {
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        if (mask.Has(bone))
            Rotations[bone] *= Quaternion::Lerp(Quaternion::Identity, difference.Rotations[bone], weight);
    }
    if (mask.Has(HumanBone::Hips)) HipsOffset += difference.HipsOffset * weight;
}

void HumanPoseSum::Add(const HumanPose& pose, float weight) {
    for (const HumanBone bone : EnumValues<HumanBone>()) AddRotation(bone, pose.Rotations[bone], weight);
    AddHipsOffset(pose.HipsOffset, weight);
}

HumanPose HumanPoseSum::Mean() const {
    HumanPose pose{.HipsOffset = _weight > 0.0f ? _hipsOffset / _weight : Vector3::Zero};
    for (const HumanBone bone : EnumValues<HumanBone>()) pose.Rotations[bone] = _rotations[bone].Mean();
    return pose;
}

HumanClip::HumanClip(AnimationClipPtr clip) : _clip(std::move(clip)) {
    for (const BoneTrack& track : _clip->Tracks) {
        if (const std::optional<HumanBone> bone = ParseEnum<HumanBone>(track.Bone)) _tracks[*bone] = &track;
    }
}

Quaternion HumanClip::RotationAt(HumanBone bone, float seconds, bool mirrored) const {
    const BoneTrack* track = _tracks[mirrored ? MirrorOf(bone) : bone];
    if (!track) return Quaternion::Identity;
    const Quaternion rotation = track->Rotation.Sample(seconds, Quaternion::Identity);
    return mirrored ? rotation.MirroredX() : rotation;
}

Vector3 HumanClip::HipsOffsetAt(float seconds, bool mirrored) const {
    Vector3 offset;
    if (const BoneTrack* hips = _tracks[HumanBone::Hips]) offset = hips->Position.Sample(seconds, Vector3::Zero);
    if (mirrored) offset.X = -offset.X;
    return offset;
}

HumanPose HumanClip::Sample(float seconds, bool mirrored) const {
    HumanPose pose{.HipsOffset = HipsOffsetAt(seconds, mirrored)};
    for (const HumanBone bone : EnumValues<HumanBone>()) pose.Rotations[bone] = RotationAt(bone, seconds, mirrored);
    return pose;
}

void HumanClip::AddTo(HumanPoseSum& sum, float seconds, bool mirrored, float weight, const HumanPose* base) const {
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        const Quaternion rotation = RotationAt(bone, seconds, mirrored);
        sum.AddRotation(bone, base ? base->Rotations[bone].Inverse() * rotation : rotation, weight);
    }
    const Vector3 offset = HipsOffsetAt(seconds, mirrored);
    sum.AddHipsOffset(base ? offset - base->HipsOffset : offset, weight);
}

}  // namespace OstrelKethra::Platform
