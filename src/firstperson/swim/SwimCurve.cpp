/*
 * Evaluates a closed, timed cubic Hermite curve, returning the position together with its
 * derivative.
 */
#include "firstperson/swim/SwimCurve.h"

#include "base/Math.h"

namespace OstrelKethra::Client::SwimCurve {
namespace {

constexpr int Count = static_cast<int>(Keys.size());

Vector3 Tangent(int key) {
    const int previous = (key + Count - 1) % Count;
    const int next = (key + 1) % Count;
    // Neighbours across the seam are shifted by a whole cycle: for key 0 the previous time is 0.8
    // - 1 = -0.2, so the gap to 0.3 is 0.5.
    const float before = Times[previous] - (previous > key ? 1.0f : 0.0f);
    const float after = Times[next] + (next < key ? 1.0f : 0.0f);
    return (Keys[next] - Keys[previous]) / (after - before);
}

}  // namespace

Sample At(float t) {
    // A time below 0 finds no key and clamps to the last one.
    int from = Count - 1;
    for (int key = 0; key < Count; ++key)
        if (Times[key] <= t) from = key;
    const int to = (from + 1) % Count;
    const float start = Times[from];
    const float end = to == 0 ? 1.0f : Times[to];
    const float span = end - start;
    const float s = Clamp01((t - start) / span);
    // Tangents are per cycle, so each is scaled to its segment's length; this keeps the velocity
    // continuous across unevenly spaced keys.
    const Vector3 m0 = Tangent(from) * span;
    const Vector3 m1 = Tangent(to) * span;
    const Vector3 p0 = Keys[from];
    const Vector3 p1 = Keys[to];
    const float s2 = s * s;
    const float s3 = s2 * s;
    const Vector3 position =
        p0 * (2 * s3 - 3 * s2 + 1) + m0 * (s3 - 2 * s2 + s) + p1 * (-2 * s3 + 3 * s2) + m1 * (s3 - s2);
    const Vector3 velocity =
        (p0 * (6 * s2 - 6 * s) + m0 * (3 * s2 - 4 * s + 1) + p1 * (6 * s - 6 * s2) + m1 * (3 * s2 - 2 * s)) / span;
    return {position, velocity};
}

}  // namespace OstrelKethra::Client::SwimCurve
