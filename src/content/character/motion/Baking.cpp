/*
 * Samples a posture function at evenly spaced phases, solves each posture into a pose and writes
 * the poses out as clip tracks. Key lists take the same road: `Through` turns a list into such a
 * function by way of `Interpolate`, and `Bake` does the sampling for loops and one-shots alike.
 * Nothing is kept between calls.
 */
#include "content/character/motion/Baking.h"

#include <algorithm>
#include <bit>

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr int OneShotFrames = 48;

using Channels = std::array<float, sizeof(Posture) / sizeof(float)>;

Channels ChannelsOf(const PostureKey& key) {
    // Blending treats a posture as a flat row of floats, so `Posture` may hold nothing but floats:
    // the cast would hand over the bits of any other field as a meaningless number.
    return std::bit_cast<Channels>(key.Value);
}

// The harmonic mean of the slopes on both sides of a key; flat where they disagree, and at the ends.
Channels SlopesAt(const PostureKeys& keys, std::size_t key) {
    Channels slopes{};
    if (key == 0 || key + 1 == keys.size()) return slopes;
    const Channels before = ChannelsOf(keys[key - 1]);
    const Channels here = ChannelsOf(keys[key]);
    const Channels after = ChannelsOf(keys[key + 1]);
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const float in = (here[i] - before[i]) / (keys[key].Time - keys[key - 1].Time);
        const float out = (after[i] - here[i]) / (keys[key + 1].Time - keys[key].Time);
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. The test also keeps two zero slopes from
        // dividing by zero.
        if (in * out > 0.0f) slopes[i] = 2.0f * in * out / (in + out);
    }
    return slopes;
}

// Keys of every `every`-th pose, the last included; what never changes gets a single key.
template <typename T, typename Read>
Keys<T> KeysOf(const std::vector<HumanPose>& poses, float seconds, Read read, std::size_t every = 1) {
    const bool still = std::ranges::all_of(poses, [&](const HumanPose& pose) { return read(pose) == read(poses[0]); });
    // The last pose is reached only when `every` divides the number of steps, which `Bake`
    // ensures: 28 steps made twice as fine give 57 poses, and every second one gives 56 / 2 + 1 =
    // 29 keys.
    const std::size_t count = still ? 1 : (poses.size() - 1) / every + 1;
    Keys<T> keys;
    keys.Times.reserve(count);
    keys.Values.reserve(count);
    for (std::size_t key = 0; key < count; ++key) {
        const std::size_t frame = key * every;
        keys.Add(seconds * static_cast<float>(frame) / static_cast<float>(poses.size() - 1), read(poses[frame]));
    }
    return keys;
}

// The bones' turns are keyed `frames` times over the clip and the hips' place `hipsFiner` times as often.
AnimationClip Bake(AnimationClip clip, int frames, const std::function<Posture(float)>& postureAt, int hipsFiner = 1) {
    const int hipsFrames = frames * hipsFiner;
    std::vector<HumanPose> poses;
    poses.reserve(hipsFrames + 1);
    for (int frame = 0; frame <= hipsFrames; ++frame)
        poses.push_back(Solve(postureAt(static_cast<float>(frame) / static_cast<float>(hipsFrames))));
    const auto every = static_cast<std::size_t>(hipsFiner);
    clip.Tracks.reserve(HumanBoneCount);
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        clip.Tracks.push_back(
            {.Bone = std::string(NameOf(bone)),
             .Rotation = KeysOf<Quaternion>(
                 poses, clip.Length, [bone](const HumanPose& pose) { return pose.Rotations[bone]; }, every)});
    }
    clip.Track(NameOf(HumanBone::Hips)).Position =
        KeysOf<Vector3>(poses, clip.Length, [](const HumanPose& pose) { return pose.HipsOffset; });
    return clip;
}

// Holds the list by reference, so the function must not outlive it; its callers finish baking
// before they return. The phase is scaled by the last key's time, so key times may be in any unit
// that starts at 0.
auto Through(const PostureKeys& keys) {
    return [&keys](float phase) { return Interpolate(keys, phase * keys.back().Time); };
}

}  // namespace

// Needs at least two keys, with rising times. A time outside the list is held at the nearest end
// key.
Posture Interpolate(const PostureKeys& keys, float time) {
    std::size_t key = 0;
    while (key + 2 < keys.size() && time > keys[key + 1].Time) ++key;
    const float span = keys[key + 1].Time - keys[key].Time;
    const float share = Clamp01((time - keys[key].Time) / span);
    const Channels to = ChannelsOf(keys[key + 1]);
    const Channels leaving = SlopesAt(keys, key);
    const Channels arriving = SlopesAt(keys, key + 1);
    Channels values = ChannelsOf(keys[key]);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The slope term vanishes at shares 0 and 1, so it never moves the curve off its keys.
        values[i] = SmoothLerp(values[i], to[i], share) +
                    span * share * (1.0f - share) * (leaving[i] * (1.0f - share) - arriving[i] * share);
    }
    return std::bit_cast<Posture>(values);
}

AnimationClip BakeLoop(std::string name, float seconds, const std::function<Posture(float)>& postureAt, int hipsFiner) {
    return Bake({.Name = std::move(name), .Length = seconds, .Loop = true}, LoopKeys, postureAt, hipsFiner);
}

AnimatorMotion OneShot(std::string name, float seconds, const PostureKeys& keys) {
    return AnimatorMotion::Single(
        Share(Bake({.Name = std::move(name), .Length = seconds}, OneShotFrames, Through(keys))));
}

AnimatorMotion KeyedLoop(std::string name, float seconds, const PostureKeys& keys) {
    return AnimatorMotion::Single(Share(BakeLoop(std::move(name), seconds, Through(keys))));
}

AnimationClipPtr Share(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace OstrelKethra::Client::CharacterArt
