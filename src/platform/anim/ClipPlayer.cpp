/*
 * Mixes several clips into one local pose per bone and writes it to the scene nodes. AddClip binds
 * a clip's tracks to entries in a shared bone list, which records a bone's rest pose when it is
 * first bound. Animate moves the enabled clocks on and, unless culled, calls Sample, which gathers
 * the weighted tracks in the bones' sums. Writing a bone makes up any missing weight from its rest
 * pose and clears the sum for the next frame.
 */
#include "platform/anim/ClipPlayer.h"

#include <algorithm>

#include "platform/anim/Visibility.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

const BoneTrack RestTrack;

// A model is often named after its main node, so the root itself is tried last.
Node* FindBone(Node& root, std::string_view name) {
    for (Node* child : root.Children()) {
        if (Node* found = child->FindDeep(name)) return found;
    }
    return root.Name() == name ? &root : nullptr;
}

float ActiveWeight(const ClipState& state) {
    return state.Enabled && state.Weight > 0.0f ? state.Weight : 0.0f;
}

}  // namespace

ClipState* ClipPlayer::AddClip(AnimationClipPtr clip, std::string name) {
    if (name.empty()) name = clip->Name;
    ClipState added;
    added.Wrap = clip->Loop ? ClipWrap::Loop : ClipWrap::ClampForever;
    for (const BoneTrack& track : clip->Tracks) {
        Node* node = FindBone(*GetNode(), track.Bone);
        if (!node) continue;
        const std::size_t bone = BoneIndexOf(*node);
        // Once one clip scales the bone, its scale is written with every pose, and the rest scale
        // stands in for clips without scale keys.
        _bones[bone].Scaled = _bones[bone].Scaled || !track.Scale.IsEmpty();
        added._bindings.push_back({&track, bone});
    }
    // Assigning over a taken name keeps the state's address, and a deque does not move its
    // elements when it grows at the end, so pointers handed out earlier stay good. The replaced
    // state starts afresh: disabled, with no weight, at time 0.
    ClipState* existing = Find(name);
    added._name = std::move(name);
    added._clip = std::move(clip);
    return &(existing ? *existing = std::move(added) : _states.emplace_back(std::move(added)));
}

std::size_t ClipPlayer::BoneIndexOf(Node& node) {
    const auto found = std::ranges::find_if(_bones, [&](const Bone& bone) { return bone.Target == &node; });
    if (found != _bones.end()) return static_cast<std::size_t>(found - _bones.begin());
    _bones.push_back({&node, node.LocalPosition(), node.LocalRotation(), node.LocalScale()});
    return _bones.size() - 1;
}

ClipState* ClipPlayer::Find(std::string_view name) {
    const auto found = std::ranges::find(_states, name, &ClipState::Name);
    return found != _states.end() ? &*found : nullptr;
}

void ClipPlayer::StopAll() {
    for (ClipState& state : _states) {
        state.Enabled = false;
        state.Time = 0.0f;
        state.Weight = 0.0f;
    }
}

void ClipPlayer::Animate() {
    for (ClipState& state : _states) {
        if (state.Enabled) state.Time += state.Speed * Time::DeltaTime();
    }
    if (!CullByRenderers || !_sight.IsOutOfSight(*GetNode())) Sample();
}

void ClipPlayer::Sample() {
    float total = 0.0f;
    for (const ClipState& state : _states) total += ActiveWeight(state);
    // With nothing active, the bones keep the pose they last had rather than return to rest.
    if (total <= 0.0f) return;

    for (const ClipState& state : _states) {
        // Weights of 1.5 and 0.5 become 0.75 and 0.25; a lone 0.6 stays as it is and leaves 0.4 to
        // the rest pose.
        const float weight = ActiveWeight(state) / Max(total, 1.0f);
        if (weight == 0.0f) continue;
        const float seconds =
            state.Wrap == ClipWrap::Loop && state.Length() > 0.0f ? Repeat(state.Time, state.Length()) : state.Time;
        for (const ClipState::Binding& binding : state._bindings)
            _bones[binding.Bone].Add(*binding.Track, seconds, weight);
    }
    // Bones that no active clip has a track for are written too: their sum weighs 0, so they go
    // back to rest in full.
    for (Bone& bone : _bones) bone.Write();
}

void ClipPlayer::Bone::Add(const BoneTrack& track, float seconds, float weight) {
    Sum.Position += track.Position.Sample(seconds, RestPosition) * weight;
    Sum.Rotation.Add(track.Rotation.Sample(seconds, RestRotation), weight);
    if (Scaled) Sum.Scale += track.Scale.Sample(seconds, RestScale) * weight;
    Sum.Weight += weight;
}

void ClipPlayer::Bone::Write() {
    if (Sum.Weight < 1.0f) Add(RestTrack, 0.0f, 1.0f - Sum.Weight);
    if (Target) Target->SetLocalPose(Sum.Position, Sum.Rotation.Mean());
    if (Target && Scaled) Target->SetLocalScale(Sum.Scale);
    Sum = {};
}

Component* ClipPlayer::CloneOnto(Node& node) const {
    return node.AddComponent<ClipPlayer>(*this);
}

void ClipPlayer::RemapReferences(const CloneMap& map) {
    for (Bone& bone : _bones) map.Remap(bone.Target);
}

}  // namespace OstrelKethra::Platform
