/*
 * Works out a support hand's grip from the hold spec's own point and axes, with extra offsets and
 * turns for handguns alone.
 */
#include "avatar/arms/SupportPlace.h"

#include "avatar/arms/HandFrame.h"
#include "hands/hold/GripDefs.h"

namespace OstrelKethra::Client::SupportPlace {

Vector3 Point(const HoldSpec& spec) {
    if (spec.Class != HoldClass::Handgun) return spec.SupportPoint;
    return spec.SupportPoint + Vector3::Down * GripDefs::PistolCup(spec.Item).Drop + GripDefs::BodyCup(spec.Item).Shift;
}

Quaternion Rotation(const HoldSpec& spec) {
    const Quaternion basis = HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle);
    if (spec.Class != HoldClass::Handgun) return basis;
    const Quaternion cup = Quaternion::AngleAxis(-GripDefs::PistolCup(spec.Item).Yaw, Vector3::Up);
    // The rightmost factor acts first: the basis, then the cup's yaw, then the body's turn.
    return Quaternion::Euler(GripDefs::BodyCup(spec.Item).Turn) * cup * basis;
}

}  // namespace OstrelKethra::Client::SupportPlace
