/*
 * Builds an animal's thirteen capsules from its skeleton's measurements, in its own frame with the
 * ground at height zero. Standing and fallen bodies go through the same builder, which lays trunk,
 * neck and head on construction and then takes the four legs in turn, so both poses list their
 * capsules in the same order. A fallen body is first built upright with splayed legs and then
 * rolled over as a whole. The sprawl of its legs depends on the id alone, so repeated calls agree.
 */
#include "shared/combat/hits/AnimalSkeleton.h"

#include <cmath>

#include "shared/combat/Degrees.h"
#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Shared::AnimalHits {
namespace {

constexpr float GoldenFraction = 0.6180339f;
constexpr float NoLengthSq = 1e-8f;

constexpr int LegCount = 4;
constexpr float KneeInset = 0.96f;  // A standing leg leans in under the body.
constexpr float FootInset = 0.92f;

constexpr float LyingNeckPitch = -12.0f;
constexpr float LyingHeadDroop = 10.0f;
constexpr float LyingClearance = 0.01f;
constexpr float FrontLegSprawl = 18.0f;
constexpr float HindLegSprawl = 14.0f;
constexpr float SprawlVariety = 22.0f;
constexpr float SprawlPhaseRange = 7.3f;
constexpr float SprawlPhasePerLeg = 0.37f;

float Fraction(float value) {
    // The remainder keeps the sign of `value`, so the result lies in [0, 1) only for values of
    // zero or more.
    return std::fmod(value, 1.0f);
}

// A section that is flatter than it is wide becomes round.
HitCapsule Cap(AnimalHitPart part, Vec3 from, Vec3 to, float halfWidth, float halfHeight, Vec3 up) {
    if (const Vec3 axis = to - from; axis.LengthSq() > NoLengthSq) {
        const Vec3 along = axis.Normalized();
        // Keeps only the part of `up` that is square to the axis, so the stretch thickens the
        // section and does not lengthen the capsule.
        up -= along * Vec3::Dot(up, along);
    }
    // Nothing is left of an `up` that ran along the axis, and normalizing that would give no
    // direction.
    const Vec3 stretchAxis = up.LengthSq() > NoLengthSq ? up.Normalized() : Vec3::Up;
    // Half-width 0.2 and half-height 0.3 give a radius of 0.2 and a stretch of 1.5; a half-height
    // of 0.1 gives a stretch of 1.
    return {part, from, to, stretchAxis, halfWidth, halfHeight > halfWidth ? halfHeight / halfWidth : 1.0f};
}

// Legs are numbered front left, front right, hind left, hind right.
bool IsFront(int leg) {
    return leg < 2;
}

LegPair LegOf(const Skeleton& skeleton, int leg) {
    LegPair measures = IsFront(leg) ? skeleton.Front : skeleton.Hind;
    // The even legs are the left ones. `measures` is a copy, so the mirroring leaves the skeleton
    // as it was.
    if (leg % 2 == 0) measures.Hip.X = -measures.Hip.X;
    return measures;
}

class BodyBuilder {
public:
    BodyBuilder(const Skeleton& skeleton, float neckPitch, float headPitch) {
        for (const Ell& section : skeleton.Torso) {
            Add(Cap(AnimalHitPart::Body, {0.0f, section.Y, section.Z0}, {0.0f, section.Y, section.Z1}, section.W,
                    section.H, Vec3::Up));
        }
        NeckAndHead(skeleton, neckPitch, headPitch);
    }

    void AddLeg(const LegPair& leg, Vec3 knee, Vec3 foot, Vec3 depthAxis) {
        Add(Cap(AnimalHitPart::Leg, leg.Hip, knee, leg.W, leg.D, depthAxis));
        Add(Cap(AnimalHitPart::Leg, knee, foot, leg.LowR, leg.LowR, Vec3::Forward));
    }

    const SkeletonCapsules& Capsules() const { return _capsules; }

private:
    // The four legs take eight of the thirteen places, so trunk, neck and head must supply exactly
    // five segments. One more makes `at` throw; one fewer leaves a default capsule, with the part
    // `None`, at the end.
    void Add(const HitCapsule& capsule) { _capsules.at(_count++) = capsule; }

    void NeckAndHead(const Skeleton& skeleton, float neckPitch, float headPitch) {
        const auto onNeck = [&](Vec3 point) { return skeleton.NeckPivot + RotX(point, neckPitch); };
        // The order matters: a head point turns about the head's pivot first, and the result is a
        // point in the neck's frame that the neck's pitch then carries along. The head therefore
        // tilts by the sum of both pitches.
        const auto onHead = [&](Vec3 point) { return onNeck(skeleton.HeadPivot + RotX(point, headPitch)); };
        const Vec3 neckUp = RotX(Vec3::Up, neckPitch);
        const Vec3 headUp = RotX(RotX(Vec3::Up, headPitch), neckPitch);
        for (const Seg& segment : skeleton.Neck)
            Add(Cap(AnimalHitPart::Body, onNeck(segment.A), onNeck(segment.B), segment.W, segment.H, neckUp));
        for (const Seg& segment : skeleton.Head)
            Add(Cap(AnimalHitPart::Head, onHead(segment.A), onHead(segment.B), segment.W, segment.H, headUp));
    }

    SkeletonCapsules _capsules;
    std::size_t _count = 0;
};

SkeletonCapsules RollOntoSide(SkeletonCapsules capsules, float pivotY, float restY, float roll) {
    const auto rolled = [&](Vec3 point) {
        return Vec3(0.0f, restY, 0.0f) + RotZ(point - Vec3(0.0f, pivotY, 0.0f), roll);
    };
    for (HitCapsule& capsule : capsules) {
        capsule.A = rolled(capsule.A);
        capsule.B = rolled(capsule.B);
        // A direction turns but does not move, so it gets neither pivot nor rest height.
        capsule.U = RotZ(capsule.U, roll);
    }
    return capsules;
}

}  // namespace

SkeletonCapsules Standing(const Skeleton& skeleton, float neckPitch, float headPitch) {
    BodyBuilder body(skeleton, neckPitch, headPitch);
    for (int index = 0; index < LegCount; ++index) {
        const LegPair leg = LegOf(skeleton, index);
        const Vec3 knee(leg.Hip.X * KneeInset, leg.Hip.Y - leg.Upper, leg.Hip.Z);
        // The foot's end sits one lower-leg radius up, so that its round end just touches the
        // ground. `Rest` plays no part here: the lower leg spans whatever height is left. With the
        // hip at X 0.5 the knee is at 0.48 and the foot at 0.46.
        const Vec3 foot(leg.Hip.X * FootInset, leg.LowR, leg.Hip.Z + skeleton.Foot * 0.5f);
        body.AddLeg(leg, knee, foot, Vec3::Forward);
    }
    return body.Capsules();
}

SkeletonCapsules Lying(const Skeleton& skeleton, const AnimalDef& animal, int id) {
    BodyBuilder body(skeleton, LyingNeckPitch, skeleton.HeadPitch + LyingHeadDroop);
    const float phase = Individuality(id) * SprawlPhaseRange;
    for (int index = 0; index < LegCount; ++index) {
        const LegPair leg = LegOf(skeleton, index);
        // The step per leg keeps the four legs from lying parallel. For id 1 the phase is about
        // 4.51, so leg 0 gets 0.51 * 22, about 11 degrees, and leg 1 gets 0.88 * 22, about 19.
        const float variety = Fraction(phase + static_cast<float>(index) * SprawlPhasePerLeg) * SprawlVariety;
        // A negative angle swings a leg towards +Z and a positive one towards -Z, so front legs
        // reach forwards and hind legs backwards. Leg 0 of id 1 ends up at about -29 degrees.
        const float angle = IsFront(index) ? -(variety + FrontLegSprawl) : variety + HindLegSprawl;
        const Vec3 down = RotX({0.0f, -1.0f, 0.0f}, angle);
        body.AddLeg(leg, leg.Hip + down * leg.Upper, leg.Hip + down * (leg.Upper + leg.Rest),
                    RotX(Vec3::Forward, angle));
    }
    // The roll turns about the mean hip height, and that line then comes to rest half the animal's
    // width above the ground, plus a small clearance.
    const float hipY = (skeleton.Front.Hip.Y + skeleton.Hind.Hip.Y) * 0.5f;
    return RollOntoSide(body.Capsules(), hipY, animal.Width * 0.5f + LyingClearance,
                        LieRoll * static_cast<float>(LieSide(id)));
}

Vec3 RotX(Vec3 vector, float degrees) {
    const float cosine = std::cos(Degrees::ToRadians(degrees));
    const float sine = std::sin(Degrees::ToRadians(degrees));
    return {vector.X, vector.Y * cosine - vector.Z * sine, vector.Y * sine + vector.Z * cosine};
}

Vec3 RotZ(Vec3 vector, float degrees) {
    const float cosine = std::cos(Degrees::ToRadians(degrees));
    const float sine = std::sin(Degrees::ToRadians(degrees));
    return {vector.X * cosine - vector.Y * sine, vector.X * sine + vector.Y * cosine, vector.Z};
}

float Individuality(int id) {
    // Ids 1, 2 and 3 give about 0.62, 0.24 and 0.85.
    return Fraction(static_cast<float>(id) * GoldenFraction);
}

}  // namespace OstrelKethra::Shared::AnimalHits
