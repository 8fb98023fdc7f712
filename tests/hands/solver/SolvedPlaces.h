// A hand solved afresh at many places round where it rests, all at once, and the drawn hand easing from one answer to
// the next, for tests of how the answers vary with the place of the hand.
#pragma once

#include <vector>

#include "base/Tasks.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/PlacedHand.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Testing {

inline void PoseJoints(Client::HandRig& rig, const Client::HandAngles& angles) {
    for (int joint = 0; joint < Client::HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
}

// Solved with the hand at `rest` moved by each offset: each solve takes a copy of the hand where it is, and of the
// target.
inline std::vector<Client::HandAngles> SolvedAtEach(const Client::HandRig& rig, const Platform::Pose& rest,
                                                    const std::vector<Platform::Vector3>& offsets,
                                                    const Client::GripTarget& target,
                                                    const Client::GripRequest& request) {
    std::vector<Platform::Matrix4> places;
    for (const Platform::Vector3 offset : offsets) {
        PlaceHand(rig, {rest.Position + offset, rest.Rotation});
        places.push_back(rig.Hand->LocalToWorld());
    }
    std::vector<Client::HandAngles> solved(offsets.size());
    ParallelFor(static_cast<int>(offsets.size()), [&](int place) {
        Client::HandPose pose(rig);
        pose.SnapshotAt(places[place]);
        Client::GripTarget solving = target;
        solved[place] = Client::HandContact::Solve(pose, solving, request);
    });
    return solved;
}

// The drawn hand `share` of the way from one answer to the next, each joint turned evenly.
inline Client::HandAngles Blended(const Client::HandAngles& from, const Client::HandAngles& to, float share) {
    Client::HandAngles blend = from;
    for (int joint = 0; joint < Client::HandRig::Count; ++joint) {
        blend.Flex[joint] = Platform::Lerp(from.Flex[joint], to.Flex[joint], share);
        blend.Side[joint] = Platform::Lerp(from.Side[joint], to.Side[joint], share);
    }
    return blend;
}

}  // namespace OstrelKethra::Testing
