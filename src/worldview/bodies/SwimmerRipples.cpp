/*
 * Keeps the swimmers nearest to the eye in a fixed set of slots, then publishes them and their
 * count as shader globals. Add every swimmer before calling SendToWater.
 */
#include "worldview/bodies/SwimmerRipples.h"

#include <algorithm>

#include "platform/render/PropertyBlock.h"

namespace OstrelKethra::Client {
namespace {

constexpr float RadiusPerHeight = 1.35f / 1.8f;
const PropertyId SwimmersId = "_OstrelSwimmers";
const PropertyId SwimmerCountId = "_OstrelSwimmerCount";

}  // namespace

void SwimmerRipples::Add(Vector3 hips, float bodyHeight) {
    const float distanceSq = Vector3::DistanceSq(hips, _eye);
    const bool full = _count == Slots;
    // Once full, the farthest kept swimmer is the one to beat. With squared distances 1, 4, 9 and
    // 16, a newcomer at 6 replaces the 16 and one at 20 is dropped.
    const auto slot = full ? std::ranges::max_element(_distancesSq) - _distancesSq.begin() : _count++;
    if (full && distanceSq >= _distancesSq[slot]) return;
    _distancesSq[slot] = distanceSq;
    _swimmers[slot] = {hips, bodyHeight * RadiusPerHeight};
}

void SwimmerRipples::SendToWater() const {
    ShaderGlobals::SetVectorArray(SwimmersId, _swimmers);
    ShaderGlobals::SetFloat(SwimmerCountId, static_cast<float>(_count));
}

}  // namespace OstrelKethra::Client
