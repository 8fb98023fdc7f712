// The corrections of one leg, in their order.
#include "avatar/pose/LegAlignment.h"

#include <limits>

#include "platform/math/Scalar.h"

namespace OstrelKethra::Client {
namespace {

constexpr float Tiny = 0.000001f;
// How much of a leg's line from the hip points down, from level to upright: from `LyingLeg` a turn about the line
// starts to turn its planted foot in plan, from `SteepLeg` it does so wholly and the foot's turn starts to be read from
// above, and from `StandingLeg` that reading alone turns the leg.
constexpr float LyingLeg = 0.2f;
constexpr float SteepLeg = 0.5f;
constexpr float StandingLeg = 0.7f;
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Degrees of a planted leg's turn about its own line from which the foot reads as pointing somewhere the turn cannot
// mend, so that the leg is left as it stands; and of the turn that brings a bent knee over its planted foot, from which
// the knee is left where it points.
constexpr float MostLegTurn = 80.0f;
constexpr float MostKneeOverFootTurn = 70.0f;
// Of a planted foot's line to the toe that may point up or down, about 37 degrees, for its leg to be turned so that it
// points along the walking line: steeper, as at heel strike or toe-off, the foot's heading in plan says little of
// where it points.
constexpr float SteepestPointedFoot = 0.6f;
// Of a foot's line to the toe that may point up or down for what a turn carries it in plan, seen from above, to count
// in whole, and over how much more that count fades out. On level ground the count starts to fade where
// `SteepestPointedFoot` cuts off the planted leg's turn, but it bounds another rule. On a hillside a foot turned in
// plan toward the fall line also pitches its toes up against the ground under it, so there the turn counts on steeper
// feet too, up to `SlopeLevel` more on ground that rises `LevelSlope` degrees or more along the foot.
constexpr float LevelEnough = 0.6f;
constexpr float LevelFade = 0.1f;
constexpr float SlopeLevel = 0.3f;
constexpr float LevelSlope = 24.0f;
constexpr int KeptSteps = 10;  // Halvings of a turn kept within the way: within a thousandth of it.
// Of a thigh's direction that points back against the walk: from the first a knee whose ankle lies above the hip is
// read as bending down under the leg's line, wholly from the second. A crouched leg's thigh, folded ahead, swung back
// by 0.09 at most walking across the steepest slope.
constexpr float ThighBackFrom = 0.2f;
constexpr float ThighBackTo = 0.4f;

// 1 while the toe is within 2 cm of its ground, 0 from 8 cm up; the pitch's weight reaches 0 at 10 cm.
float Plant(float height) {
    return Clamp01(1.0f - (height - 0.02f) / 0.06f);
}
float PlantPitch(float height) {
    return Clamp01(1.0f - (height - 0.02f) / 0.08f);
}

Vector3 Unit(Vector3 v) {
    return v.Length() <= 0.00001f ? Vector3{} : v / v.Length();
}

float Sign(float value) {
    return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f;
}

// The part of an angle beyond a tolerance, with its sign.
float Beyond(float angle, float tolerance) {
    return Sign(angle) * Max(0.0f, std::abs(angle) - tolerance);
}

// The turn that brings a knee `off` degrees from the walking line onto it: the whole angle from the tolerance on, and
// within it a share that grows with the angle, so that a knee near the line stays nearly as the clip has it, none
// jumps, and none is left more than a quarter of the tolerance off. Stopped at the tolerance's edge, a knee would sit a
// degree or two to the side of the line all stride long, and as the leg swings through upright that small offset
// turns from the inside of the body to the outside and back.
float OntoLine(float off, float tolerance) {
    return off * Clamp01(std::abs(off) / Max(tolerance, 0.01f));
}

float BendOf(Vector3 thigh, Vector3 shin, Vector3 ankle) {
    const Vector3 upper = shin - thigh;
    const Vector3 lower = ankle - shin;
    if (upper.Length() * lower.Length() < 1e-15f) return 0.0f;
    return Vector3::Angle(upper, lower);
}

struct LegPose {
    const LegAlignment::Leg& Leg;
    const LegAlignment::Way& Way;
    Vector3 Ankle;
    float Bend;

    float Planted() const { return Plant(Leg.Toe->Position().Y - Way.ToeGround); }
    // 1 for a foot within 17.5° of level, 0 from 30° on: a steeper foot, as at toe-off, points nowhere in plan.
    float Level(Vector3 foot) const { return Clamp01((0.5f - std::abs(Unit(foot).Y)) / 0.2f); }

    // Turns the leg about its line from the hip to the ankle; gives the turn, in degrees about that line.
    float KneeTowardWalk() const {
        const float weight = Clamp01((Bend - 6.0f) / 10.0f);
        if (weight <= 0.0f) return 0.0f;
        const Vector3 line = HipToAnkle();
        const Vector3 knee = Vector3::ProjectOnPlane(Leg.Shin->Position() - Leg.Thigh->Position(), line);
        const Vector3 walk = WalkAcross(line);
        if (knee.LengthSq() <= Tiny || walk.LengthSq() <= 0.0001f) return 0.0f;
        const float off = Vector3::SignedAngle(knee, walk, line);
        const float angle = weight * Clamp01((walk.Length() - 0.25f) / 0.3f) * OntoLine(off, Way.KneeTol);
        if (std::abs(angle) <= 0.01f) return 0.0f;
        Leg.Thigh->Rotate(Quaternion::AngleAxis(angle, line));
        return angle;
    }

    Vector3 HipToAnkle() const { return Unit(Ankle - Leg.Thigh->Position()); }

    // The knee's turn `angle`, which carried the foot from its line to the toe `before` about the leg's line, carries a
    // planted foot no further off the walking line seen from above than it was, or than the foot's tolerance: of what
    // it would carry it further, the foot is given back as much as it is planted, and its toe stays where it stood as
    // the knee comes round over it. Carried whole, a foot too steep for its own turn in plan stayed wherever the knee
    // left it, and crouched bodies turning on the spot on the steepest slopes pointed their feet 77-97 degrees off the
    // body's forward. `planted` is how planted the foot stood before the knee's turn, which may itself lift the toe.
    void KeepPlantedFootOnWay(Vector3 before, float planted, float angle) const {
        if (planted <= 0.0f || std::abs(angle) <= 0.01f) return;
        const Vector3 line = HipToAnkle();
        const float kept = KeptWithinWay(before, line, angle);
        const float back = planted * (kept - angle);
        if (std::abs(back) > 0.01f) Leg.Foot->Rotate(Quaternion::AngleAxis(back, line));
    }

    // The walking direction seen along the leg's line from the hip to the ankle. Where the ankle lies above the hip,
    // as a trailing foot does high up a steep slope behind a body walking down it, the walking direction falls across
    // that line pointing up, while the knee of a leg reaching back and up bends down under the line: there, as the
    // thigh points back from the hip, the upright part of the direction across the line is turned over. A crouched
    // leg folded up over its line, its thigh ahead, keeps to the walk as it falls. The upright part is nothing where
    // the line lies level or square to the walk, and the turn comes in as the thigh swings back, so the direction does
    // not jump. Read only as it falls, the trailing knee lay 170-180 degrees off the walk, and turned round its line
    // toward a knee over it, the leg swung its lifting foot 70-100 degrees aside of the walk down a rock's flank.
    Vector3 WalkAcross(Vector3 line) const {
        const Vector3 walk = Vector3::ProjectOnPlane(Way.Fwd, line);
        if (line.Y <= 0.0f) return walk;
        const float back = -Vector3::Dot(Unit(Leg.Shin->Position() - Leg.Thigh->Position()), Way.Fwd);
        const float turnedOver = Clamp01((back - ThighBackFrom) / (ThighBackTo - ThighBackFrom));
        const Vector3 upright = Unit(Vector3::ProjectOnPlane(Vector3::Up, line));
        return walk - upright * (2.0f * turnedOver * Vector3::Dot(walk, upright));
    }

    void UntwistAnkle() const {
        if (!LegAlignment::AnkleTwistFix) return;
        const float planted = Planted();
        if (planted >= 0.999f) return;
        const Vector3 shinToAnkle = Ankle - Leg.Shin->Position();
        const Vector3 toToe = Leg.Toe->Position() - Ankle;
        if (shinToAnkle.LengthSq() <= Tiny || toToe.LengthSq() <= Tiny) return;
        const Vector3 along = Unit(shinToAnkle);
        const float across = Clamp01((0.95f - std::abs(Vector3::Dot(along, Unit(toToe)))) / 0.2f);
        const Vector3 around = Vector3::ProjectOnPlane(toToe, along);
        const Vector3 knee =
            Vector3::ProjectOnPlane(Leg.Shin->Position() - Leg.Thigh->Position(), Unit(Ankle - Leg.Thigh->Position()));
        const float kneeWeight = Clamp01((Bend - 5.0f) / 15.0f) * Min(knee.Length() / 0.02f, 1.0f);
        const Vector3 forward = Unit(Vector3::ProjectOnPlane(Way.Fwd, along));
        const Vector3 kneeWay =
            knee.LengthSq() > 1e-8f ? Unit(Vector3::ProjectOnPlane(Unit(knee), along)) * kneeWeight : Vector3{};
        if (across <= 0.0f || around.LengthSq() <= Tiny) return;
        const Vector3 goal = forward * (1.0f - kneeWeight) + kneeWay;
        if (goal.LengthSq() <= 0.0001f) return;
        const float off = Vector3::SignedAngle(around, goal, along);
        const float angle = (1.0f - planted) * across * Beyond(off, LegAlignment::AnkleTolerance);
        const float kept = KeptWithinWay(toToe, along, angle);
        if (std::abs(kept) > 0.01f) Leg.Foot->Rotate(Quaternion::AngleAxis(kept, along));
    }

    // Degrees off the walking line, seen from above, of a foot line turned `angle` about `axis`.
    float OffWay(Vector3 foot, Vector3 axis, float angle) const {
        const Vector3 flat = (Quaternion::AngleAxis(angle, axis) * foot).Flat();
        return flat.LengthSq() <= Tiny ? 0.0f : std::abs(Vector3::SignedAngle(flat, Way.Fwd, Vector3::Up));
    }

    // A turn about the shin toward where a bent knee points, seen from above, can carry a lifted foot further off the
    // walking line than it was: across a leg reaching aside and down a hillside, by up to 15 degrees as the heel leaves
    // the ground. Of such a turn the foot takes what keeps it within the foot's tolerance, or within where it was,
    // wherever it lies, or the whole turn would lay it, near enough level for the turn in plan to be read: walking
    // aside down the steepest slope, a lifting foot whose toe pointed 44-50 degrees under its ankle was turned level
    // and 30-35 degrees off the walking line.
    float KeptWithinWay(Vector3 foot, Vector3 axis, float angle) const {
        const float enough = LevelEnough + SlopeLevel * Clamp01(std::abs(Way.Slope) / LevelSlope);
        const auto levelOf = [&](Vector3 line) {
            return Clamp01((enough + LevelFade - std::abs(Unit(line).Y)) / LevelFade);
        };
        const float level = Max(levelOf(foot), levelOf(Quaternion::AngleAxis(angle, axis) * foot));
        const float allowed = Max(OffWay(foot, axis, 0.0f), Way.FootTol);
        if (level <= 0.0f || OffWay(foot, axis, angle) <= allowed) return angle;
        float within = 0.0f, beyond = 1.0f;
        for (int step = 0; step < KeptSteps; ++step) {
            const float half = 0.5f * (within + beyond);
            (OffWay(foot, axis, angle * half) <= allowed ? within : beyond) = half;
        }
        return Lerp(angle, angle * within, level);
    }

    void PitchFoot() const {
        if (std::isnan(Way.Pitch0)) return;
        const Vector3 toe = Unit(Leg.Toe->Position() - Leg.Foot->Position());
        const float excess = AsinDeg(Clamp(toe.Y, -1.0f, 1.0f)) - Way.Pitch0;
        const Vector3 flat = toe.Flat().LengthSq() <= 0.0025f ? Way.Fwd : Unit(toe.Flat());
        const Vector3 axis = Vector3::Cross(Vector3::Up, flat);
        if (excess > 0.0f) {
            const float allowance =
                Min(excess, LegAlignment::MaxToesUp) * (1.0f - PlantPitch(Leg.Toe->Position().Y - Way.ToeGround));
            if (excess - allowance > 0.01f) Leg.Foot->Rotate(Quaternion::AngleAxis(excess - allowance, axis));
        } else if (Way.Front > 0.0f) {
            const float floor = 84.0f * Min(Way.Front, 1.0f) - 90.0f;
            if (excess < floor) Leg.Foot->Rotate(Quaternion::AngleAxis(excess - floor, axis));
        }
    }

    void PointPlantedLeg() const {
        if (!LegAlignment::AnkleTwistFix) return;
        const float planted = Planted();
        const Vector3 leg = Leg.Foot->Position() - Leg.Thigh->Position();
        const Vector3 foot = Leg.Toe->Position() - Leg.Foot->Position();
        if (planted <= 0.001f || leg.LengthSq() <= Tiny || foot.LengthSq() <= Tiny) return;
        if (std::abs(Unit(foot).Y) >= SteepestPointedFoot) return;
        const Vector3 line = Unit(leg);
        const Vector3 now = Vector3::ProjectOnPlane(foot, line);
        const Vector3 way = Vector3::ProjectOnPlane(Way.FootWay, line);
        if (now.LengthSq() <= Tiny || way.LengthSq() <= 0.0001f) return;
        const float across = planted * Beyond(Vector3::SignedAngle(now, way, line), Way.FootTol);
        if (std::abs(across) >= MostLegTurn) return;
        const float fromAbove = TurnSeenFromAbove(foot, line, planted);
        float angle = Upright(line) * Min(std::abs(across), std::abs(fromAbove)) * Sign(across);
        if (std::isfinite(fromAbove)) angle = Lerp(angle, fromAbove, ReadFromAbove(line));
        // The reading from above has no bound of its own: across a leaning leg a foot far off in plan may read within
        // the bound and ask half a turn seen from above.
        if (std::abs(angle) <= 0.01f || std::abs(angle) >= MostLegTurn) return;
        Leg.Thigh->Rotate(Quaternion::AngleAxis(angle, line));
    }

    // How far a leg standing steeply enough for its foot's turn to be read from above turns as that reading asks,
    // rather than as the reading across its line does: 0 where the line points down `SteepLeg` of its length, 1 from
    // `StandingLeg`. Across a leg that leans, a foot pitched well down reads nearer the walking line than it
    // points seen from above: a crouched body's right foot, up on its toes 37 degrees toe-down diagonally up the rock,
    // read 4.1 degrees off the walk across its leg, within the tolerance, and 15.8 from above.
    static float ReadFromAbove(Vector3 line) { return Clamp01((-line.Y - SteepLeg) / (StandingLeg - SteepLeg)); }

    // 1 for a leg's line from the hip that points down steeply enough for a turn about it to turn its foot in plan,
    // fading to 0 as the line lies down toward level, as a crouched leg's does whose foot stands up a steep slope
    // beside the hip: turned about a level line, a foot only pitches, and read across that line its turn in plan comes
    // out at anything. Across the steepest slope such a foot read 84 degrees off the walking line where it stood 4 off
    // seen from above, and the leg was turned 80 degrees on a frame where it came within the bound of a turn.
    static float Upright(Vector3 line) { return Clamp01((-line.Y - LyingLeg) / (SteepLeg - LyingLeg)); }

    // Seen across a leg that leans, as a crouched strafe's does, a foot's turn reads up to twice what it is from
    // above, where the foot check reads it; the turn that brings the foot within its tolerance there. A turn of the
    // leg about its own line turns the foot by the share of it that the line stands upright. No bound where the view
    // from above says nothing.
    float TurnSeenFromAbove(Vector3 foot, Vector3 line, float planted) const {
        const Vector3 way = Way.FootWay.Flat();
        if (foot.Flat().LengthSq() <= Tiny || way.LengthSq() <= 0.0001f || line.Y > -SteepLeg) return Infinity;
        return planted * Beyond(Vector3::SignedAngle(foot.Flat(), way, Vector3::Up), Way.FootTol) / line.Y;
    }

    void YawFoot() const {
        const Vector3 foot = Leg.Toe->Position() - Leg.Foot->Position();
        if (foot.LengthSq() < Tiny) return;
        const float steep = std::abs(Unit(foot).Y);
        const float weight = LegAlignment::AnkleTwistFix ? Planted() * Level(foot) : Clamp01((0.85f - steep) / 0.2f);
        if (foot.Flat().LengthSq() <= Tiny || weight <= 0.0f) return;
        const float angle = weight * Beyond(Vector3::SignedAngle(foot.Flat(), Way.FootWay, Vector3::Up), Way.FootTol);
        if (std::abs(angle) > 0.01f) Leg.Foot->Rotate(Quaternion::AngleAxis(angle, Vector3::Up));
    }

    void KneeOverFoot() const {
        if (!LegAlignment::AnkleTwistFix || Bend <= 8.0f) return;
        const float planted = Planted();
        const Vector3 leg = Leg.Foot->Position() - Leg.Thigh->Position();
        const Vector3 flat = (Leg.Toe->Position() - Leg.Foot->Position()).Flat();
        if (planted <= 0.001f || leg.LengthSq() <= Tiny || flat.LengthSq() <= Tiny) return;
        const Vector3 line = Unit(leg);
        const Vector3 knee = Vector3::ProjectOnPlane(Leg.Shin->Position() - Leg.Thigh->Position(), line);
        const Vector3 over = Vector3::ProjectOnPlane(Unit(flat), line);
        if (knee.LengthSq() <= Tiny || over.LengthSq() <= 0.0001f) return;
        const float angle = planted * Level(Leg.Toe->Position() - Leg.Foot->Position()) *
                            Beyond(Vector3::SignedAngle(knee, over, line), LegAlignment::AnkleTolerance) *
                            Clamp01((Bend - 8.0f) / 10.0f);
        if (std::abs(angle) <= 0.01f || std::abs(angle) >= MostKneeOverFootTurn) return;
        const Quaternion footRotation = Leg.Foot->Rotation();
        Leg.Thigh->Rotate(Quaternion::AngleAxis(angle, line));
        Leg.Foot->SetRotation(footRotation);
    }
};

}  // namespace

void LegAlignment::AlignLeg(const Leg& leg, const Way& way) {
    const Vector3 ankle = leg.Foot->Position();
    if ((ankle - leg.Thigh->Position()).LengthSq() < Tiny) return;
    const LegPose pose{leg, way, ankle, BendOf(leg.Thigh->Position(), leg.Shin->Position(), ankle)};
    if (!leg.Toe) {
        if (KneeFix) pose.KneeTowardWalk();
        return;
    }
    if (KneeFix) {
        const Vector3 toeLine = leg.Toe->Position() - ankle;
        const float planted = pose.Planted();
        const float turn = pose.KneeTowardWalk();
        pose.KeepPlantedFootOnWay(toeLine, planted, turn);
    }
    pose.UntwistAnkle();
    pose.PitchFoot();
    pose.UntwistAnkle();
    pose.PointPlantedLeg();
    pose.YawFoot();
    pose.KneeOverFoot();
}

void LegAlignment::KneeTowardWalk(const Leg& leg, const Way& way) {
    const Vector3 ankle = leg.Foot->Position();
    if ((ankle - leg.Thigh->Position()).LengthSq() < Tiny) return;
    const Quaternion footRotation = leg.Foot->Rotation();
    const LegPose pose{leg, way, ankle, BendOf(leg.Thigh->Position(), leg.Shin->Position(), ankle)};
    pose.KneeTowardWalk();
    leg.Foot->SetRotation(footRotation);
}

}  // namespace OstrelKethra::Client
