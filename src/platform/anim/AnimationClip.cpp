/*
 * Samples keyed values by finding the pair of keys around a time, and looks up a clip's tracks by
 * bone name.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace OstrelKethra::Platform {

template <typename T>
T Keys<T>::Sample(float time, const T& unkeyed) const {
    if (IsEmpty()) return unkeyed;
    // Written as a negation so that a NaN time also ends here. Past both tests there are at least
    // two keys.
    if (!(time > Times.front())) return Values.front();
    if (time >= Times.back()) return Values.back();

    // Keys are mostly evenly spaced, so the proportional guess is right or next to it.
    const float share = (time - Times.front()) / (Times.back() - Times.front());
    std::size_t key = Min(static_cast<std::size_t>(share * static_cast<float>(Times.size() - 1)), Times.size() - 2);
    while (time < Times[key]) --key;
    while (time >= Times[key + 1]) ++key;
    return T::LerpUnclamped(Values[key], Values[key + 1], (time - Times[key]) / (Times[key + 1] - Times[key]));
}

template struct Keys<Vector3>;
template struct Keys<Quaternion>;

// A later call that adds a track may move the others, so don't keep the reference.
BoneTrack& AnimationClip::Track(std::string_view bone) {
    const auto found = std::ranges::find(Tracks, bone, &BoneTrack::Bone);
    return found != Tracks.end() ? *found : Tracks.emplace_back(BoneTrack{std::string(bone)});
}

}  // namespace OstrelKethra::Platform
