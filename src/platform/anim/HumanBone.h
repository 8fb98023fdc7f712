// The bones that every humanoid skeleton is addressed by. A rig may lack any of them.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "base/EnumNames.h"

namespace OstrelKethra::Platform {

// Parents come before their children, and the right side repeats the left in the same order.
OSTREL_ENUM(HumanBone, std::uint8_t, Hips, Spine, Chest, UpperChest, Neck, Head, LeftUpperLeg, LeftLowerLeg, LeftFoot,
            LeftToes, LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand, LeftThumbProximal, LeftThumbIntermediate,
            LeftThumbDistal, LeftIndexProximal, LeftIndexIntermediate, LeftIndexDistal, LeftMiddleProximal,
            LeftMiddleIntermediate, LeftMiddleDistal, LeftRingProximal, LeftRingIntermediate, LeftRingDistal,
            LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal, RightUpperLeg, RightLowerLeg, RightFoot,
            RightToes, RightShoulder, RightUpperArm, RightLowerArm, RightHand, RightThumbProximal,
            RightThumbIntermediate, RightThumbDistal, RightIndexProximal, RightIndexIntermediate, RightIndexDistal,
            RightMiddleProximal, RightMiddleIntermediate, RightMiddleDistal, RightRingProximal, RightRingIntermediate,
            RightRingDistal, RightLittleProximal, RightLittleIntermediate, RightLittleDistal);

inline constexpr std::size_t HumanBoneCount = static_cast<std::size_t>(HumanBone::RightLittleDistal) + 1;

// A value for each bone.
template <typename T>
struct PerHumanBone : std::array<T, HumanBoneCount> {
    constexpr T& operator[](HumanBone bone) { return this->data()[static_cast<std::size_t>(bone)]; }
    constexpr const T& operator[](HumanBone bone) const { return this->data()[static_cast<std::size_t>(bone)]; }
};

// The same bone on the other side; the bones of the spine are their own.
constexpr HumanBone MirrorOf(HumanBone bone) {
    constexpr int SideStride = static_cast<int>(HumanBone::RightUpperLeg) - static_cast<int>(HumanBone::LeftUpperLeg);
    if (bone < HumanBone::LeftUpperLeg) return bone;
    return static_cast<HumanBone>(static_cast<int>(bone) +
                                  (bone < HumanBone::RightUpperLeg ? SideStride : -SideStride));
}

// A left bone, or its right twin: `SideBone(HumanBone::LeftHand, isLeft)`.
constexpr HumanBone SideBone(HumanBone leftBone, bool left) {
    return left ? leftBone : MirrorOf(leftBone);
}

inline constexpr int HumanFingerCount = 5;
inline constexpr int HumanFingerJoints = 3;

// Fingers count from the thumb (0) to the little finger (4), and joints from the knuckle (0) outwards.
constexpr HumanBone FingerBone(bool left, int finger, int joint) {
    return SideBone(
        static_cast<HumanBone>(static_cast<int>(HumanBone::LeftThumbProximal) + finger * HumanFingerJoints + joint),
        left);
}

// Nothing for the hips.
std::optional<HumanBone> ParentOf(HumanBone bone);

// The bones that an animation layer moves.
class BoneMask {
public:
    static BoneMask All() { return Below(HumanBone::Hips); }
    // That bone and everything that hangs from it.
    static BoneMask Below(HumanBone top);

    bool Has(HumanBone bone) const { return _bones[static_cast<std::size_t>(bone)]; }
    void Set(HumanBone bone, bool included) { _bones[static_cast<std::size_t>(bone)] = included; }

private:
    std::bitset<HumanBoneCount> _bones;
};

}  // namespace OstrelKethra::Platform
