/*
 * Turns a Posture into hit capsules. The torso, neck and head are stacks of flattened slices
 * placed along a bent spine, while arms and legs are two-bone limbs solved from their root to a
 * target and then cut into round pieces. The arms start from the spine at shoulder height, the
 * legs directly from the hips. Nothing is kept between calls but the posture, so each point of the
 * spine is walked anew from the hips.
 */
#include "Figure.h"

#include <span>

#include "shared/combat/Degrees.h"

namespace OstrelKethra::HitTable {
namespace {

using Shared::AnimalHitPart;

// Heights on the standing figure.
constexpr float WaistHeight = 1.17f;
constexpr float ChestHeight = 1.35f;  // The spine is straight from here up.
constexpr float ShoulderHeight = 1.43f;
constexpr float CollarHeight = 1.46f;
constexpr float NeckHeight = 1.56f;
constexpr int SpineSteps = 8;

constexpr float ShoulderHalfWidth = 0.2f;
constexpr float HipHalfWidth = 0.095f;
constexpr float UpperArmLength = 0.29f;
constexpr float ForearmLength = 0.26f;
constexpr float HandLength = 0.1f;
constexpr float ThighLength = 0.45f;
constexpr float ShinLength = 0.44f;
// With the ankle at 0.07 the heel is 0.045 up, about the foot's radius of 0.046, so a level foot
// meets the ground.
constexpr Vec3 Heel{0.0f, -0.025f, -0.03f};  // From the ankle.
constexpr Vec3 Toes{0.0f, -0.035f, 0.14f};

// A cut across the trunk or the head.
struct Slice {
    float HalfWidth;
    float HalfDepth;
    // Becomes the capsule's radius, so HalfWidth must not be smaller.
    float HalfHeight;
};

constexpr Slice Waist{0.15f, 0.105f, 0.07f};
constexpr Slice Collar{0.2f, 0.125f, 0.07f};
constexpr Slice Neck{0.06f, 0.062f, 0.05f};

struct Layer {
    float Height;
    Slice Cut;
};

constexpr Layer HipLayers[]{
    {0.93f, {0.18f, 0.12f, 0.07f}}, {1.01f, {0.175f, 0.12f, 0.07f}}, {1.09f, {0.16f, 0.11f, 0.07f}}};
// The top slice ends at 1.725 + 0.055 = 1.78, the height of the figure.
constexpr Layer HeadLayers[]{{1.615f, {0.07f, 0.095f, 0.055f}},
                             {1.65f, {0.082f, 0.108f, 0.055f}},
                             {1.69f, {0.085f, 0.11f, 0.055f}},
                             {1.725f, {0.075f, 0.098f, 0.055f}}};

// The radii of the equal pieces into which a bone is cut, from the body outwards.
constexpr float UpperArmRadii[]{0.062f, 0.052f};
constexpr float ForearmRadii[]{0.047f, 0.038f};
constexpr float HandRadii[]{0.04f};
constexpr float ThighRadii[]{0.092f, 0.075f};
constexpr float ShinRadii[]{0.063f, 0.058f, 0.046f};
constexpr float FootRadii[]{0.046f};

float Mix(float from, float to, float share) {
    return from + (to - from) * share;
}

float Sideways(int side) {
    return side == 0 ? -1.0f : 1.0f;
}

// The capsule lies across the body and its round ends count towards the width. For the waist its
// ends are 0.15 - 0.07 = 0.08 from the middle, and a stretch of 0.105 / 0.07 = 1.5 gives the
// depth.
HitCapsule SliceAt(AnimalHitPart part, const Joint& joint, Slice slice) {
    const Vec3 half = joint.Turn.Right() * (slice.HalfWidth - slice.HalfHeight);
    return {part,
            joint.At - half,
            joint.At + half,
            joint.Turn.Forward(),
            slice.HalfHeight,
            slice.HalfDepth / slice.HalfHeight};
}

// Limbs are round, so their stretch axis does not matter.
void AddBone(AnimalHitPart part, Vec3 from, Vec3 to, std::span<const float> radii, std::vector<HitCapsule>& capsules) {
    // There are as many pieces as radii, so a longer list of radii also changes the capsule counts
    // that the header gives.
    const Vec3 piece = (to - from) / static_cast<float>(radii.size());
    for (const float radius : radii) {
        capsules.push_back({part, from, from + piece, Vec3::Right, radius, 1.0f});
        from += piece;
    }
}

// Middle is the elbow or knee, End the wrist or ankle.
struct Limb {
    Vec3 Middle;
    Vec3 End;
};

// Finds the joint by the law of cosines. For a leg of 0.45 and 0.44 with a span of 0.8, the knee
// is 0.406 along the line and 0.195 off it. The target must differ from the root, and bendTowards
// must not run along the limb, or there is no direction to take.
Limb Reach(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bendTowards) {
    const Vec3 along = (target - root).Normalized();
    // Beyond full reach the limb is straight and ends short of the target.
    const float span = Min((target - root).Length(), upperLength + lowerLength);
    const float middleAlong = (Square(span) + Square(upperLength) - Square(lowerLength)) / (2.0f * span);
    // Rounding can take a straight limb slightly below zero, where the root would be NaN.
    const float middleAside = std::sqrt(Max(0.0f, Square(upperLength) - Square(middleAlong)));
    const Vec3 aside = (bendTowards - along * Vec3::Dot(bendTowards, along)).Normalized();
    return {root + along * middleAlong + aside * middleAside, root + along * span};
}

}  // namespace

Quat Pitch(float degrees) {
    return Quat::AxisAngle(Vec3::Right, Shared::Degrees::ToRadians(degrees));
}

Figure::Figure(const Posture& posture) : _posture(posture) {}

Joint Figure::Spine(float standingHeight) const {
    // Negative for a height below the hips, such as the hip slice at 0.93. The bend is then
    // clamped to 0 and the walk goes straight down along the hip pitch.
    const float step = (standingHeight - HipHeight) / SpineSteps;
    Joint joint{_posture.Hips, {}};
    for (int index = 1; index <= SpineSteps; ++index) {
        // Reaches 1 at ChestHeight. On the way to the shoulders each step is 0.06, so the sixth is
        // 0.9 bent and the last two take the chest's full pitch and yaw.
        const float bent = Clamp01(step * static_cast<float>(index) / (ChestHeight - HipHeight));
        joint.Turn = Pitch(Mix(_posture.HipPitch, _posture.ChestPitch, bent)) * Quat::FromYaw(_posture.ChestYaw * bent);
        joint.At += joint.Turn.Up() * step;
    }
    return joint;
}

Vec3 Figure::BetweenShoulders() const {
    return Spine(ShoulderHeight).At;
}

// Needs at least three torso slices: one is the neck, and the spacing of the others divides by
// their number less one. Four give heights of 1.17, 1.315 and 1.46 below the neck.
std::vector<HitCapsule> Figure::UpperBody(int torsoSlices) const {
    std::vector<HitCapsule> capsules;
    const int belowNeck = torsoSlices - 1;
    for (int index = 0; index < belowNeck; ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(belowNeck - 1);
        const Slice slice{Mix(Waist.HalfWidth, Collar.HalfWidth, share), Mix(Waist.HalfDepth, Collar.HalfDepth, share),
                          Waist.HalfHeight};
        capsules.push_back(SliceAt(AnimalHitPart::Body, Spine(Mix(WaistHeight, CollarHeight, share)), slice));
    }
    capsules.push_back(SliceAt(AnimalHitPart::Body, Spine(NeckHeight - 0.5f * Neck.HalfHeight), Neck));

    // The head sits on the end of the spine but takes its own pitch and no yaw, so it keeps facing
    // ahead when the chest turns.
    const Joint head{Spine(NeckHeight).At, Pitch(_posture.HeadPitch)};
    for (const Layer& layer : HeadLayers) {
        const Joint centre{head.ToBody({0.0f, layer.Height - NeckHeight, 0.01f}), head.Turn};
        capsules.push_back(SliceAt(AnimalHitPart::Head, centre, layer.Cut));
    }
    for (const int side : {0, 1}) AddArm(side, capsules);
    return capsules;
}

std::vector<HitCapsule> Figure::LowerBody() const {
    std::vector<HitCapsule> capsules;
    for (const Layer& layer : HipLayers)
        capsules.push_back(SliceAt(AnimalHitPart::Body, Spine(layer.Height), layer.Cut));
    for (const int side : {0, 1}) AddLeg(side, capsules);
    return capsules;
}

// The shoulders and the elbow's direction turn with the chest, but the wrist's offset stays in the
// body frame, so turning the chest does not swing the hands round.
void Figure::AddArm(int side, std::vector<HitCapsule>& capsules) const {
    const Joint chest = Spine(ShoulderHeight);
    const Vec3 shoulder = chest.ToBody({Sideways(side) * ShoulderHalfWidth, 0.0f, 0.0f});
    const Vec3 elbowTowards = chest.Turn.Rotate({Sideways(side) * 0.5f, -0.7f, -0.6f});
    const Limb arm = Reach(shoulder, chest.At + _posture.Wrists[side], UpperArmLength, ForearmLength, elbowTowards);
    AddBone(AnimalHitPart::Body, shoulder, arm.Middle, UpperArmRadii, capsules);
    AddBone(AnimalHitPart::Body, arm.Middle, arm.End, ForearmRadii, capsules);
    // The hand has no joint of its own and carries on along the forearm.
    AddBone(AnimalHitPart::Body, arm.End, arm.End + (arm.End - arm.Middle).Normalized() * HandLength, HandRadii,
            capsules);
}

void Figure::AddLeg(int side, std::vector<HitCapsule>& capsules) const {
    const Vec3 outwards = Vec3::Right * Sideways(side);
    // The hip joints stay level and apart along the body's X whatever the hip pitch is.
    const Vec3 hip = _posture.Hips + outwards * HipHalfWidth;
    const Limb leg =
        Reach(hip, _posture.Ankles[side], ThighLength, ShinLength, _posture.KneesTowards + outwards * 0.15f);
    // Hung from the ankle that was reached, not the one asked for, so the foot stays on the leg.
    const Joint foot{leg.End, Pitch(_posture.FootPitch[side])};
    AddBone(AnimalHitPart::Leg, hip, leg.Middle, ThighRadii, capsules);
    AddBone(AnimalHitPart::Leg, leg.Middle, leg.End, ShinRadii, capsules);
    AddBone(AnimalHitPart::Leg, foot.ToBody(Heel), foot.ToBody(Toes), FootRadii, capsules);
}

}  // namespace OstrelKethra::HitTable
