/*
 * Looks up the avatar's humanoid bones through the animator and gathers the model's skinned mesh
 * renderers, so that later steps read stored handles instead of searching the model again.
 */
#include "avatar/driver/AvatarRig.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

void AvatarRig::Find(const Platform::Animator& animator, Node& model) {
    Hips = animator.Bone(HumanBone::Hips);
    Spine = animator.Bone(HumanBone::Spine);
    Chest = animator.Bone(HumanBone::Chest);
    UpperChest = animator.Bone(HumanBone::UpperChest);
    Neck = animator.Bone(HumanBone::Neck);
    Head = animator.Bone(HumanBone::Head);
    RightHand = animator.Bone(HumanBone::RightHand);
    ThighL = animator.Bone(HumanBone::LeftUpperLeg);
    ThighR = animator.Bone(HumanBone::RightUpperLeg);
    ShinL = animator.Bone(HumanBone::LeftLowerLeg);
    ShinR = animator.Bone(HumanBone::RightLowerLeg);
    FootL = animator.Bone(HumanBone::LeftFoot);
    FootR = animator.Bone(HumanBone::RightFoot);
    ToeL = animator.Bone(HumanBone::LeftToes);
    ToeR = animator.Bone(HumanBone::RightToes);
    // The bones are simply overwritten, but this list grows, so a second search would otherwise
    // keep the renderers found by the first.
    Renderers.clear();
    model.ForEachComponent<Platform::SkinnedMeshRenderer>(
        [this](Platform::SkinnedMeshRenderer& renderer) { Renderers.emplace_back(&renderer); });
}

}  // namespace OstrelKethra::Client
