/*
 * Both feet are shifted sideways toward each other by one distance, worked out afresh on each call
 * from the slope under the root and the way of travel, with nothing eased or kept between calls.
 */
#include "avatar/pose/CrouchedStance.h"

#include <cmath>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Moving = 0.5f;  // m/s over the ground, at the least, for the way of travel to count.

}  // namespace

float CrouchedStance::DrawnIn() const {
    const Shared::CollisionWorld* world = _avatar.World();
    const Node& model = *_avatar.Model();
    const Vector3 forward = model.Forward().Flat();
    const Vector3 travel = _avatar.Motion().Vel.Flat();
    // Past this test both `forward` and `travel` are long enough to be normalized below.
    if (!world || !_avatar.Motion().Crouched || forward.LengthSq() <= 0.000001f || travel.Length() <= Moving)
        return 0.0f;
    const Vector3 right = Vector3::Cross(Vector3::Up, forward.Normalized());
    const float aside = std::abs(Vector3::Dot(travel.Normalized(), right));
    const Vector3 root = model.Position();
    Vector3 normal;
    // Out of reach, the ground gives a straight-up normal, so both rises below come to 0.
    FeetOnGround::Ground(*world, root, root.Y, FeetOnGround::FloorUnder(*world, root), normal);
    const float riseAside = std::abs(FeetOnGround::AlongGround(normal, right).Y);
    const float steepest = normal.Y > 0.0f ? normal.Flat().Length() / normal.Y : 0.0f;  // Rise a metre, uphill.
    // A rise of 0.78 lies halfway from 0.45 to 1.11 and gives 0.075 m.
    const float sidestep = Narrowing * InverseLerp(GentleRise, SteepRise, riseAside);
    const float walk = StraightNarrowing * InverseLerp(GentleRise, SteepRise, steepest);
    // With both at their full 0.014 and 0.15, an `aside` of 0.962 lies halfway and gives 0.082 m.
    return Lerp(walk, sidestep, InverseLerp(DiagonalAside, StraightAside, aside));
}

void CrouchedStance::Narrow() const {
    const AvatarRig& rig = _avatar.Rig();
    if (!rig.HasLegs()) return;
    const float by = _avatar.Scale() * DrawnIn();
    // A body without a heading in plan gets 0 from `DrawnIn` and leaves here, before its forward
    // is normalized.
    if (by <= LeastMove) return;
    const Vector3 right = Vector3::Cross(Vector3::Up, _avatar.Model()->Forward().Flat().Normalized());
    CarryEnd(rig.ThighL, rig.ShinL, rig.FootL, right * by);
    CarryEnd(rig.ThighR, rig.ShinR, rig.FootR, -right * by);
}

}  // namespace OstrelKethra::Client
