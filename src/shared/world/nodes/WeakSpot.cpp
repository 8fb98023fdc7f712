/*
 * Chooses weak spots and tests whether blows land on them. Pick draws a fresh spot by trial, while
 * PickNear scores a series of short hops from the old spot and keeps the best. Both get their
 * randomness from Draw, a hash of node id, sequence number and draw number, so no state is kept
 * and the same arguments repeat the same spot. Position turns a spot into a world point, which the
 * hit tests compare with a hit point or a ray.
 */
#include "shared/world/nodes/WeakSpot.h"

#include <cmath>

#include "base/Math.h"
#include "shared/world/terrain/ValueNoise.h"

namespace OstrelKethra::Shared::WeakSpot {
namespace {

constexpr float FullTurn = 6.2831855f;
constexpr float FacingSlack = 0.0001f;

constexpr HeightRange TreeBand{0.5f, 1.75f};
constexpr HeightRange RockBand{0.12f, 1.6f};
constexpr float AboveRockBase = 0.1f;
constexpr float BelowRockTop = 0.18f;
constexpr float FlatTopNormalY = 0.85f;
constexpr float OverhangNormalY = -0.35f;

constexpr int PickAttempts = 8;
constexpr int NearCandidates = 32;
constexpr float ShortestHop = 0.27f;
constexpr float HopSpread = 0.16f;
constexpr float TightestCurve = 0.15f;  // The radius that turns a hop into an angle is never smaller.

constexpr float StrayPenalty = 4.0f;  // Per radian or metre outside the allowed patch.
constexpr float HopPenalty = 6.0f;    // Per metre too near or too far.
constexpr float SummitPenalty = 2.0f;
constexpr float TiltPenalty = 1.0f;

// The draw numbers and the multiplier decide which hash is read, so changing them at a call moves
// the spots; client and server must change together.
float Draw(const NodeSpawn& node, int32_t seq, int drawsPerSeq, int draw) {
    return Hash01(node.Id, WrapAdd(WrapMul(seq, drawsPerSeq), draw));
}

// True where the rock is too narrow, or where it ends within `headroom` above the height.
bool NearSummit(const NodeSpawn& rock, float height, float smallestRadius, float headroom) {
    return NodeShapes::Radius(rock, height) < smallestRadius || NodeShapes::Radius(rock, height + headroom) <= 0.0f;
}

float NormalY(const NodeSpawn& node, SurfaceSpot spot) {
    return NodeShapes::Normal(node, spot.Angle, spot.Height).Y;
}

bool IsOnFlank(const NodeSpawn& rock, SurfaceSpot spot) {
    if (NearSummit(rock, spot.Height, 0.3f, 0.2f)) return false;
    const float normalY = NormalY(rock, spot);
    return normalY > OverhangNormalY && normalY < FlatTopNormalY;
}

// How far a value lies outside a range.
float Excess(float value, float low, float high) {
    return value < low ? low - value : Max(0.0f, value - high);
}

// The part of a node's surface that faces the gatherer.
struct Patch {
    float Toward;
    float HalfAngle;
    HeightRange Heights;

    // The difference is wrapped before clamping, so a patch may straddle the half turn: from 3.1
    // to -3.1 is about 0.08 radians, not -6.2. The resulting angle can lie outside -pi..pi.
    SurfaceSpot Confine(SurfaceSpot spot) const {
        return {Toward + Clamp(Wrap(spot.Angle - Toward), -HalfAngle, HalfAngle),
                Clamp(spot.Height, Heights.Min, Heights.Max)};
    }

    float Penalty(SurfaceSpot spot) const {
        return Excess(std::abs(Wrap(spot.Angle - Toward)), 0.0f, HalfAngle) * StrayPenalty +
               Excess(spot.Height, Heights.Min, Heights.Max) * StrayPenalty;
    }
};

struct ScoredSpot {
    SurfaceSpot Spot;
    float Penalty;
};

// Straying is charged on the spot as drawn; summit, tilt and hop length are then judged on the
// confined spot, which is the one returned. A stray of 0.1 radians costs 0.4, and a hop of 0.5 m
// costs (0.5 - 0.45) * 6 = 0.3.
ScoredSpot Score(const NodeSpawn& node, const Patch& patch, Vec3 startPoint, SurfaceSpot spot) {
    float penalty = patch.Penalty(spot);
    if (penalty > 0.0f) spot = patch.Confine(spot);
    if (node.Kind != NodeKind::Tree) {
        if (NearSummit(node, spot.Height, 0.25f, 0.15f)) penalty += SummitPenalty;
        if (Excess(NormalY(node, spot), OverhangNormalY, FlatTopNormalY) > 0.0f) penalty += TiltPenalty;
    }
    return {spot, penalty + Excess((Position(node, spot) - startPoint).Length(), NearMin, NearMax) * HopPenalty};
}

}  // namespace

HeightRange Band(const NodeSpawn& node) {
    if (node.Kind == NodeKind::Tree) return TreeBand;
    const float low = Max(RockBand.Min, NodeShape::Base(node) + AboveRockBase);
    const float high = Min(RockBand.Max, NodeShapes::Top(node) - BelowRockTop);
    const float middle = (high + low) * 0.5f;
    // A whole rock gets 0.12 to 1.6 - 0.18 = 1.42, a broken one 0.12 to 0.72. Should the limits
    // cross, both become their middle, so that Clamp still gets an ordered range.
    return high < low ? HeightRange{middle, middle} : HeightRange{low, high};
}

SurfaceSpot Pick(const NodeSpawn& node, int32_t seq, float toward) {
    SurfaceSpot spot;
    for (int attempt = 0; attempt < PickAttempts; ++attempt) {
        const float around = Draw(node, seq, 2, 1 + 97 * attempt);
        const float up = Draw(node, seq, 2, 2 + 97 * attempt);
        spot.Angle = ((around + around) - 1.0f) * Spread + toward;
        // A trunk has no summit or tilt to avoid, so the first draw stands, at a height from 0.6
        // to 1.8.
        if (node.Kind == NodeKind::Tree) return {spot.Angle, up * 1.2f + 0.6f};
        spot.Height = (up * 0.375f + 0.19f) * NodeShapes::Top(node);
        // If all eight attempts fail, the last one is returned although it is off the flank.
        if (IsOnFlank(node, spot)) break;
    }
    return spot;
}

SurfaceSpot PickNear(const NodeSpawn& node, int32_t seq, SurfaceSpot from, float toward) {
    const Patch patch{toward, FacingOf(node.Kind), Band(node)};
    // The old spot may lie outside the patch, because the gatherer has moved or because Pick can
    // place a tree spot at 1.8, above the band's 1.75.
    SurfaceSpot start = patch.Confine(from);
    if (NodeShapes::Radius(node, start.Height) <= 0.0f) start.Height = patch.Heights.Min;
    const Vec3 startPoint = Position(node, start);
    const float curve = Max(TightestCurve, NodeShapes::Radius(node, start.Height));

    ScoredSpot best{start, MaxFloat};
    // Stops at the first candidate without penalty; otherwise the lowest penalty wins, and the
    // earlier one on a tie. The number and order of candidates are therefore part of the result.
    for (int i = 0; i < NearCandidates && best.Penalty > 0.0f; ++i) {
        const float bearing = (Draw(node, seq, 131, 3 + 7 * i) * Pi) * 2.0f;
        const float hop = Draw(node, seq, 131, 5 + 7 * i) * HopSpread + ShortestHop;
        // Dividing by the radius turns metres along the surface into radians: 0.3 m sideways on a
        // trunk of radius 0.2 is 1.5 radians. That is far beyond a tree's 30 degrees, so trees
        // favour steep hops.
        const SurfaceSpot spot{start.Angle + (hop * std::cos(bearing)) / curve, start.Height + hop * std::sin(bearing)};
        const ScoredSpot candidate = Score(node, patch, startPoint, spot);
        if (candidate.Penalty < best.Penalty) best = candidate;
    }
    return best.Spot;
}

Vec3 Position(const NodeSpawn& node, SurfaceSpot spot) {
    return NodeShapes::Point(node, spot.Angle, spot.Height);
}

SurfaceSpot ToSurface(const NodeSpawn& node, Vec3 point) {
    return {Toward(node, point.X, point.Z), point.Y - node.Y};
}

float Toward(const NodeSpawn& node, float x, float z) {
    // The arguments are x before z because angles start at +z and grow towards +x.
    return std::atan2(x - node.X, z - node.Z);
}

float Wrap(float angle) {
    return std::remainder(angle, FullTurn);
}

bool FacesPoint(const NodeSpawn& node, float angle, float x, float z, float within) {
    return std::abs(Wrap(angle - Toward(node, x, z))) <= within + FacingSlack;
}

bool IsHitAt(const NodeSpawn& node, SurfaceSpot spot, Vec3 hitPoint, float slack) {
    return (hitPoint - Position(node, spot)).LengthSq() <= Square(slack + Radius);
}

// Takes the point of the ray closest to the spot and measures the gap there. A spot behind the
// origin is no hit; with slack 0.12 the gap may be up to 0.37 m.
bool IsHit(const NodeSpawn& node, SurfaceSpot spot, Vec3 origin, Vec3 direction, float reach, float slack) {
    const Vec3 toSpot = Position(node, spot) - origin;
    const float along = Vec3::Dot(toSpot, direction);
    if (along < 0.0f || along > (reach + Radius) + slack) return false;
    return (toSpot - direction * along).LengthSq() <= Square(slack + Radius);
}

float Hash01(int32_t a, int32_t b) {
    return ValueNoise::PairHash(a, b, 0);
}

}  // namespace OstrelKethra::Shared::WeakSpot
