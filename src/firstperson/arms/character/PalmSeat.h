// How far a first-person hand stands back from its grip point so that the palm lies on the item's real surface. Each
// depth is worked out once in the background, and the depth that is shown glides towards it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/Tasks.h"
#include "firstperson/arms/character/ArmGoals.h"
#include "firstperson/arms/character/ArmSkeleton.h"
#include "hands/rig/HandRig.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client {

class PalmSeat {
public:
    PalmSeat(const ArmSkeleton& arm, const HandRig& rig) : _arm(arm), _rig(rig) {}

    // The hand must already be turned for `grip`, which is in the world. Returns how far to move it from there.
    Vector3 Step(const Pose& grip, const MeshFitRequest& fit);

    float Shown() const { return _shown; }

private:
    std::optional<float> DepthFor(const Pose& grip, const MeshFitRequest& fit);
    void StartJob(Vector3 gripPoint, const MeshFitRequest& fit);
    void Collect();
    Vector3 AlongShift(const MeshFitRequest& fit) const;

    const ArmSkeleton& _arm;
    const HandRig& _rig;
    std::unordered_map<std::uint64_t, float> _depths;
    Task<float> _job;
    std::uint64_t _jobKey = 0;
    float _shown = 0.0f;
};

}  // namespace OstrelKethra::Client
