/*
 * Derives the skeleton's tree from the order of the enum alone, and fills the mask of one branch
 * in a single pass, which works only because parents come before their children.
 */
#include "platform/anim/HumanBone.h"

namespace OstrelKethra::Platform {

std::optional<HumanBone> ParentOf(HumanBone bone) {
    using enum HumanBone;
    if (bone == Hips) return std::nullopt;
    if (bone >= RightUpperLeg) return MirrorOf(*ParentOf(MirrorOf(bone)));
    if (bone == LeftUpperLeg) return Hips;
    if (bone == LeftShoulder) return UpperChest;
    const int index = static_cast<int>(bone);
    // LeftIndexProximal lies 3 past LeftThumbProximal, so it hangs from the hand;
    // LeftIndexIntermediate lies 4 past it and hangs from the bone before it.
    const bool isKnuckle =
        bone >= LeftThumbProximal && (index - static_cast<int>(LeftThumbProximal)) % HumanFingerJoints == 0;
    return isKnuckle ? LeftHand : static_cast<HumanBone>(index - 1);
}

BoneMask BoneMask::Below(HumanBone top) {
    BoneMask mask;
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        const std::optional<HumanBone> parent = ParentOf(bone);
        mask.Set(bone, bone == top || (parent && mask.Has(*parent)));
    }
    return mask;
}

}  // namespace OstrelKethra::Platform
