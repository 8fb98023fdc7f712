#include "avatar/pose/FeetOnGround.h"

#include <array>
#include <optional>

#include "avatar/driver/PlayerAvatar.h"
#include "avatar/pose/Limb.h"
#include "platform/math/Scalar.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FootRadius = 0.04f;
constexpr float RockStep = 0.5f;
constexpr float AnkleHeight = 0.09f;  // Over the sole, for a 1.8 m body.
constexpr float Level = 0.01f;
constexpr float CrouchedDrop = 0.8f;
constexpr float StepHeight = 0.18f;  // A foot this far over its sole is in the air and keeps its tilt.
constexpr float SlopeTilt = 0.85f;
constexpr float HipsRate = 10.0f;
constexpr float GroundRate = 14.0f;  // Per second: how fast each foot's ground eases toward the ground under it.
// A leg reaching for a foot further than this share of its length straightens softly toward its full length rather
// than locking straight on the frame the foot comes within reach. Nearly straight, a knee moves far for a small change
// in the leg's reach: eased from 0.96 on, a sprinter's heel reaching down the middling slope held the leg at 99.6 % of
// its length and the frame it was set down drew it in to 96.5 %, which threw the knee forward 6 cm in two frames and
// back, and the knees snapped to and fro 8.1 times a second. Eased from 0.9, the knee is still bent when the foot comes
// down, and those sprints snap 6.1-7.1 times a second.
constexpr float SoftReach = 0.9f;
constexpr float FullReach = 0.999f;
// Metres that the planting must move a foot, raising it onto its ground or drawing it in by that easing, before its
// leg is bent for it. Bent, a leg takes its knee from the pole rather than from the clip, so a foot within this of
// where the clip set it keeps the clip's leg; the foot lock bends a leg for far smaller moves, from `LeastMove`, as a
// held foot is to keep its spot. The draw-in counts as a move of its own: bent only where the raise passed this, a
// leg reaching past `SoftReach` was drawn in on one frame and left at its clip's reach on the next, 2.8 cm apart.
constexpr float PlantingDeadBand = 0.003f;
// On a slope the lower foot changes at every step: a walker's hips drop to the ground of the whole stride, which
// changes slowly, and do not bob with each foot. The lower foot's ground is eased twice on its way there: eased once,
// its jump at every step still moved the hips up to 2 mm a frame on the steepest slope, back and forth with the stride.
constexpr float StrideRate = 3.0f;
constexpr float StandingSpeed = 0.3f;  // m/s: standing, the hips follow the lower foot at once,
constexpr float WalkingSpeed = 1.3f;   // and from this speed on they follow the stride.

// An eased ground moved by `carry`, as far as that takes it toward `ground` and no further.
float CarriedToward(float eased, float carry, float ground) {
    const float gap = ground - eased;
    return eased + Clamp(carry, Min(gap, 0.0f), Max(gap, 0.0f));
}

// Metres that ground of this normal rises over a move in plan; none on ground steeper than about 72 degrees.
float RiseOver(Vector3 normal, Vector3 move) {
    const float along = move.Flat().Length();
    return along <= 0.0f ? 0.0f : FeetOnGround::AlongGround(normal, move).Y * along;
}

float WrapRadians(float angle) {
    return std::remainder(angle, TwoPi);
}

// The ground under a foot at a point, with the slope that the foot lies on there. The collision world reads a rock's
// flank as less steep than it is, so that the motor's one limit of steepness serves rock and terrain alike; laid on
// that slope, a foot lay 47 degrees up a rock rising 54, its toe or its heel in the rock.
Shared::SurfacePoint FootGround(const Shared::CollisionWorld& world, Vector3 point, float rootHeight) {
    Shared::SurfacePoint support =
        world.Ground(point.X, point.Z, rootHeight + FeetOnGround::Reach, FootRadius, RockStep);
    const Shared::SurfacePoint rock = world.RockUnder(point.X, point.Z, FootRadius, support.Height);
    if (rock.Height == support.Height) support.Slope = rock.Slope;
    return support;
}

// Both turns b that solve p cos b + q sin b = -c, or none where none does.
std::optional<std::array<float, 2>> TurnsSolving(float p, float q, float c) {
    const float reach = std::sqrt(p * p + q * q);
    if (reach < 0.000001f || std::abs(c) > reach) return std::nullopt;
    const float phase = std::atan2(q, p), spread = std::acos(-c / reach);
    return std::array{WrapRadians(phase + spread), WrapRadians(phase - spread)};
}

float Cross2(float ax, float ay, float bx, float by) {
    return ax * by - ay * bx;
}

// The tilted toe line v turned by b about the normal: w(b) = n (n.v) + r cos b + t sin b, with r its part square to the
// normal and t = n x v, goes round a cone about the normal. Seen in plan, along the heading and across it, it goes
// round an ellipse P(b) = C + U cos b + V sin b.
class TurnedToeLine {
public:
    TurnedToeLine(Vector3 normal, Vector3 tilted, Vector3 ahead)
        : _normal(normal),
          _ahead(ahead),
          _across(Vector3::Cross(Vector3::Up, ahead)),
          _along(Vector3::Dot(normal, tilted)),
          _radial(tilted - normal * _along),
          _turned(Vector3::Cross(normal, tilted)) {}

    // Of the turns that bring the line back into the upright plane through its heading, ahead of the ankle, the one
    // nearer to no turn at all; not a number where none does.
    float BackIntoPlane() const {
        float best = NaN;
        if (const auto turns = TurnsSolving(Across(_radial), Across(_turned), _along * Across(_normal))) {
            for (const float turn : *turns) {
                if (Ahead(At(turn)) > 0.0f && !(std::abs(turn) >= std::abs(best))) best = turn;
            }
        }
        return best;
    }

    // A toe pointing far enough under its ankle across a steep slope stays off that plane at any turn: the turn where
    // the line from the ankle in plan just touches the ellipse, P x P' = 0, or (C x V) cos b - (C x U) sin b + U x V =
    // 0, the one of its two nearer the heading. Where the crossing ends the touching line lies along the heading, so
    // the turn does not jump there as the heel lifts.
    float NearestInPlan() const {
        const float cx = _along * Ahead(_normal), cy = _along * Across(_normal);
        const float ux = Ahead(_radial), uy = Across(_radial), vx = Ahead(_turned), vy = Across(_turned);
        const auto turns = TurnsSolving(Cross2(cx, cy, vx, vy), -Cross2(cx, cy, ux, uy), Cross2(ux, uy, vx, vy));
        float best = NaN, nearest = Pi;
        for (const float turn : turns.value_or(std::array{NaN, NaN})) {
            const Vector3 line = At(turn);
            const float off = std::abs(std::atan2(Across(line), Ahead(line)));
            if (Ahead(line) > 0.0f && off < nearest) best = turn, nearest = off;
        }
        return best;
    }

private:
    Vector3 At(float turn) const { return _normal * _along + _radial * std::cos(turn) + _turned * std::sin(turn); }
    float Ahead(Vector3 v) const { return Vector3::Dot(v, _ahead); }
    float Across(Vector3 v) const { return Vector3::Dot(v, _across); }

    Vector3 _normal, _ahead, _across;
    float _along;
    Vector3 _radial, _turned;
};

// Radians about the normal that bring the tilted toe line back into the upright plane through its heading, or as near
// to it in plan as any turn brings it.
float HeadingTurn(Vector3 normal, Vector3 tilted, Vector3 ahead) {
    const TurnedToeLine line(normal, tilted, ahead);
    const float back = line.BackIntoPlane();
    return std::isnan(back) ? line.NearestInPlan() : back;
}

}  // namespace

FeetOnGround::Floor FeetOnGround::FloorUnder(const Shared::CollisionWorld& world, Vector3 root) {
    const Shared::SurfacePoint support = FootGround(world, root, root.Y);
    const float rise = support.Height - root.Y;
    if (rise < -Drop || rise > Reach) return {.Middle = root};
    return {rise, support.Slope.X, support.Slope.Z, root};
}

float FeetOnGround::Ground(const Shared::CollisionWorld& world, Vector3 point, float rootHeight, const Floor& floor,
                           Vector3& normal) {
    const Shared::SurfacePoint support = FootGround(world, point, rootHeight);
    normal = Vector3{-support.Slope.X, 1.0f, -support.Slope.Z}.Normalized();
    const float rise = support.Height - rootHeight;
    // A ledge drops away from the ground the body stands on; a flank goes on down at its slope.
    const float floorThere =
        floor.Rise + floor.SlopeX * (point.X - floor.Middle.X) + floor.SlopeZ * (point.Z - floor.Middle.Z);
    const bool overALedge = rise < -Drop && rise < floorThere - Drop;
    if (overALedge || rise > Reach) {
        normal = Vector3::Up;
        return 0.0f;
    }
    return rise;
}

float FeetOnGround::GroundUnder(Vector3 point, Vector3& normal) const {
    const Vector3 root = _avatar.Model()->Position();
    return Ground(*_avatar.World(), point, root.Y, FloorUnder(*_avatar.World(), root), normal);
}

bool FeetOnGround::OnItsGround(bool left, Vector3 toe, float tolerance) const {
    const std::optional<UnderFoot>& foot = left ? _lastUnderL : _lastUnderR;
    if (!foot || std::abs(foot->Rise - (left ? StandL : StandR)) > tolerance) return false;
    UnderFoot underToe{.At = toe};
    underToe.Rise = GroundUnder(toe, underToe.Normal);
    return std::abs(underToe.Rise - foot->Rise - SlopeRise(*foot, underToe)) <= tolerance;
}

float FeetOnGround::SupportUnder(const Shared::CollisionWorld& world, Vector3 point) {
    return world.Ground(point.X, point.Z, point.Y + Reach, FootRadius, RockStep).Height;
}

Quaternion FeetOnGround::OntoSlope(Vector3 normal, Vector3 toeLine) {
    const Quaternion tilt = Quaternion::FromTo(Vector3::Up, normal);
    const Vector3 heading = toeLine.Flat();
    if (heading.LengthSq() <= 0.000001f) return tilt;
    const float turn = HeadingTurn(normal, tilt * toeLine.Normalized(), heading.Normalized());
    return std::isnan(turn) ? tilt : Quaternion::AngleAxis(turn * RadToDeg, normal) * tilt;
}

Quaternion FeetOnGround::RestOfSlope(Vector3 normal, Vector3 toeLine, float restPitch) {
    const Vector3 heading = toeLine.Flat();
    if (heading.LengthSq() <= 0.000001f) return OntoSlope(normal, toeLine);
    const Vector3 ahead = heading.Normalized();
    const float slope = RiseAlong(normal, ahead);
    const float overRest = AsinDeg(toeLine.Normalized().Y) - restPitch;  // Degrees, toe up.
    // The part of the slope the toe already lies along: as much of its pitch over rest as goes the slope's way, and
    // no more than the slope. Turned back by that, the toe stands at its rest pitch, and laid onto the slope from
    // there it lies as a resting foot lies on the slope. What it is pitched against the slope or beyond it is the
    // clip's own, and stays over the slope's pitch as it would over flat ground.
    const float given = slope >= 0.0f ? Clamp(overRest, 0.0f, slope) : Clamp(overRest, slope, 0.0f);
    const Quaternion back = Quaternion::AngleAxis(given, Vector3::Cross(Vector3::Up, ahead));  // Toe down by `given`.
    return OntoSlope(normal, back * toeLine) * back;
}

Vector3 FeetOnGround::AlongGround(Vector3 normal, Vector3 direction) {
    const Vector3 plan = direction.Flat();
    if (plan.LengthSq() <= 0.000001f) return {};
    const Vector3 ahead = plan.Normalized();
    // As in `RiseAlong`, normal . ahead + normal.Y * rise = 0 for a step along the ground.
    const float rise = normal.Y < 0.3f ? 0.0f : -Vector3::Dot(normal, ahead) / normal.Y;
    return {ahead.X, rise, ahead.Z};
}

float FeetOnGround::RiseAlong(Vector3 normal, Vector3 direction) {
    const Vector3 along = direction.Flat();
    if (along.LengthSq() <= 0.000001f || normal.Y < 0.3f) return 0.0f;
    // A step of one metre along the ground, `ahead` in plan and `rise` up, lies square to the normal:
    // normal . ahead + normal.Y * rise = 0.
    const Vector3 ahead = along.Normalized();
    const float rise = -Vector3::Dot(normal, ahead) / normal.Y;
    return std::atan(rise) * RadToDeg;
}

void FeetOnGround::Plant(float dt) {
    const AvatarRig& rig = _avatar.Rig();
    const Shared::CollisionWorld* world = _avatar.World();
    if (!rig.HasLegs() || !world) return;
    const float rootHeight = _avatar.Model()->Position().Y;
    const AvatarEquipment* gear = _avatar.Gear();
    const float sole = gear ? gear->SoleLift : 0.0f;

    const Floor floor = FloorUnder(*world, _avatar.Model()->Position());
    UnderFoot underL{.At = rig.FootL->Position()}, underR{.At = rig.FootR->Position()};
    underL.Rise = Ground(*world, underL.At, rootHeight, floor, underL.Normal);
    underR.Rise = Ground(*world, underR.At, rootHeight, floor, underR.Normal);
    FootOffL = Damp(FootOffL, underL.Rise, GroundRate, dt);
    FootOffR = Damp(FootOffR, underR.Rise, GroundRate, dt);
    const float ankleRest = _avatar.Height() * AnkleHeight / 1.8f + sole;
    const AvatarMotion& motion = _avatar.Motion();
    const float walking = Clamp01((motion.Speed - StandingSpeed) / (WalkingSpeed - StandingSpeed));
    Stand(rootHeight, ankleRest, sole, underL, underR, walking, dt);

    const float drop = HipsDrop(Min(FootOffL, FootOffR, 0.0f), floor, motion.Crouched);
    StrideDrop = Lerp(drop, Damp(StrideDrop, drop, StrideRate, dt), walking);
    HipsTarget = Lerp(drop, Damp(HipsTarget, StrideDrop, StrideRate, dt), walking);
    Pelvis = Damp(Pelvis, HipsTarget, HipsRate, dt);
    if (Pelvis > -0.002f && std::abs(FootOffL) < Level && std::abs(FootOffR) < Level) return;

    rig.Hips->Translate(Vector3::Up * Pelvis);
    Leg({rig.ThighL, rig.ShinL, rig.FootL, rig.ToeL, ToePitchL, ToeHeightL + sole}, StandL - Pelvis, underL.Normal,
        rootHeight, ankleRest);
    Leg({rig.ThighR, rig.ShinR, rig.FootR, rig.ToeR, ToePitchR, ToeHeightR + sole}, StandR - Pelvis, underR.Normal,
        rootHeight, ankleRest);
}

// The hips come down to the floor under the body's middle, where the motor stands the root over it, and on from there
// as far as the lower foot's ground lies below it, within `MaxHipsDrop`. A crouched body's hips drop `CrouchedDrop` of
// that, its folded legs reaching the rest. Kept to `MaxHipsDrop` below the root on a rock's flank, whose rock the root
// stands 0.42 m over, the legs walking along it could not reach the downhill foot's ground.
float FeetOnGround::HipsDrop(float lowest, const Floor& floor, bool crouched) {
    return Clamp(lowest, Min(floor.Rise, 0.0f) - MaxHipsDrop, 0.0f) * (crouched ? CrouchedDrop : 1.0f);
}

// The ground a leg sets its foot onto eases as the ground that drops the hips does, but a foot on the ground stands
// still in the world while the root rises or falls, and so does the ground under it: eased relative to the root, it
// trailed the root's fall and a walker's planted toes sank into a hillside that it walked down, 10 cm into the middling
// slope and 26 cm into the steepest. So the root's change carries it toward the ground under a foot on the floor, never
// past it. The hips keep to the ground eased as it was, which drops them steadily down the slope. A crouched body's
// legs are folded already, and its feet stay low through the whole stride: carried, its knees turned from side to side
// up to 11 times a second walking backwards down the steepest slope, so its feet keep to the eased ground.
// A body standing on the spot also carries each leg's ground by as much as the slope under its foot explains of how the
// ground there rose or fell since the last pass. Turning on the spot, its clip steps the feet round under it over
// ground that rises and falls under them as fast as the turn takes them across the slope: eased alone, that ground
// trailed the ground under a foot by up to 15 cm on the rock at a full turn a second, and a foot stepping round stood
// that far in the rock or over it. What the slope does not explain, the edge of a step passing under a foot, is eased
// as before: taken at once, the leg jumped with it and the knee moved up to 30 cm in a frame.
void FeetOnGround::Stand(float rootHeight, float ankle, float sole, const UnderFoot& underL, const UnderFoot& underR,
                         float walking, float dt) {
    const AvatarRig& rig = _avatar.Rig();
    const float rose = _lastRoot ? rootHeight - *_lastRoot : 0.0f;
    _lastRoot = rootHeight;
    const float carried = _avatar.Motion().Crouched ? 0.0f : -rose;
    const float onL = OnTheFloor(*rig.FootL, rig.ToeL, ToeHeightL + sole, rootHeight, ankle);
    const float onR = OnTheFloor(*rig.FootR, rig.ToeR, ToeHeightR + sole, rootHeight, ankle);
    StandL = StandOn(StandL, carried * onL, underL, _lastUnderL, 1.0f - walking, dt);
    StandR = StandOn(StandR, carried * onR, underR, _lastUnderR, 1.0f - walking, dt);
}

float FeetOnGround::StandOn(float eased, float carry, const UnderFoot& under, std::optional<UnderFoot>& last,
                            float standing, float dt) {
    if (last) carry += standing * SlopeRise(*last, under);
    last = under;
    return Damp(CarriedToward(eased, carry, under.Rise), under.Rise, GroundRate, dt);
}

// Ground out of reach reads as level with the root, its normal straight up, so a foot passing out of reach or back
// into it meets no slope to explain the change by, and it is eased.
float FeetOnGround::SlopeRise(const UnderFoot& from, const UnderFoot& to) {
    const Vector3 move = to.At - from.At;
    return 0.5f * (RiseOver(from.Normal, move) + RiseOver(to.Normal, move));
}

float FeetOnGround::OnTheFloor(const Node& foot, const Node* toe, float toeRest, float rootHeight, float ankle) {
    const auto down = [&](float over) { return Clamp01(1.0f - over / StepHeight); };
    const float heel = down(foot.Position().Y - rootHeight - ankle);
    return toe ? Max(heel, down(toe->Position().Y - rootHeight - toeRest)) : heel;
}

void FeetOnGround::Leg(const LegBones& bones, float raise, Vector3 normal, float rootHeight, float ankle) {
    Node *thigh = bones.Thigh, *shin = bones.Shin, *foot = bones.Foot;
    const float footHeight = foot->Position().Y;
    const Quaternion footRotation = foot->Rotation();
    const Vector3 toeLine = bones.Toe ? bones.Toe->Position() - foot->Position() : Vector3{};
    const float lift = footHeight - (Pelvis + rootHeight) - ankle;
    const float ground = raise + Pelvis;
    raise = LiftOnSlope(lift, raise, normal);
    if (lift > 0.0f && raise > 0.0f)
        raise =
            WithinFold(bones, raise, ground, normal, rootHeight, ankle, _avatar.Model()->Forward().Flat().Normalized());
    const Vector3 target = WithinReach(thigh, shin, foot, foot->Position() + Vector3::Up * raise);
    // The knee keeps the side that the clip gives it, off the leg's line as the clip draws it: seen from the line to
    // a foot lifted far up a hillside, a knee bent forward lies almost on the line, and its small offset there points
    // anywhere, down or out sideways, and changes from one frame to the next. That side swings up with the leg to the
    // raised foot, as a thigh lifting the foot carries the knee round with it: left as the clip had it, it could lie
    // nearly along the line to a foot raised near the hip, and the legs of a crouched walk aside across the steepest
    // slope set their feet down 10 degrees off the ground (p95; 6 so).
    const Vector3 animated = foot->Position() - thigh->Position();
    const Vector3 line = animated.LengthSq() <= 0.000001f ? Vector3::Up : animated.Normalized();
    const Vector3 knee = Vector3::ProjectOnPlane(shin->Position() - thigh->Position(), line);
    const float bent = Min(knee.Length() / 0.04f, 1.0f);
    if (std::abs(raise) > PlantingDeadBand || Vector3::Distance(target, foot->Position()) > PlantingDeadBand) {
        const Vector3 reach = target - thigh->Position();
        const Quaternion lifted =
            reach.LengthSq() <= 0.000001f ? Quaternion::Identity : Quaternion::FromTo(line, reach.Normalized());
        const Vector3 pole = lifted * knee.Normalized() * bent + _avatar.Model()->Forward() * (1.0f - bent);
        TwoBone(thigh, shin, foot, target, pole);
    }
    const float tilt = Clamp01(1.0f - (footHeight - (Pelvis + rootHeight) - ankle) / StepHeight) * SlopeTilt;
    const Quaternion onto = RestOfSlope(normal, toeLine, bones.RestPitch);
    foot->SetRotation(Quaternion::Slerp(Quaternion::Identity, onto, tilt) * footRotation);
}

float FeetOnGround::LiftOnSlope(float lift, float raise, Vector3 normal) {
    // A foot that the clip lifts off the floor is lifted off the ground as the floor would lift it tilted onto the
    // slope: by the upright share of the lift, lift x cos(slope), the cosine being the normal's upright part. Lifted by
    // the whole of it on top of the ground's height, a foot swinging behind a body walking across or down the steepest
    // slope rose higher still over the hillside, the leg folded and the alignment turned the feet up to 177° off the
    // body's forward; lifted so, 127° at worst.
    return raise - Max(lift, 0.0f) * (1.0f - Clamp01(normal.Y));
}

Vector3 FeetOnGround::WithinReach(const Node* thigh, const Node* shin, const Node* foot, Vector3 target) {
    // The leg stays a little bent as its foot nears the end of its reach. Straightened up to the full length at
    // once, a sprinter's leading leg reaching down a hillside locked straight for a frame or two before its heel came
    // down and then bent at once, throwing its knee forward 2 cm and back.
    const float length =
        Vector3::Distance(thigh->Position(), shin->Position()) + Vector3::Distance(shin->Position(), foot->Position());
    const Vector3 reach = target - thigh->Position();
    const float distance = reach.Length(), soft = SoftReach * length, room = (FullReach - SoftReach) * length;
    if (distance <= soft || room <= 0.0f) return target;
    // Past `soft` the reach is eased to soft + room (1 - e^(-past / room)), `past` being how far beyond soft the target
    // lies: where the target reaches soft it gives the same and grows as fast, so the leg bends no differently there,
    // and however far off the target lies it never passes soft + room, the leg's full reach.
    const float eased = soft + room * (1.0f - std::exp(-(distance - soft) / room));
    return thigh->Position() + reach * (eased / distance);
}

}  // namespace OstrelKethra::Client
