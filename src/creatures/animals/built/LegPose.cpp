/*
 * Finds a place for each foot, solves the joint pitches that reach it, and blends them with a
 * sprawl as the body falls. Standing feet follow the beat, are set on the terrain below the root,
 * and are then taken into the space of the trunk joint that carries the hip. Lying legs get varied
 * pitches and are swung on to the ground. Both paths read the trunk's transforms, so an unposed
 * trunk would put the feet in the wrong place.
 */
#include "creatures/animals/built/LegPose.h"

#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr float FootInset = 0.92f;   // The feet stand closer together than the hips.
constexpr float GaitSpread = 0.02f;  // The faster the gait, the farther apart front and hind feet.

// How far off the ground the feet of a lying animal rest.
constexpr float UpperFootRest = 0.11f;
constexpr float LowerFootRest = 0.04f;
constexpr float FarthestSettle = 70.0f;

// Where a foot is in its step, in model metres and degrees.
struct FootStep {
    float Ahead = 0.0f;
    float Lift = 0.0f;
    float Fetlock = 0.0f;
};

float BendOf(const BuiltRig::Leg& leg) {
    return leg.Front ? -1.0f : 1.0f;
}

// On the ground it slides back evenly; in the air it arcs forward.
FootStep StepOf(const BuiltRig& rig, const Bearing& bearing, int index) {
    const GaitBeat& beat = bearing.Beat;
    const GaitStyle& style = bearing.Style;
    // Half the ground covered while the foot is down: a stride of 1.25 and a duty of 0.64 give
    // 0.4, so it slides from 0.4 ahead of its resting place to 0.4 behind.
    const float reach = beat.Stride * beat.Duty * 0.5f;
    const float phase = beat.LegPhase(style, index);
    if (phase < beat.Duty) return {Lerp(reach, -reach, phase / beat.Duty), 0.0f, style.FetlockStand};

    const float swing = InverseLerp(beat.Duty, 1.0f, phase);
    // The arc is 0 at both ends of the swing, so lift and fetlock meet the grounded pose without a
    // jump.
    const float arc = beat.Moving() * std::sin(swing * Pi);
    const float folded = rig.Legs[index].Front ? style.FetlockFrontSwing : style.FetlockHindSwing;
    return {Lerp(-reach, reach, Ease::InOutSine(swing)),
            arc * rig.Model.Lift * style.Lift * Lerp(0.6f, 1.2f, beat.Gait * 0.5f),
            Lerp(style.FetlockStand, folded, arc * Lerp(0.6f, 1.0f, beat.Gait))};
}

// The front feet leave the ground to strike, and fold under as it goes down.
void AddLungeAndBuckle(FootStep& step, const Bearing& bearing) {
    // A reach or buckle below zero leaves the step as it was.
    const float lunge = Max(bearing.Reactions.LungeReach(), 0.0f);
    const float buckle = Max(bearing.Down.Buckle, 0.0f);
    step.Ahead += lunge * 0.25f;
    step.Lift += lunge * bearing.Style.LungeFootLift + buckle * 0.1f;
    step.Fetlock += lunge * 40.0f + buckle * 70.0f;
}

LegAngles Stand(const BuiltRig& rig, const Bearing& bearing, int index) {
    const BuiltRig::Leg& leg = rig.Legs[index];
    FootStep step = StepOf(rig, bearing, index);
    if (leg.Front) AddLungeAndBuckle(step, bearing);
    if (index == bearing.LameLeg()) {
        // At a full limp the foot keeps 0.4 of its lift and half of its swing.
        step.Lift *= 1.0f - 0.6f * bearing.Frame.Knock.Limp;
        step.Ahead *= 1.0f - 0.5f * bearing.Frame.Knock.Limp;
    }

    const Node& trunk = *leg.Hip->Parent();
    const Vector3 hip = rig.Root->InverseTransformPoint(trunk.TransformPoint(leg.Hip->LocalPosition()));
    const float spread = (leg.Front ? GaitSpread : -GaitSpread) * bearing.Beat.Gait;
    Vector3 foot = rig.Root->TransformPoint({hip.X * FootInset, 0.0f, hip.Z + step.Ahead + spread});
    // The terrain height is in world units, so the model's clearance and lift are scaled before
    // they are added.
    foot.Y = bearing.Frame.GroundAt(foot) + bearing.Scale * (bearing.Style.FootClearance + step.Lift);
    return SolveLeg3(trunk.InverseTransformPoint(foot) - leg.Hip->LocalPosition(), *leg.Model, BendOf(leg),
                     step.Fetlock);
}

// No two legs of a corpse, and no two corpses, lie alike.
LegAngles Sprawl(const BuiltRig::Leg& leg, const Bearing& bearing, int index) {
    // With a seed of 0 the four legs get 0, 0.37, 0.74 and 0.11.
    const float fold = Frac(static_cast<float>(index) * 0.37f + bearing.Seed * 7.3f);
    const float kick = -8.0f * leg.Side * bearing.Reactions.TwitchWave();
    return {(leg.Front ? -(22.0f * fold + 18.0f) : 22.0f * fold + 14.0f) + kick,
            -BendOf(leg) * (35.0f * fold + 12.0f) * (0.4f * bearing.Down.Slack + 0.6f),
            (fold + 0.5f) * (leg.Front ? 20.0f : -15.0f)};
}

// Swings a lying leg about the body's long axis until its foot rests on the ground.
void SettleLeg(const BuiltRig& rig, const BuiltRig::Leg& leg, const Bearing& bearing) {
    const Vector3 axis = rig.Pivot->Forward();
    const Vector3 hip = leg.Hip->Position();
    const Vector3 foot = leg.Ankle->TransformPoint(Vector3::Down * leg.Model->Lower.Length);
    const float along = Vector3::Dot(foot - hip, axis);
    // Turning about the axis cannot change the part along it, so only the rest of the offset is
    // used.
    const Vector3 arm = foot - hip - axis * along;
    const Vector3 level = Vector3::Cross(Vector3::Up, axis);
    // A foot almost on the axis, or a body pointing straight up or down, gives no usable angle and
    // would lead to a division by nearly zero.
    if (arm.Length() < 0.05f || level.LengthSq() < 1e-4f) return;

    const Vector3 side = level.Normalized();
    const Vector3 up = Vector3::Cross(axis, side);
    const float rest = (leg.Side * bearing.DeathSide > 0.0f ? UpperFootRest : LowerFootRest) * bearing.Scale;
    // With a level axis, a hip 0.3 above the ground and a rest of 0.04, the rise is -0.26; an arm
    // of 0.6 then needs about -26 degrees.
    const float rise = (bearing.Frame.GroundAt(foot) + rest - hip.Y - axis.Y * along) / Max(up.Y, 0.2f);
    const float elevation = AsinDeg(rise / arm.Length());

    const float current = Atan2Deg(Vector3::Dot(arm, up), Vector3::Dot(arm, side));
    // Two angles give the same height. This takes the one on the side where the leg already lies,
    // so it does not swing across the body.
    const float wanted = Vector3::Dot(arm, side) < 0.0f ? 180.0f - elevation : elevation;
    const float swing = Clamp(DeltaAngle(current, wanted), -FarthestSettle, FarthestSettle);
    leg.Hip->Rotate(Quaternion::AngleAxis(swing * bearing.Down.Fall, axis));
}

}  // namespace

LegAngles SolveLeg3(Vector3 foot, const LegModel& leg, float bend, float fetlock) {
    const float upper = leg.Upper.Length, mid = leg.Mid.Length;
    // Steps back up the lowest segment from foot to ankle, which leaves a triangle of two
    // segments. Sideways offset is dropped because the joints only pitch.
    const Vector3 ankle = foot.WithX(0.0f) + Vector3(0.0f, CosDeg(fetlock), SinDeg(fetlock)) * leg.Lower.Length;
    // Keeps the triangle possible, so both arccosines get valid input. Segments of 0.4 and 0.35
    // allow a reach from 0.06 to just under 0.75.
    const float reach = Clamp(ankle.Length(), std::abs(upper - mid) + 0.01f, (upper + mid) * 0.999f);

    const float atHip = AcosDeg((Square(upper) + Square(reach) - Square(mid)) / (2.0f * upper * reach));
    const float atKnee = AcosDeg((Square(upper) + Square(mid) - Square(reach)) / (2.0f * upper * mid));
    // With both segments and the reach at 0.5, each angle is 60. An ankle straight below then
    // gives a front leg a hip of -60 and a knee of 120.
    const float hip = Atan2Deg(-ankle.Z, -ankle.Y) + atHip * bend;
    const float knee = -bend * (180.0f - atKnee);
    // Cancels the pitches above it, so the lowest segment keeps the fetlock's pitch against the
    // trunk.
    return {hip, knee, fetlock - (hip + knee)};
}

void PoseLegs(const BuiltRig& rig, const Bearing& bearing) {
    const float fall = bearing.Down.Fall;
    for (int index = 0; index < AnimalLegCount; ++index) {
        const BuiltRig::Leg& leg = rig.Legs[index];
        const LegAngles standing = fall < 1.0f ? Stand(rig, bearing, index) : LegAngles{};
        const LegAngles lying = fall > 0.0f ? Sprawl(leg, bearing, index) : standing;
        const auto pitch = [&](Node* joint, float LegAngles::*angle) {
            joint->SetLocalRotation(
                Quaternion::AngleAxis(LerpAngle(standing.*angle, lying.*angle, fall), Vector3::Right));
        };
        pitch(leg.Hip, &LegAngles::Hip);
        pitch(leg.Knee, &LegAngles::Knee);
        pitch(leg.Ankle, &LegAngles::Ankle);
        // Needs all three joints posed, since it measures where the foot ended up. The hip's
        // rotation is set afresh on each call, so this swing does not build up.
        if (fall > 0.0f) SettleLeg(rig, leg, bearing);
    }
}

}  // namespace OstrelKethra::Client
