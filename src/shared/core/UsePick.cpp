/*
 * Picks a candidate in three passes, each run only when the one before found nothing. All passes
 * share one linear search that is given a filter and a comparison, and they return an index into
 * the caller's span, so it is valid only for that list.
 */
#include "shared/core/UsePick.h"

#include <cmath>

#include "base/Math.h"

namespace OstrelKethra::Shared::UsePick {
namespace {

constexpr float SameAngle = 0.001f;
constexpr float SamePoint = 0.0001f;

using Candidate = const UseCandidate&;

// The first of equals wins.
int Best(std::span<const UseCandidate> candidates, auto competes, auto beats) {
    // An index of -1 means no competitor yet, so `beats` is not called without a current best.
    int best = -1;
    for (int index = 0; index < std::ssize(candidates); ++index) {
        Candidate candidate = candidates[index];
        if (candidate.Source == UseSource::None || !competes(candidate)) continue;
        if (best < 0 || beats(candidate, candidates[best])) best = index;
    }
    return best;
}

bool HitSooner(Candidate candidate, Candidate best) {
    return candidate.RayDistance < best.RayDistance;
}

bool Nearer(Candidate candidate, Candidate best) {
    return candidate.Distance < best.Distance;
}

bool CloserToAim(Candidate candidate, Candidate best) {
    const float gain = best.AngleDeg - candidate.AngleDeg;
    // Angles within `SameAngle` count as equal and the distance decides, so tiny jitter in the
    // view does not switch the target.
    return std::abs(gain) <= SameAngle ? Nearer(candidate, best) : gain > 0.0f;
}

}  // namespace

int Choose(std::span<const UseCandidate> candidates, float cone) {
    const auto isHit = [](Candidate candidate) { return candidate.RayHit; };
    const auto isNear = [](Candidate candidate) { return candidate.Proximity; };
    const auto isNearAndAhead = [cone](Candidate candidate) {
        return candidate.Proximity && candidate.AngleDeg <= cone;
    };
    if (const int hit = Best(candidates, isHit, HitSooner); hit >= 0) return hit;
    if (const int ahead = Best(candidates, isNearAndAhead, CloserToAim); ahead >= 0) return ahead;
    return Best(candidates, isNear, Nearer);
}

float AngleTo(Vec3 origin, Vec3 direction, Vec3 point) {
    const Vec3 toPoint = point - origin;
    const float distance = toPoint.Length();
    // A point at the origin has no direction, so it counts as straight ahead instead of dividing
    // by zero.
    if (distance < SamePoint) return 0.0f;
    // Rounding can push the cosine just past 1, where `acos` would give NaN.
    return std::acos(Clamp(Vec3::Dot(toPoint, direction) / distance, -1.0f, 1.0f)) * 180.0f / Pi;
}

}  // namespace OstrelKethra::Shared::UsePick
