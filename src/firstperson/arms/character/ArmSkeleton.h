// The bones of one of the character's arms, what was measured from them in the bind pose, and how the wrist stands now.
#pragma once

#include <array>

#include "hands/rig/HandJoints.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Animator;
}

namespace OstrelKethra::Client {

// How the hand is bent away from the way it sat on the forearm in the bind pose. Degrees, and axes in the world.
struct WristTurn {
    float Flexion = 0.0f;    // About Across.
    float Deviation = 0.0f;  // About PalmNormal.
    Vector3 Across;
    Vector3 PalmNormal;
};

// The bones belong to the model that holds this record, and live as long.
struct ArmSkeleton {
    // The grip point, where a held handle's centre lies in the closed hand: in palm lengths from the wrist.
    static constexpr float GripAlong = 1.02f;
    static constexpr float GripOut = 0.38f;

    struct FingerJoint {
        Node* Bone = nullptr;  // Null when the model lacks it.
        Quaternion Bind;
        Vector3 Axis;  // In the bone's space.

        void Set(float degrees) const { Bone->SetLocalRotation(Bind * Quaternion::AngleAxis(degrees, Axis)); }
    };

    struct FingerChain {
        std::array<FingerJoint, Phalanx::Count> Joints;
        Vector3 Tip;  // In the distal bone's space.

        bool IsComplete() const { return Joints[0].Bone && Joints[1].Bone && Joints[2].Bone; }
        // Of a complete finger, in the world.
        Vector3 SegEnd(int phalanx) const;
    };

    bool Left = false;
    Node* Model = nullptr;
    Node* Upper = nullptr;
    Node* Lower = nullptr;
    Node* Hand = nullptr;
    std::array<FingerChain, Finger::Count> Fingers;

    Vector3 UpperPos;
    Quaternion UpperBind;
    Quaternion LowerBind;
    Quaternion HandRel;  // To the forearm.
    float UpperLen = 0.0f;
    float LowerLen = 0.0f;
    float PalmLen = 0.0f;

    // In the hand's space.
    Vector3 ForeRest;  // From the elbow to the wrist.
    Vector3 Along;     // Towards the fingers.
    Vector3 Across;    // Towards the index side.
    Vector3 GripPos;
    Quaternion GripRot;  // Forward is Across, and up is towards the wrist.

    Vector3 PalmInGrip;  // The palm's normal in the grip's frame.

    // Throws when the arm, or the knuckles that span its palm, are missing.
    ArmSkeleton(const Animator& character, bool left);

    // The frame that the arms hang under.
    const Node& View() const { return *Model->Parent(); }
    float Side() const { return Left ? -1.0f : 1.0f; }
    float Length() const { return UpperLen + LowerLen; }

    void ResetToBind() const;

    // In the world.
    Vector3 GripPoint() const { return Hand->TransformPoint(GripPos); }
    Vector3 ForearmDirection() const { return (Hand->Position() - Lower->Position()).Normalized(); }
    WristTurn Wrist() const;
    // Degrees that the hand is twisted about the forearm.
    float Roll() const;

private:
    void MeasurePalm();
    void MeasureFinger(int finger);
};

}  // namespace OstrelKethra::Client
