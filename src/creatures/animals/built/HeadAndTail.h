// The ends of a code-built body that show its mood: the head grazes, watches and bites, and the tail lifts and wags.
#pragma once

#include "creatures/animals/built/TrunkPose.h"

namespace OstrelKethra::Client {

class HeadAndTail {
public:
    void Pose(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk);

private:
    void Attend(const BuiltRig& rig, const Bearing& bearing);
    void PoseNeck(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk) const;
    void PoseHead(const BuiltRig& rig, const Bearing& bearing) const;
    void PoseTail(const BuiltRig& rig, const Bearing& bearing, const TrunkBend& trunk);

    float _graze = 0.0f;  // 0..1; the rest are degrees.
    float _lookYaw = 0.0f;
    float _lookPitch = 0.0f;
    float _tailLift = 0.0f;
};

}  // namespace OstrelKethra::Client
