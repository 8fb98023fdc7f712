// Keeps a hand's fingers out of its item, and the thumb out of the other fingers, while they ease from one answer to
// the next. Each answer rests on the item, but the angles between two of them need not: a thumb that moves from one
// side of a grip to the other would pass through it on the way. A finger that the ease takes into the item is lifted
// off it along its own curl, when that still brings it nearer to its answer, or else goes on along its way to the
// first angles at which it rests on the surface again; never deeper than the answer it is easing to. Either way it
// turns no further in a frame than the ease itself may: a finger that must come a long way out does so over a few
// frames instead of snapping out. Only a thumb that this would hold in the item, where it was out of it, goes the whole
// way at once. Main thread only.
#pragma once

#include "hands/rig/HandPose.h"
#include "hands/surface/GripTarget.h"

namespace OstrelKethra::Client {

class SurfaceEase {
public:
    explicit SurfaceEase(const HandRig& rig);

    // `eased` holds this frame's angles on their way from `before` to `goal`; a finger among them that lies in the
    // target is moved out of it there, no joint turning more than `limit` degrees from `before`. `thumbPresses`: the
    // answer's thumb presses on the fingers, which give under it as they did when it was solved.
    void Keep(const HandAngles& before, HandAngles& eased, const HandAngles& goal, const GripTarget& target,
              float limit, bool thumbPresses = false);

private:
    void KeepFinger(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal);
    void KeepThumb(const HandAngles& before, HandAngles& eased, const HandAngles& goal, bool thumbPresses);
    void LayFingers(const HandAngles& angles, const GripTarget& target, GripTarget& among, bool thumbPresses);
    void KeepOut(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal);
    bool LiftedNearer(int finger, const HandAngles& before, HandAngles& eased, const HandAngles& goal);
    void GoOnToTheSurface(int finger, HandAngles& eased, const HandAngles& goal);
    static void HoldToLimit(int finger, const HandAngles& before, HandAngles& eased, float limit);
    bool HeldInside(int finger, const HandAngles& before, const HandAngles& held, const HandAngles& whole);
    static float Remaining(const HandAngles& angles, const HandAngles& goal, int finger);
    void Pose(const HandAngles& angles, int finger);
    float Clearance(int finger) const;

    HandPose _pose;
    const GripTarget* _target = nullptr;  // During Keep.
    // The target with the other fingers in it, for the thumb: as the answer lays them, and as they are eased. Their
    // room is kept from frame to frame.
    GripTarget _amongAnswersFingers;
    GripTarget _amongEasedFingers;
    float _allowed = 0.0f;  // The answer's own clearance, when it is in the target.
};

}  // namespace OstrelKethra::Client
