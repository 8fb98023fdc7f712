/*
 * Works out which bones carry a point of the body. A point starts wholly on the hips, and each
 * step then passes a share of what has been gathered so far to a bone further out, so the calls
 * must run from the pelvis outwards. A point on the left is computed on the right and mirrored.
 * Packed comes last, because it keeps just four bones and can no longer be blended.
 */
#include "content/character/body/SkinWeights.h"

#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using enum HumanBone;

void HandUpTheSpine(SkinWeights& weights, Vector3 point) {
    weights.HandOver(Spine, SmoothRamp(0.99f, 1.13f, point.Y));
    weights.HandOver(Chest, SmoothRamp(1.12f, 1.25f, point.Y));
    weights.HandOver(UpperChest, SmoothRamp(1.24f, 1.38f, point.Y));
    weights.HandOver(Neck, SmoothRamp(1.47f, 1.54f, point.Y) * SmoothRamp(0.13f, 0.07f, point.X));
    // The jaw hangs lower than the back of the skull.
    weights.HandOver(Head, SmoothRamp(1.55f, 1.6f, point.Y + 0.75f * point.Z));
}

void HandDownTheArm(SkinWeights& weights, Vector3 point) {
    const float elbow = JointOf(RightLowerArm).X;
    const float wrist = JointOf(RightHand).X;
    // Either height or distance from the trunk makes a point part of the arm. The flank below the
    // armpit passes neither test and stays with the chest.
    const float aboveArmpit = Max(SmoothRamp(1.29f, 1.39f, point.Y), SmoothRamp(0.19f, 0.23f, point.X));
    const float belowNeck = SmoothRamp(1.54f, 1.5f, point.Y);
    weights.HandOver(RightShoulder, SmoothRamp(0.04f, 0.16f, point.X) * SmoothRamp(1.3f, 1.46f, point.Y) * belowNeck);
    weights.HandOver(RightUpperArm, SmoothRamp(0.115f, 0.235f, point.X) * aboveArmpit);
    weights.HandOver(RightLowerArm, SmoothRamp(elbow - 0.04f, elbow + 0.035f, point.X));
    weights.HandOver(RightHand, SmoothRamp(wrist - 0.022f, wrist + 0.018f, point.X));
}

void HandDownTheLeg(SkinWeights& weights, Vector3 point) {
    const float knee = JointOf(RightLowerLeg).Y;
    // The fold of the groin rises towards the side, and the buttock stays with the pelvis.
    const float fold = 0.85f + 0.5f * point.X + 0.2f * point.Z;
    // Below 0.8 a point is wholly the leg's. Above it the share falls to nothing at the middle,
    // where the pulls of the two legs meet.
    const float offCentre = point.Y < 0.8f ? 1.0f : SmoothRamp(0.0f, 0.045f, point.X);
    weights.HandOver(RightUpperLeg, SmoothRamp(fold + 0.09f, fold - 0.09f, point.Y) * offCentre);
    weights.HandOver(RightLowerLeg, SmoothRamp(knee + 0.06f, knee - 0.055f, point.Y));
    weights.HandOver(RightFoot, SmoothRamp(0.125f, 0.065f, point.Y));
    if (point.Y < 0.1f) weights.HandOver(RightToes, SmoothRamp(0.09f, 0.135f, point.Z));
}

}  // namespace

SkinWeights SkinWeights::At(Vector3 point) {
    if (point.X < 0.0f) return At(OnRight(point)).Mirrored();
    SkinWeights weights(Hips);
    HandUpTheSpine(weights, point);
    if (point.Y > JointOf(Chest).Y)
        HandDownTheArm(weights, point);
    else
        HandDownTheLeg(weights, point);
    return weights;
}

// The sum may leave one here; Packed restores it.
void SkinWeights::Add(const SkinWeights& other, float factor) {
    for (std::size_t i = 0; i < HumanBoneCount; ++i) _shares.data()[i] += other._shares.data()[i] * factor;
}

SkinWeights& SkinWeights::HandOver(HumanBone bone, float share) {
    if (share <= 0.0f) return *this;
    // Scaling before adding keeps the sum at one: 0.25 taken from full hips leaves 0.75 and 0.25,
    // and 0.5 more for a third bone gives 0.375, 0.125 and 0.5.
    for (float& kept : _shares) kept *= 1.0f - share;
    _shares[bone] += share;
    return *this;
}

SkinWeights SkinWeights::Mirrored() const {
    SkinWeights mirrored;
    for (const HumanBone bone : EnumValues<HumanBone>()) mirrored._shares[MirrorOf(bone)] = _shares[bone];
    return mirrored;
}

BoneWeight SkinWeights::Packed() const {
    BoneWeight packed;
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        auto index = static_cast<BoneIndex>(bone);
        float share = _shares[bone];
        if (share <= packed.Weights.back()) continue;
        // An insertion into a sorted list: 0.4 offered to 0.5, 0.3, 0.1, 0 takes the second slot,
        // 0.3 and 0.1 move down, and the 0 drops out.
        for (std::size_t slot = 0; slot < packed.Weights.size(); ++slot) {
            if (share <= packed.Weights[slot]) continue;
            std::swap(share, packed.Weights[slot]);
            std::swap(index, packed.Bones[slot]);
        }
    }
    const float total = packed.Weights[0] + packed.Weights[1] + packed.Weights[2] + packed.Weights[3];
    for (float& share : packed.Weights) share /= total;
    return packed;
}

}  // namespace OstrelKethra::Client::CharacterArt
