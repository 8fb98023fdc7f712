// The working values of one held-item solve, shared by its steps. Not for use outside the solver.
#pragma once

#include "avatar/arms/AvatarHold.h"

namespace OstrelKethra::Client {

// Where a two-handed item's second hand holds it by the wrist, in the item's space, and how far from its shoulder that
// wrist may lie.
struct SecondWrist {
    const HandFrame& Arm;
    Vector3 Local;
    float MostDistance = 0.0f;
};

struct AvatarHold::Solving {
    HoldState St;
    HoldSpec Spec;
    Node* Holder = nullptr;
    bool Held = false;
    HandFrame* Main = nullptr;
    HandFrame* Support = nullptr;

    Vector3 ShR;  // The shoulders at the start, before any shrug.
    Vector3 ShL;
    Vector3 M;     // Between them.
    Vector3 C;     // Where the chest faces, level.
    Quaternion Q;  // The aim frame: facing and the whole look pitch.
    Quaternion B;  // The carry frame: facing and 45 % of it.
    float Sprint = 0.0f;
    Vector3 PoleR;
    Vector3 PoleL;

    Vector3 P;  // The item's origin and rotation, in the world.
    Quaternion R;
    bool Thrusts = false;
    float ThrustOut = 0.0f;  // Metres the thrust pushed the spear along ThrustDir.
    Vector3 ThrustDir;
    float MainWeight = 0.0f;

    HoldClass Class() const { return Spec.Class; }
    float Scale() const { return St.Scale; }
    bool TwoHanded() const { return Spec.Support; }
    Vector3 MainShoulderAtStart() const { return Spec.LeftMain ? ShL : ShR; }
    Vector3 SupportShoulderAtStart() const { return Spec.LeftMain ? ShR : ShL; }
    Vector3 MainPole() const { return Spec.LeftMain ? PoleL : PoleR; }
    Vector3 SupportPole() const { return Spec.LeftMain ? PoleR : PoleL; }
    // Body parts that may touch the item: the holding arm, or both for two hands.
    int SkipPart() const { return TwoHanded() ? 3 : Spec.LeftMain ? 1 : 2; }
};

}  // namespace OstrelKethra::Client
