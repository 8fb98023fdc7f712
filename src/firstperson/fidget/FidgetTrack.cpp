/*
 * Stores keys as three lists of equal length and samples them with a cubic curve. At holds the end
 * values outside the keys, and between them finds the segment and blends move and turn in the same
 * way. Angles are blended as plain numbers, so whole spins survive until Wrap.
 */
#include "firstperson/fidget/FidgetTrack.h"

#include <cmath>

namespace OstrelKethra::Client {
namespace {

// Keeps keys at the same share from dividing by zero.
constexpr float ShortestSpan = 1e-4f;

float Wrap180(float degrees) {
    // 270 becomes -90 and -360 becomes 0. The clamp catches rounding at the edges.
    const float turned = Clamp(degrees - std::floor(degrees / 360.0f) * 360.0f, 0.0f, 360.0f);
    return turned > 180.0f ? turned - 360.0f : turned;
}

}  // namespace

FidgetTrack& FidgetTrack::Key(float t, Vector3 move, Vector3 turn) {
    _t.push_back(t);
    _p.push_back(move);
    _e.push_back(turn);
    return *this;
}

void FidgetTrack::At(float t, Vector3& move, Vector3& turn) const {
    move = turn = Vector3::Zero;
    if (_t.empty()) return;
    if (t <= _t.front()) {
        move = _p.front();
        turn = _e.front();
        return;
    }
    if (t >= _t.back()) {
        move = _p.back();
        turn = _e.back();
        return;
    }
    // Stops at the last pair, so segment + 1 stays a valid key.
    int segment = 0;
    while (segment < static_cast<int>(_t.size()) - 2 && _t[segment + 1] < t) ++segment;
    move = Hermite(_p, segment, t);
    turn = Hermite(_e, segment, t);
}

Vector3 FidgetTrack::Wrap(Vector3 euler) {
    return {Wrap180(euler.X), Wrap180(euler.Y), Wrap180(euler.Z)};
}

Vector3 FidgetTrack::Hermite(const std::vector<Vector3>& values, int i, float t) const {
    const float span = Max(_t[i + 1] - _t[i], ShortestSpan);
    const float u = Clamp01((t - _t[i]) / span);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return values[i] * (2 * u3 - 3 * u2 + 1) + Tangent(values, i) * (span * (u3 - 2 * u2 + u)) +
           values[i + 1] * (3 * u2 - 2 * u3) + Tangent(values, i + 1) * (span * (u3 - u2));
}

Vector3 FidgetTrack::Tangent(const std::vector<Vector3>& values, int k) const {
    // Flat ends make the motion start and stop gently.
    if (k <= 0 || k >= static_cast<int>(values.size()) - 1) return Vector3::Zero;
    const float span = _t[k + 1] - _t[k - 1];
    return span > ShortestSpan ? (values[k + 1] - values[k - 1]) / span : Vector3::Zero;
}

}  // namespace OstrelKethra::Client
