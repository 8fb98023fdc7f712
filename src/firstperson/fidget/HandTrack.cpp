/*
 * Keeps keyed hand poses in two lists that share their times: the spline holds positions, `_k`
 * holds orientations and finger curls. At samples both for one moment. Keys must be added in
 * rising time, because the search walks forward and stops at the first key not yet passed.
 */
#include "firstperson/fidget/HandTrack.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestAxis = 1e-5f;
constexpr float FanPerFinger = 0.18f;
constexpr int Fingers = 4;
constexpr int ThumbEntry = 4;

Vector3 UnitOrZero(Vector3 v) {
    return v.Length() < ShortestAxis ? Vector3::Zero : v.Normalized();
}

float SmoothStep(float u) {
    return u * u * (3 - 2 * u);
}

}  // namespace

HandTrack& HandTrack::Key(float t, Vector3 at, Vector3 palm, Vector3 fingers, float curl, float thumb, float spread) {
    _k.push_back({t, Palm(Left, palm, fingers), curl, thumb, spread});
    _pos.Key(t, at, Vector3::Zero);
    return *this;
}

Quaternion HandTrack::Palm(bool left, Vector3 palm, Vector3 fingers) {
    const Vector3 normal = UnitOrZero(palm);
    // Drops the part of the finger direction that runs along the palm normal, so the two axes are
    // at right angles.
    if (normal != Vector3::Zero) fingers -= normal * Vector3::Dot(fingers, normal);
    const Vector3 along = UnitOrZero(fingers);
    const float side = left ? -1.0f : 1.0f;
    return Quaternion::LookRotation(Vector3::Cross(normal, along) * side, -along);
}

Pose HandTrack::At(float t, std::array<float, 5>* curls) const {
    Vector3 position, unused;
    _pos.At(t, position, unused);
    if (_k.empty()) return {position, Quaternion::Identity};

    // The cast to int matters: with one key the bound is -1 and the loop ends, where an unsigned
    // size would wrap.
    int i = 0;
    while (i < static_cast<int>(_k.size()) - 2 && _k[i + 1].T < t) ++i;
    const K& a = _k[i];
    const K& b = _k.size() > 1 ? _k[i + 1] : a;

    float w = 0.0f;
    if (_k.size() == 1 || a.T >= b.T)
        w = t >= b.T ? 1.0f : 0.0f;
    else
        w = SmoothStep(Clamp01((t - a.T) / (b.T - a.T)));
    if (t <= _k.front().T) w = 0.0f;

    const float r = Clamp01(w);
    if (curls) {
        const float curl = Lerp(a.Curl, b.Curl, r);
        const float spread = Lerp(a.Spread, b.Spread, r);
        // With curl 0.5 and spread 1 the fingers get 0.23, 0.41, 0.59 and 0.77.
        for (int finger = 0; finger < Fingers; ++finger)
            (*curls)[finger] = Clamp01(curl + spread * (static_cast<float>(finger) - 1.5f) * FanPerFinger);
        (*curls)[ThumbEntry] = Clamp01(Lerp(a.Thumb, b.Thumb, r));
    }
    return {position, Quaternion::Slerp(a.R, b.R, w)};
}

}  // namespace OstrelKethra::Client
