// How far a first-person hand stands back from its grip point so that the palm lies on the item's real surface. Each
// depth is worked out in the background, and the depth that is shown glides towards it. Grips a millimetre apart share
// a depth, worked out for where the grip first lay among them; once the grip keeps still, a depth worked out elsewhere
// is worked out again where it lies, so that a hand come to rest is seated alike however it came there.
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
    struct KnownDepth {
        float Depth = 0.0f;
        Pose SeatedAt;  // The grip it was worked out for, on the item.
        int Seatings = 0;
    };

    std::optional<float> DepthFor(const Pose& grip, const MeshFitRequest& fit);
    void Follow(const Pose& onItem);
    bool WantsAgain(const KnownDepth& known) const;
    void StartJob(Vector3 gripPoint, const MeshFitRequest& fit);
    void Collect();
    Vector3 AlongShift(const MeshFitRequest& fit) const;

    const ArmSkeleton& _arm;
    const HandRig& _rig;
    std::unordered_map<std::uint64_t, KnownDepth> _depths;
    Task<float> _job;
    std::uint64_t _jobKey = 0;
    Pose _jobAt;
    float _shown = 0.0f;
    Pose _grip;            // On the item, when last followed,
    int _stillFrames = 0;  // and for how many frames it has kept there.
    int _followedFrame = -1;
};

}  // namespace OstrelKethra::Client
