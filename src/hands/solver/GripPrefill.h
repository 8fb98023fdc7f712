// Fills an item's distance field round a hand on a worker of its own while the hand's first solve on the item runs on
// another. That solve would otherwise work out all of the field it reads itself, most of its work, and on a busy
// machine keep the fingers off a newly drawn item for half a second or more. The values are those the solve would
// have worked out, so its answer is the same to the bit. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "base/Tasks.h"
#include "hands/rig/HandPose.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client {

class GripPrefill {
public:
    // In the item's space, the room that each finger segment of the hand, where the pose has it, sweeps as the finger
    // bends from its least to its most and spreads to either side, grown by as far from the bone as the solve reads
    // the field. The target must be placed; the pose is left bent.
    static void Sweep(HandPose& pose, const GripTarget& target, std::vector<GripCapsule>& sweep);
    // Fills the target's field within the sweep. Any thread.
    static void Fill(HandPose& pose, const GripTarget& target, std::vector<GripCapsule>& sweep);

    // Fills nothing.
    GripPrefill() = default;
    // Takes the room that a fill needs up front, so that starting one allocates nothing.
    explicit GripPrefill(std::shared_ptr<const HandRig> rig);

    // Queues the fill round the hand at the pose, on the placed target's item, unless that item's field was filled
    // round this hand last or a fill still runs. The pose may be on any copy of the rig: the fill reads its own.
    void Start(const HandPose& pose, GripTarget& target);

private:
    // What the fill reads and writes, shared with its job, which may outlive the hand.
    struct FillWork {
        explicit FillWork(std::shared_ptr<const HandRig> rig) : Rig(std::move(rig)), Pose(*Rig) {}

        std::shared_ptr<const HandRig> Rig;  // The pose points into it.
        HandPose Pose;
        GripTarget Target;
        std::vector<GripCapsule> Sweep;
    };

    std::shared_ptr<FillWork> _work;
    Job _job;
    const GripSurface* _filled = nullptr;  // Only ever compared, as the item may since have gone.
};

}  // namespace OstrelKethra::Client
