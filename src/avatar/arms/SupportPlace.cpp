#include "avatar/arms/SupportPlace.h"

#include "avatar/arms/HandFrame.h"
#include "hands/hold/GripDefs.h"

namespace OstrelKethra::Client::SupportPlace {

Vector3 Point(const HoldSpec& spec) {
    if (spec.Class != HoldClass::Handgun) return spec.SupportPoint;
    return spec.SupportPoint + Vector3::Down * GripDefs::PistolCup(spec.Item).Drop;
}

Quaternion Rotation(const HoldSpec& spec) {
    const Quaternion basis = HandFrame::Basis(spec.SupportAxis, spec.SupportKnuckle);
    if (spec.Class != HoldClass::Handgun) return basis;
    return Quaternion::AngleAxis(-GripDefs::PistolCup(spec.Item).Yaw, Vector3::Up) * basis;
}

}  // namespace OstrelKethra::Client::SupportPlace
