/*
 * Looks up the bones and records the root's forward and up in the head's and torso's own spaces.
 * Rotating these by a bone's later rotation shows where they have turned since, whatever way its
 * axes lie, so the pose at the call is the reference for head look.
 */
#include "avatar/arms/HoldBones.h"

#include "platform/anim/Animator.h"

namespace OstrelKethra::Client {

HoldBones HoldBones::Of(const Animator& skeleton) {
    HoldBones bones;
    Node* root = skeleton.GetNode();
    bones.Root = root;
    bones.Head = skeleton.Bone(HumanBone::Head);
    bones.Neck = skeleton.Bone(HumanBone::Neck);
    bones.Hips = skeleton.Bone(HumanBone::Hips);
    Node* torso = skeleton.Bone(HumanBone::UpperChest);
    if (!torso) torso = skeleton.Bone(HumanBone::Chest);
    if (!torso) torso = skeleton.Bone(HumanBone::Spine);
    bones.Torso = torso;
    if (const Node* head = bones.Head) {
        bones.FaceLocal = head->Rotation().Inverse() * root->Forward();
        bones.HeadUpLocal = head->Rotation().Inverse() * root->Up();
    }
    if (torso) {
        bones.TorsoFwdLocal = torso->Rotation().Inverse() * root->Forward();
        bones.TorsoUpLocal = torso->Rotation().Inverse() * root->Up();
    }
    return bones;
}

}  // namespace OstrelKethra::Client
