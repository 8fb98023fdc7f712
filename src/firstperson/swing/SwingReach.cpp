#include "firstperson/swing/SwingReach.h"

#include <algorithm>
#include <cmath>

namespace OstrelKethra::Client {
namespace {

using Key = SwingPoses::Key;
using Swing = SwingPoses::Swing;

constexpr int Steps = 24;
constexpr int Halvings = 10;

// Degrees, each within half a turn of `near`, so that a blend between the two takes the short way round.
Vector3 Beside(Vector3 angles, Vector3 near) {
    const auto one = [](float angle, float to) { return to + std::remainder(angle - to, 360.0f); };
    return {one(angles.X, near.X), one(angles.Y, near.Y), one(angles.Z, near.Z)};
}

}  // namespace

bool SwingReach::Surface::Holds(Vector3 point, float margin) const {
    const Vector3 from = point - Point;
    if (Radius <= 0.0f) return Vector3::Dot(from, Normal) < margin;
    // Measured from the upright axis behind the point where the aim met the surface.
    const Vector3 fromAxis = from + Normal * Radius;
    const Vector3 across = fromAxis - Up * Vector3::Dot(fromAxis, Up);
    return across.Length() < Radius + margin;
}

bool SwingReach::Meets(const Key& key, const Hold& hold, std::span<const Vector3> corners, const Surface& surface) {
    // The view model's own chain: the pivot turns the wrist, which carries the item by its grip point.
    const Quaternion pivot = Quaternion::Euler(key.Pivot + hold.Lean);
    const Quaternion wrist = Quaternion::Euler(key.Wrist);
    const Vector3 wristAt = key.Off + hold.Grip - hold.Pivot;
    const auto seen = [&](Vector3 inItem) {
        const Vector3 fromGrip = hold.ItemTurn * (inItem - hold.GripPoint);
        return hold.Eye.TransformPoint(hold.Pivot + pivot * (wristAt + wrist * fromGrip));
    };
    if (surface.Holds(seen(hold.GripPoint), Clearance + HandRadius)) return true;
    for (const Vector3 corner : corners)
        if (surface.Holds(seen(corner), Clearance)) return true;
    return false;
}

float SwingReach::ShareAt(const Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                          const Surface& surface) {
    const auto meets = [&](float share) {
        return Meets(Key::Lerp(swing.Wind, swing.Hit, share), hold, corners, surface);
    };
    if (meets(0.0f)) return 0.0f;
    float before = 0.0f;
    for (int step = 1; step <= Steps; ++step) {
        const float share = static_cast<float>(step) / Steps;
        if (!meets(share)) {
            before = share;
            continue;
        }
        float after = share;
        for (int i = 0; i < Halvings; ++i) {
            const float middle = (before + after) * 0.5f;
            (meets(middle) ? after : before) = middle;
        }
        return before;
    }
    return 1.0f;
}

// The pivot keeps its wind-up turn and the wrist takes the rest of the blow's: swung about the pivot, a hand carried
// far from the table's blow would sweep past the eye on its way.
Swing SwingReach::HandToSurface(const Swing& swing, const Hold& hold, float length, const Surface& surface) {
    const float away = surface.Point.Length();
    if (away < 1e-3f) return swing;
    const float back = std::max(length, HandRadius) + Clearance;
    const Vector3 target = surface.Point * (std::clamp(away - back, 0.0f, HandReach) / away);
    const Quaternion pivot = Quaternion::Euler(swing.Wind.Pivot + hold.Lean);
    const Quaternion blow = Quaternion::Euler(swing.Hit.Pivot + hold.Lean) * Quaternion::Euler(swing.Hit.Wrist);
    const Vector3 wrist = Beside((pivot.Inverse() * blow).EulerAngles(), swing.Wind.Wrist);
    const Vector3 off =
        pivot.Inverse() * (hold.Eye.InverseTransformPoint(target) - hold.Pivot) - (hold.Grip - hold.Pivot);
    const Key hit{off, swing.Wind.Pivot, wrist};
    return Swing{swing.Wind, hit, hit, swing.Draw, swing.HitStop, swing.Kick, swing.Roll};
}

Swing SwingReach::DrawnBack(const Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                            const Surface& surface) {
    const Vector3 stroke = swing.Hit.Off - swing.Wind.Off;
    if (stroke.LengthSq() < 1e-8f) return swing;
    const Vector3 back = -stroke.Normalized();
    const auto woundBy = [&](float distance) {
        Key wind = swing.Wind;
        wind.Off += back * distance;
        return wind;
    };
    Swing drawn = swing;
    drawn.Wind = woundBy(MostDrawBack);
    if (Meets(drawn.Wind, hold, corners, surface)) return drawn;
    float meets = 0.0f;
    float clears = MostDrawBack;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (meets + clears) * 0.5f;
        (Meets(woundBy(middle), hold, corners, surface) ? meets : clears) = middle;
    }
    drawn.Wind = woundBy(std::min(clears + LeastStroke, MostDrawBack));
    return drawn;
}

const Swing& SwingReach::Limit(const Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                               const Surface& surface) {
    float length = 0.0f;
    for (const Vector3 corner : corners) length = std::max(length, corner.Z - hold.GripPoint.Z);
    if (!corners.empty() && length < ShortestItem) {
        _cut = HandToSurface(swing, hold, length, surface);
        return LimitFitted(_cut, hold, corners, surface);
    }
    return LimitFitted(swing, hold, corners, surface);
}

const Swing& SwingReach::LimitFitted(const Swing& swing, const Hold& hold, std::span<const Vector3> corners,
                                     const Surface& surface) {
    float share = ShareAt(swing, hold, corners, surface);
    if (share >= 1.0f) return swing;
    Swing from = swing;
    if (share <= 0.0f) {
        from = DrawnBack(swing, hold, corners, surface);
        share = ShareAt(from, hold, corners, surface);
        // Still in it as far back as the hand goes, the blow travels a stroke all the same: one that ends short of
        // the keyed wind-up, so no deeper than the item already was.
        const float stroke = Vector3::Distance(from.Wind.Off, from.Hit.Off);
        if (share <= 0.0f && stroke > LeastStroke) share = LeastStroke / stroke;
    }
    // The blow ends on the surface; a miss has nothing to follow through past it either.
    const Key met = Key::Lerp(from.Wind, from.Hit, share);
    _cut = Swing{from.Wind, met, met, from.Draw, from.HitStop, from.Kick, from.Roll};
    return _cut;
}

}  // namespace OstrelKethra::Client
