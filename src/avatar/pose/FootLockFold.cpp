// Keeping a crouched leg on steep ground from folding flat. Crouched across or down the steepest slope, the foot
// behind the body on the uphill side stands nearly as high as the hip: held on its spot while the body went on, the leg
// folded to 160 degrees, and on its way back to the clip's path the ankle passed within a hand's width of the hip. The
// line from the hip to the ankle then swung round by 110 degrees in a frame, and the knee, which stands off that line
// by the length of the thigh, leapt 55 cm with it.
#include <cmath>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/FootLock.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

// Per second: how fast the clip's foot, set out to its side, eases toward the set-out it needs now. The clip swings its
// foot past the hip up a steep slope at up to 13 cm a frame: set out at once, the foot leapt from far out back to the
// clip's place within a frame as its way left the fold's reach.
constexpr float SetOutRate = 20.0f;

}  // namespace

bool FootLock::SetsOut(Vector3 outward) const {
    return _avatar.Motion().Crouched && outward.LengthSq() > 0.0f;
}

float FootLock::FoldedReach(const LegBones& leg, float bend) {
    const Vector3 hip = leg.Thigh->Position(), knee = leg.Shin->Position();
    return BentReach(Vector3::Distance(hip, knee), Vector3::Distance(knee, leg.Foot->Position()), bend);
}

Vector3 FootLock::AlongItsSide(const LegBones& leg, Vector3 ankle) const {
    Vector3 normal;
    _avatar.Feet().GroundUnder(ankle, normal);
    return FeetOnGround::AlongGround(normal, leg.Side);
}

void FootLock::SetOutOfFold(const LegBones& leg, float& setOut, float dt, bool setsOut) const {
    if (!setsOut && setOut <= LeastMove) {
        setOut = 0.0f;
        return;
    }
    const Vector3 hip = leg.Thigh->Position(), ankle = leg.Foot->Position();
    const Vector3 along = AlongItsSide(leg, ankle);
    const float needed = setsOut ? OutOfFold(hip, ankle, FoldedReach(leg, FeetOnGround::DeepestFold), along) : 0.0f;
    setOut = Damp(setOut, needed, SetOutRate, dt);
    if (setOut > LeastMove) CarryEnd(leg.Thigh, leg.Shin, leg.Foot, along * setOut);
}

void FootLock::LetGoFolded(Placement& placed, const LegBones& leg) {
    if (Vector3::Distance(placed.Ankle, leg.Thigh->Position()) >= FoldedReach(leg, DeepestHeldFold)) return;
    placed.Reached = false;
    placed.Folded = true;
}

}  // namespace OstrelKethra::Client
