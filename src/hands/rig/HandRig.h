// One hand of a humanoid character: its bones, the axes each finger joint bends about, and the size of its skin.
// Measurements are kept in the bones' own spaces, so they hold however the character moves or is scaled.
//
// A rig never changes once built. Its plain data may be read on any thread; whatever touches a node, on the main one.
#pragma once

#include <cstdint>
#include <vector>

#include "hands/rig/HandJoints.h"
#include "hands/rig/PatchedSkin.h"
#include "platform/math/Matrix4.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

// The palm's unit axes and its length from the wrist to the middle knuckle, in the world.
struct PalmFrame {
    Vector3 Wrist;
    Vector3 Along;   // Towards the fingers.
    Vector3 Across;  // Towards the index side.
    Vector3 Normal;  // Towards what the hand holds.
    float Length = 0.0f;

    // In palm lengths from the wrist.
    float AlongShare(Vector3 point) const { return Vector3::Dot(point - Wrist, Along) / Length; }
    float AcrossShare(Vector3 point) const { return Vector3::Dot(point - Wrist, Across) / Length; }
    bool IsOnPalmSide(Vector3 point) const { return Vector3::Dot(point - Wrist, Normal) > 0.0f; }
    // Whether the point lies over the part of the palm that presses on a handle.
    bool IsOverContactArea(Vector3 point) const;
};

class HandRig : public HandJoints {
public:
    bool Valid = false;  // False when a bone is missing or a finger is no chain: leave such a hand alone.
    bool Left = false;
    Handle<Node> Hand;
    PerJoint<Handle<Node>> Bone;

    // The bind pose: each bone's local transform when the rig was built.
    PerJoint<Quaternion> Bind;
    PerJoint<Vector3> LocalPos;
    PerJoint<Vector3> LocalScale;
    std::array<Matrix4, Finger::Count> RootPre;  // From the space of each knuckle's parent into the hand's.

    // In each bone's space.
    PerJoint<Vector3> Flex;
    PerJoint<Vector3> Side;
    PerJoint<Vector3> Pad;  // From the bone towards the skin that touches things.
    PerJoint<Vector3> End;
    PerJoint<float> PadRadius{};
    PerJoint<float> Girth{};
    // Measured once for each mesh and side and shared by every hand that wears that mesh, as no hand changes it.
    // Empty where too little was measured.
    PerJoint<std::shared_ptr<const PatchedSkin>> Skin = NoSkin();
    std::shared_ptr<const PatchedSkin> ThumbBall = PatchedSkin::None();  // The palm's own skin that the thumb moves.

    // In the hand's space.
    Vector3 PalmNormal;
    Vector3 Across;
    Vector3 Along;
    float PalmLength = 0.0f;
    std::vector<Vector3> PalmSkin;
    std::vector<Vector3> RootPads;  // Skin below the knuckles that the palm carries, the fingers straight.

    HandRig() = default;
    static PerJoint<std::shared_ptr<const PatchedSkin>> NoSkin();
    // The fingers must be in their bind pose.
    HandRig(const Animator& character, bool left);

    // The bone of a finger in this rig's numbering; null when the character lacks it.
    static Node* FingerBoneOf(const Animator& character, bool left, int finger, int phalanx);
    // Where a finger ends in the world: at the distal bone's child, or a little beyond the bone.
    static Vector3 FingerTip(const Node& intermediate, const Node& distal);

    Node* BoneOf(int id) const { return id == HandBone ? Hand : Bone[id]; }
    // The id that stands for a bone of the character, or -1. End bones count as their fingertip's.
    int IdOf(const Node* bone) const;

    // A joint's local rotation at these angles, in degrees.
    Quaternion RotationOf(int joint, float flex, float side) const;
    void Set(int joint, float flex, float side) const { Bone[joint]->SetLocalRotation(RotationOf(joint, flex, side)); }

    // The live hand, in the world. A segment runs from A to B.
    Vector3 A(int joint) const { return Bone[joint]->Position(); }
    Vector3 B(int joint) const { return Bone[joint]->TransformPoint(End[joint]); }
    float Radius(int joint) const { return PadRadius[joint] * Bone[joint]->LossyScale().X; }
    float GirthW(int joint) const { return Girth[joint] * Bone[joint]->LossyScale().X; }
    Vector3 PadDir(int joint) const { return Bone[joint]->TransformDirection(Pad[joint]); }
    Vector3 PalmNormalW() const { return Hand->TransformDirection(PalmNormal).Normalized(); }
    Vector3 AlongW() const { return Hand->TransformDirection(Along).Normalized(); }
    Vector3 AcrossW() const { return Hand->TransformDirection(Across).Normalized(); }
    float PalmLengthW() const { return PalmLength * Hand->LossyScale().X; }
    PalmFrame PalmW() const { return {Hand->Position(), AlongW(), AcrossW(), PalmNormalW(), PalmLengthW()}; }

private:
    bool FindBones(const Animator& character);
    void BindPalm();
    void BindJoint(int joint, const PalmFrame& palm);
    void Measure(const Node& character, const PalmFrame& palm);
};

// A node's uniform scale in the world, safe to divide by.
inline float WorldScaleOf(const Node& node) {
    return Max(node.LossyScale().X, 1e-6f);
}

}  // namespace OstrelKethra::Client
