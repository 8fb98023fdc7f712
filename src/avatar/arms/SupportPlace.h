// Where the second hand's grip frame goes on a held item, in the item's space.
#pragma once

#include "hands/hold/HoldSpec.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client::SupportPlace {

// A handgun's second hand cups the first: it rises up the grip and turns about it by the cup's own measures, as it
// does in the view's own arms, so that its lower fingers close on the first hand rather than below the grip's end, and
// then by the body's own measures for its hands.
Vector3 Point(const HoldSpec& spec);
Quaternion Rotation(const HoldSpec& spec);

}  // namespace OstrelKethra::Client::SupportPlace
