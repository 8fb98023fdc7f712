/*
 * Turns one glTF animation into a clip. Each channel names a node and a sampler; the sampler's
 * times and values become keys in the track for that node's name, mirrored into our space where
 * needed. The clip ends with the latest key of its tracks.
 */
#include "platform/resources/gltf/GltfClips.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// Reads one sampler's keys, passing each value through `convert`, whose result type decides the
// type of the keys. Equal neighbouring times are accepted, and an empty sampler gives no keys.
template <typename Convert>
auto ReadKeys(const GltfDocument& document, const tinygltf::AnimationSampler& sampler, Convert convert) {
    const std::vector<float> times = document.ReadScalars(sampler.input);
    const std::vector<Vector4> values = document.ReadVectors(sampler.output);
    const std::size_t valuesPerKey =
        sampler.interpolation == "CUBICSPLINE" ? 3 : 1;  // The value stands between two tangents.
    if (values.size() != times.size() * valuesPerKey) throw MalformedData("a clip's times and values differ in number");
    if (!std::ranges::is_sorted(times) || (!times.empty() && times.front() < 0.0f))
        throw MalformedData("a clip's times do not rise from zero");

    Keys<decltype(convert(Vector4()))> keys;
    // Picks the middle of a spline's three values: key 2 reads index 2 * 3 + 1 = 7. With one value
    // per key the added half is 1 / 2 = 0.
    const auto valueAt = [&](std::size_t key) { return convert(values[key * valuesPerKey + valuesPerKey / 2]); };
    for (std::size_t key = 0; key < times.size(); ++key) {
        // A step becomes two keys at one time. Values a and b at times 0 and 1 give (0, a), (1,
        // a), (1, b), so the old value holds until the jump.
        if (key > 0 && sampler.interpolation == "STEP") keys.Add(times[key], valueAt(key - 1));
        keys.Add(times[key], valueAt(key));
    }
    return keys;
}

template <typename T>
float EndOf(const Keys<T>& keys) {
    // The last time is the greatest, since ReadKeys refuses unsorted times.
    return keys.IsEmpty() ? 0.0f : keys.Times.back();
}

}  // namespace

AnimationClipPtr ReadGltfClip(const GltfDocument& document, const tinygltf::Animation& animation,
                              const std::vector<Node*>& nodes) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // A channel may lack a target node. One with an index outside the list throws instead of
        // being skipped.
        const Node* node = channel.target_node >= 0 ? GltfAt(nodes, channel.target_node) : nullptr;
        if (!node || channel.target_path == "weights") continue;
        const tinygltf::AnimationSampler& sampler = GltfAt(animation.samplers, channel.sampler);
        BoneTrack& track = clip->Track(node->Name());
        if (channel.target_path == "translation")
            track.Position = ReadKeys(document, sampler, [](Vector4 value) { return FromGltfSpace(value.XYZ()); });
        if (channel.target_path == "rotation") track.Rotation = ReadKeys(document, sampler, GltfRotation);
        // Scale is not mirrored: flipping the X axis leaves the size along it unchanged.
        if (channel.target_path == "scale")
            track.Scale = ReadKeys(document, sampler, [](Vector4 value) { return value.XYZ(); });
        clip->Length = Max(clip->Length, EndOf(track.Position), EndOf(track.Rotation), EndOf(track.Scale));
    }
    return clip;
}

}  // namespace OstrelKethra::Platform
