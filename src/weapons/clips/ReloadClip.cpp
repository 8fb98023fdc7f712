/*
 * Reads a built clip at a share of its length: Curve::At for a single value, Sample for a hand's
 * goal, GunAt for the gun's offset. They deal with the ends of the key list first, then SpanEnd
 * finds the span around the share. That works only with keys in ascending order.
 */
#include "weapons/clips/ReloadClip.h"

#include <algorithm>

#include "meshes/motion/Ease.h"

namespace OstrelKethra::Client {
namespace {

constexpr float HeldRadius = 0.018f;
constexpr float MinUpHintLengthSq = 1e-6f;

// The first key after the very first whose share is at or after this one.
template <typename Keys, typename Projection>
auto SpanEnd(const Keys& keys, float share, Projection shareOf) {
    // Starting at the second key guarantees one before the result. The list must not be empty.
    return std::ranges::find_if(
        keys.begin() + 1, keys.end(), [share](float keyShare) { return keyShare >= share; }, shareOf);
}

float Eased(float from, float to, float share) {
    // A span without length counts as finished, which avoids dividing by zero.
    return from < to ? Ease::InOutSine((share - from) / (to - from)) : 1.0f;
}

}  // namespace

ReloadClip::Curve& ReloadClip::Curve::Add(float share, float value) {
    _keys.emplace_back(share, value);
    return *this;
}

float ReloadClip::Curve::At(float share) const {
    if (_keys.empty()) return 0.0f;
    if (share <= _keys.front().X) return _keys.front().Y;
    const auto to = SpanEnd(_keys, share, &Vector2::X);
    if (to == _keys.end()) return _keys.back().Y;
    const auto from = to - 1;
    // Between {0.3, 0} and {0.42, 1}, share 0.36 is halfway and gives 0.5. The easing slows to a
    // stop at both ends of a span.
    return Lerp(from->Y, to->Y, Eased(from->X, to->X, share));
}

void ReloadClip::L(float share, At anchor, Vector3 offset, Vector3 thumb, Vector3 elbow, float curl) {
    Left.push_back({share, anchor, offset, thumb, elbow, curl});
}

void ReloadClip::R(float share, At anchor, Vector3 offset, Vector3 thumb, Vector3 elbow, float curl) {
    Right.push_back({share, anchor, offset, thumb, elbow, curl});
}

void ReloadClip::DropFreeAt(float share) {
    DropAt = share;
    DropFree = true;
}

HandTarget ReloadClip::PoseOf(const Key& key, const AnchorOf& anchor, float weight) {
    if (key.A == At::Rest) return HandTarget::None;
    const Vector3 forward = key.Thumb.Normalized();
    // Takes the part along the thumb out of the elbow hint, leaving an up at right angles to it.
    // If the two are parallel nothing is left, and a cross product with Right is used instead.
    Vector3 up = key.Elbow - forward * Vector3::Dot(forward, key.Elbow);
    if (up.LengthSq() < MinUpHintLengthSq) up = Vector3::Cross(forward, Vector3::Right);
    return {anchor(key.A) + key.Off, Quaternion::LookRotation(forward, up.Normalized()), weight, key.Curl, HeldRadius};
}

HandTarget ReloadClip::Sample(const std::vector<Key>& keys, float share, const AnchorOf& anchor) {
    if (keys.empty()) return HandTarget::None;
    // Weight 0, so the first key's pose does not count yet.
    if (share <= keys.front().T) return PoseOf(keys.front(), anchor, 0);
    const auto next = SpanEnd(keys, share, &Key::T);
    if (next == keys.end()) return PoseOf(keys.back(), anchor, 1);

    const Key& previous = *(next - 1);
    const float blend = Eased(previous.T, next->T, share);
    // A rest key has no place to blend with, so the other key's pose is held while its weight
    // rises or falls.
    if (previous.A == At::Rest) return PoseOf(*next, anchor, blend);
    if (next->A == At::Rest) return PoseOf(previous, anchor, 1 - blend);
    const HandTarget from = PoseOf(previous, anchor, 1), to = PoseOf(*next, anchor, 1);
    return {Vector3::Lerp(from.Pos, to.Pos, blend), Quaternion::Slerp(from.Rot, to.Rot, blend), 1,
            Lerp(from.Curl, to.Curl, blend), HeldRadius};
}

std::optional<Pose> ReloadClip::GunAt(float share) const {
    if (Gun.size() < 2) return std::nullopt;
    // At and beyond both ends the gun has no offset. The negated test sends a NaN share here too.
    if (!(share > Gun.front().T && share < Gun.back().T)) return Pose{};
    const auto to = SpanEnd(Gun, share, &GunSample::T), from = to - 1;
    // Linear, unlike the eased curves and hands.
    return Pose::Lerp(from->Offset, to->Offset, InverseLerp(from->T, to->T, share));
}

}  // namespace OstrelKethra::Client
