// What the view model keeps of the hands between frames of an interaction: the index fingertip measured after the
// last pose, so that a pressing finger lands on its target, and the curls given to each reaching hand.
#pragma once

#include "hands/rig/HandJoints.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct InteractHandState {
    Vector3 FpTipR, FpTipL;  // From the palm, in the hand's frame; zero until first measured.
    FingerValues IpCurlR{}, IpCurlL{};

    Vector3& FpTip(bool left) { return left ? FpTipL : FpTipR; }
    FingerValues& IpCurls(bool left) { return left ? IpCurlL : IpCurlR; }
};

}  // namespace OstrelKethra::Client
