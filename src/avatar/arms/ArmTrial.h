// The least-roll search's trial arms, posed without touching a bone. A two-bone reach fixes where the elbow and the
// wrist go, and with them the forearm's turn: it must point from the elbow to the wrist with its bend axis on the
// elbow's hinge, whatever pose it started from. That turn is all a trial's roll needs, and the elbow and the wrist
// are all its trunk test needs, so a trial costs a reach and one rotation built from two axes. World space.
#pragma once

#include <optional>

#include "avatar/arms/ArmChain.h"
#include "avatar/arms/TwoBoneReach.h"

namespace OstrelKethra::Client {

class ArmTrial {
public:
    struct Pose {
        Vector3 Elbow;
        Vector3 Wrist;
        Quaternion Forearm;  // The forearm bone's world rotation.
    };

    // From the arm as the chain holds it; `hingeLower` is the elbow's bend axis in the forearm's space.
    explicit ArmTrial(const ArmChain& chain, Vector3 hingeLower);

    Vector3 Shoulder() const { return _shoulder; }
    // The arm reaching for `goal` with the elbow towards `pole`; the arm as read when the reach is degenerate.
    Pose Reach(Vector3 goal, Vector3 pole) const;

private:
    // The forearm's rotation for its line along `along` and its hinge on `hinge`, both unit and square.
    Quaternion ForearmAlong(Vector3 along, Vector3 hinge) const;

    Vector3 _shoulder;
    float _upper = 0.0f;  // Metres, the bones as read.
    float _forearm = 0.0f;
    Pose _read;
    Vector3 _readLine;  // Unit, the forearm's line as read.
    // The forearm's rotation as read, seen from the frame of its line and hinge; empty when its hinge lay along its
    // line, and the forearm then only swings.
    std::optional<Quaternion> _inHingeFrame;
};

}  // namespace OstrelKethra::Client
