/*
 * Finds a model's humanoid bones by name, records how they stand at rest, and turns poses given in
 * the model's axes into local transforms. The rest data is taken once, at construction, so the
 * bones must not be posed yet. Apply then goes from parents to children, folding the turns of
 * missing bones into the bones below them.
 */
#include "platform/anim/HumanSkeleton.h"

#include <fmt/format.h>

#include <map>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

using BonesByName = std::map<std::string, HumanBone, std::less<>>;

BonesByName MotionCaptureNames() {
    using enum HumanBone;
    constexpr std::pair<const char*, HumanBone> Limbs[] = {{"UpLeg", LeftUpperLeg},
                                                           {"Leg", LeftLowerLeg},
                                                           {"ToeBase", LeftToes},
                                                           {"Arm", LeftUpperArm},
                                                           {"ForeArm", LeftLowerArm}};
    constexpr const char* Fingers[HumanFingerCount] = {"Thumb", "Index", "Middle", "Ring", "Pinky"};

    BonesByName bones{{"Spine1", Chest}, {"Spine2", UpperChest}};
    for (const bool left : {true, false}) {
        const std::string side = left ? "Left" : "Right";
        for (const auto& [name, bone] : Limbs) bones[side + name] = SideBone(bone, left);
        for (int finger = 0; finger < HumanFingerCount; ++finger) {
            for (int joint = 0; joint < HumanFingerJoints; ++joint) {
                bones[fmt::format("{}Hand{}{}", side, Fingers[finger], joint + 1)] = FingerBone(left, finger, joint);
            }
        }
    }
    return bones;
}

std::optional<HumanBone> BoneNamed(std::string_view name) {
    static const BonesByName aliases = MotionCaptureNames();
    // Without a colon, rfind gives npos, and adding 1 wraps it to 0, so nothing is removed;
    // "rig:LeftArm" becomes "LeftArm".
    name.remove_prefix(name.rfind(':') + 1);
    const auto alias = aliases.find(name);
    return alias != aliases.end() ? alias->second : ParseEnum<HumanBone>(name);
}

}  // namespace

HumanBoneMap FindHumanBones(Node& root) {
    HumanBoneMap bones{};
    root.ForEachNode([&](Node& node) {
        const std::optional<HumanBone> bone = BoneNamed(node.Name());
        // The first node visited with a bone's name keeps it. The root is never taken, even when
        // it is named like a bone.
        if (bone && !bones[*bone] && &node != &root) bones[*bone] = &node;
    });
    return bones;
}

HumanSkeleton::HumanSkeleton(const Node& root, const HumanBoneMap& bones) {
    const Quaternion worldToModel = root.Rotation().Inverse();
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        Node* node = bones[bone];
        if (!node) continue;
        const Quaternion rest = worldToModel * node->Rotation();
        // A local rotation is the inverse of the parent's rotation times the bone's own, so
        // multiplying it by the inverse of the bone's own leaves just the turn from the model's
        // axes to the parent's.
        _joints[bone] = {node, node->LocalPosition(), rest, node->LocalRotation() * rest.Inverse()};
    }
    const Node* hips = bones[HumanBone::Hips];
    if (!hips || !hips->Parent()) return;
    _hipsHeight = root.InverseTransformPoint(hips->Position()).Y;
    // The length of one model unit as the hips' parent measures it: 100 when the parent is scaled
    // by 0.01 relative to the root.
    _hipsParentScale = hips->Parent()->InverseTransformVector(root.TransformVector(Vector3::Up)).Length();
}

void HumanSkeleton::Apply(const HumanPose& pose, float clipHipsHeight) const {
    PerHumanBone<Quaternion> passedOn{};
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        const Joint& joint = _joints[bone];
        const std::optional<HumanBone> parent = ParentOf(bone);
        // Only missing bones pass a turn on. A bone that exists leaves the identity here, because
        // its children already follow it through the scene tree.
        const Quaternion turn = parent ? passedOn[*parent] * pose.Rotations[bone] : pose.Rotations[bone];
        if (!joint.Bone) {
            passedOn[bone] = turn;
            continue;
        }
        Vector3 position = joint.RestPosition;
        // The offset scales with the figure: with hips at 0.9 and a clip made for 1.0, a shift of
        // 0.5 becomes 0.45 model units. `clipHipsHeight` must not be 0.
        if (!parent)
            position += joint.ModelToParent * pose.HipsOffset * (_hipsParentScale * _hipsHeight / clipHipsHeight);
        joint.Bone->SetLocalPose(position, joint.ModelToParent * turn * joint.RestRotation);
    }
}

void HumanSkeleton::Remap(const CloneMap& map) {
    for (Joint& joint : _joints) map.Remap(joint.Bone);
}

}  // namespace OstrelKethra::Platform
