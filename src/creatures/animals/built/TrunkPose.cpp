/*
 * Places, turns and scales the pivot, then bends chest and haunch against each other. Slope,
 * stride, fight, lunge, limp and collapse are added into one offset and one rotation, with the
 * standing parts weighted by Upright so that they give way in a fall. The returned pitch and yaw
 * let the neck and tail counter or follow the trunk. Nothing is stored between calls, so the pose
 * depends only on the rig and the bearing.
 */
#include "creatures/animals/built/TrunkPose.h"

#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SteepestPitch = 28.0f;
constexpr float FlinchRoll = 7.0f;
constexpr float SharpestBend = 10.0f;
constexpr float HarvestedScale = 0.8f;

// The ground under the front and the hind hips.
struct Slope {
    float Rise = 0.0f;  // Of their mean over the root, in model metres.
    float Pitch = 0.0f;
};

Slope SlopeUnder(const BuiltRig& rig, const Bearing& bearing) {
    const Vector3 root = rig.Root->Position();
    const Vector3 ahead = rig.Root->Forward() * bearing.Scale;
    const float front = bearing.Frame.GroundAt(root + ahead * rig.Model.Front.Hip.Z);
    const float hind = bearing.Frame.GroundAt(root + ahead * rig.Model.Hind.Hip.Z);
    // Positive pitch tips the front down, hence the minus: ground 0.2 higher in front over a span
    // of 1 gives about -11 degrees.
    const float pitch = -Atan2Deg(front - hind, bearing.Scale * rig.Model.HipSpan());
    return {((front + hind) * 0.5f - root.Y) / bearing.Scale, Clamp(pitch, -SteepestPitch, SteepestPitch)};
}

// How far the body sinks onto the lame leg while that bears weight, 0..1.
float LimpDip(const Bearing& bearing) {
    const GaitBeat& beat = bearing.Beat;
    // A run uses the trot's footfalls too, and the tables are not blended as they are in LegPhase.
    const GaitStyle::Footfalls& footfalls = beat.Gait < 1.0f ? bearing.Style.Walk : bearing.Style.Trot;
    const float phase = Frac(beat.Phase + footfalls[bearing.LameLeg()]);
    // The sine is 0 as the foot lands and leaves and peaks halfway between, so the dip comes and
    // goes smoothly.
    return phase < beat.Duty ? beat.Moving() * bearing.Frame.Knock.Limp * std::sin(phase / beat.Duty * Pi) : 0.0f;
}

// From the hips down to where they are when it lies on its belly.
float BellyDrop(const BuiltRig& rig, const Bearing& bearing) {
    // Hips at 0.8 on an animal 1.2 high drop 0.8 - 0.384 = 0.416. The floor of 0 keeps low hips
    // from being raised.
    return Max(rig.Model.Middle().Y - 0.32f * bearing.Def.Height, 0.0f);
}

float StandingHeight(const BuiltRig& rig, const Bearing& bearing, const Slope& slope) {
    const GaitBeat& beat = bearing.Beat;
    const GaitStyle& style = bearing.Style;
    const float leap = std::sin(beat.Angle()) * beat.Running() * style.Float;
    // Two bobs a cycle. Before the style's factor, the height grows from 0.012 at a walk to 0.026
    // from a trot upwards.
    const float bob = std::cos(2.0f * beat.Angle()) * style.Bob * (Clamp01(beat.Gait) * 0.014f + 0.012f);
    // Even at rest the body sinks by 0.04 of the front leg's length, which leaves the legs some
    // length to spare.
    const float crouch = rig.Model.Front.Length() * (bearing.Fight * 0.06f + 0.04f + beat.Running() * style.Crouch);
    // With only one end down the middle sinks by half the drop, and the kneeling pitch in
    // PivotPitch supplies the rest at that end.
    const float kneel = (bearing.Down.FrontLow + bearing.Down.HindLow) * 0.5f * BellyDrop(rig, bearing);
    return slope.Rise + beat.Moving() * (leap + bob) - crouch - kneel;
}

// The pivot is on the ground, but the body is to roll about its hips and come to rest on its flank.
Vector3 FallOffset(const BuiltRig& rig, const Bearing& bearing, float roll) {
    const Collapse& down = bearing.Down;
    if (down.Fall <= 0.0f) return {};
    const float hipHeight = rig.Model.Middle().Y;
    const float hipsNow = Lerp(hipHeight, bearing.Def.Width * 0.5f + 0.01f, down.Fall);
    // Rolling about the pivot would carry the hips sideways and down, and this offset undoes that.
    // With hips at 0.8, a width of 0.4 and a full fall at a roll of 90, it is 0.8 across and 0.21
    // up, which leaves the hips 0.21 above the pivot's resting place.
    return {hipHeight * SinDeg(roll), hipsNow - hipHeight * CosDeg(roll) + down.Bounce * down.Fall, 0.0f};
}

Vector3 PivotOffset(const BuiltRig& rig, const Bearing& bearing, const Slope& slope, float roll, float limpDip) {
    const float lunge = bearing.Reactions.LungeReach();
    const float breath = bearing.Frame.Animal.Dead() ? 0.0f : std::sin(bearing.Clock * 1.7f) * 0.004f;
    const float sag = rig.Model.Front.Length() * (bearing.Down.Buckle * 0.18f + limpDip * 0.07f);
    const float height = bearing.Down.Upright() * StandingHeight(rig, bearing, slope) + lunge * 0.05f + breath - sag;
    return Vector3(0.0f, height, lunge * bearing.Style.LungeReach) + FallOffset(rig, bearing, roll);
}

// The swing of the back at a run, `lead` radians ahead of the stride.
float Gallop(const Bearing& bearing, float lead) {
    const GaitBeat& beat = bearing.Beat;
    // Running is 0 up to a trot, so the back flexes only beyond that.
    return std::sin(beat.Angle() + lead) * beat.Moving() * beat.Running() * bearing.Style.Flex;
}

float PivotPitch(const BuiltRig& rig, const Bearing& bearing, const Slope& slope) {
    const Collapse& down = bearing.Down;
    const float kneel = Atan2Deg((down.FrontLow - down.HindLow) * BellyDrop(rig, bearing), rig.Model.HipSpan());
    const float rear = bearing.Style.LungePitch * bearing.Reactions.LungeReach();
    const float standing =
        down.Upright() * slope.Pitch + 0.5f * Gallop(bearing, 0.6f) - rear + 4.0f * bearing.Fight + kneel;
    return 2.0f * bearing.Reactions.TwitchWave() + 14.0f * down.Buckle + down.Upright() * standing;
}

// Returns its pitch.
float PosePivot(const BuiltRig& rig, const Bearing& bearing) {
    const Slope slope = SlopeUnder(rig, bearing);
    const float limpDip = LimpDip(bearing);
    const float roll = bearing.Down.Fall * bearing.DeathSide * AnimalHits::LieRoll +
                       bearing.Reactions.FlinchWave() * FlinchRoll * bearing.Reactions.FlinchSide;
    // Stagger is kept out of the roll given to PivotOffset, so it tips the body about the pivot on
    // the ground with no correction at the hips.
    const float stagger = 9.0f * bearing.Down.Wobble + 6.0f * limpDip * bearing.DeathSide;
    const float pitch = PivotPitch(rig, bearing, slope);
    rig.Pivot->SetLocalPose(PivotOffset(rig, bearing, slope, roll, limpDip),
                            Quaternion::Euler(pitch, 0.0f, roll + stagger));

    // A corpse's health is what is left to harvest.
    const RemoteAnimal& animal = bearing.Frame.Animal;
    // With half the harvest left, the corpse is drawn at 0.9 of its size. A living animal keeps
    // full size whatever its health.
    rig.Pivot->SetLocalScale(animal.Dead() ? Lerp(HarvestedScale, 1.0f, animal.Health) : 1.0f);
    return pitch;
}

}  // namespace

TrunkBend PoseTrunk(const BuiltRig& rig, const Bearing& bearing) {
    const float pitch = PosePivot(rig, bearing);

    const Collapse& down = bearing.Down;
    const GaitBeat& beat = bearing.Beat;
    const float flex = down.Upright() * Gallop(bearing, 1.2f);
    // A Turn of 120 bends the body by 6 degrees; from 200 on it stays at 10.
    const float bend = down.Upright() * Clamp(bearing.Turn * 0.05f, -SharpestBend, SharpestBend);
    // The walk offset of the left front leg ties the sway to that leg, so at a walk the sway
    // passes through 0 as its foot lands.
    const float sway =
        down.Upright() * beat.Moving() * bearing.Style.Roll * std::sin(beat.Angle() + TwoPi * bearing.Style.Walk[0]);
    const float twist = down.Slack * 4.0f * bearing.DeathSide;
    rig.Chest->SetLocalEulerAngles({8.0f * down.Buckle - 0.6f * flex, bend, sway + twist});
    // The opposite signs curve the back instead of turning the whole trunk. The flex is split 0.6
    // to the chest and 0.4 to the haunch.
    rig.Haunch->SetLocalEulerAngles({0.4f * flex, -0.6f * bend, -0.4f * sway - 0.5f * twist});
    return {pitch + flex, bend};
}

}  // namespace OstrelKethra::Client
