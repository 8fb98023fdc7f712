/*
 * Turns a definition into a form that is quick to play: names become hashes, and parameter names
 * become indices into one array of values. All checks happen during construction, so a controller
 * that exists has only declared parameters, clips that are present and layers with at least one
 * state. Animators then look up states by hash and have each state weigh its clips.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace OstrelKethra::Platform {

// A second parameter selects the directional blend, otherwise the points lie on a line. Without
// any parameter x is 0, so a single clip gets weight 1.
void AnimatorController::State::Weigh(std::span<const float> parameters, std::span<float> weights) const {
    const float x = ParameterX ? parameters[*ParameterX] : 0.0f;
    if (ParameterY) {
        Directions.Weigh({x, parameters[*ParameterY]}, weights);
    } else {
        BlendAlongLine(Points, x, weights);
    }
}

// The pointer leads into the layer's own list and is good only as long as the controller lives.
const AnimatorController::State* AnimatorController::Layer::Find(int stateHash) const {
    const auto found = std::ranges::find(States, stateHash, &State::Hash);
    return found != States.end() ? &*found : nullptr;
}

AnimatorControllerPtr AnimatorController::Create(const AnimatorDefinition& definition) {
    return std::make_shared<AnimatorController>(definition);
}

AnimatorController::AnimatorController(const AnimatorDefinition& definition) : _hipsHeight(definition.HipsHeight) {
    // Parameters come before layers, because Resolve looks them up. Hashes and defaults are added
    // in pairs, so one index serves both.
    for (const AnimatorParameter& parameter : definition.Parameters) {
        _parameterHashes.push_back(AnimatorHash(parameter.Name));
        _parameterDefaults.push_back(parameter.Default);
    }
    for (const AnimatorLayerDefinition& source : definition.Layers) {
        if (source.States.empty()) throw std::invalid_argument("Animation layer " + source.Name + " has no states");
        // The first layer ignores its defined weight and gets 1.
        Layer layer{.Blend = source.Blend, .Mask = source.Mask, .Weight = _layers.empty() ? 1.0f : source.Weight};
        for (const AnimatorStateDefinition& state : source.States) layer.States.push_back(Resolve(state, source.Blend));
        _layers.push_back(std::move(layer));
    }
}

AnimatorController::State AnimatorController::Resolve(const AnimatorStateDefinition& definition, LayerBlend blend) {
    const AnimatorMotion& motion = definition.Motion;
    if (motion.Clips.size() > MaxClipsPerState)
        throw std::invalid_argument("Animation state " + definition.Name + " blends too many clips");
    State state{AnimatorHash(definition.Name), definition.Speed, ResolveParameter(definition.SpeedParameter),
                ResolveParameter(motion.ParameterX), ResolveParameter(motion.ParameterY)};
    // Clips and points grow together, so index i means the same clip in both and in the weights.
    for (const MotionClip& entry : motion.Clips) {
        if (!entry.Clip) throw std::invalid_argument("Animation state " + definition.Name + " lacks a clip");
        // Mirroring twice cancels out: a mirrored clip in a mirrored state plays as it was made.
        Clip& clip = state.Clips.emplace_back(
            Clip{HumanClip(entry.Clip), entry.Speed, entry.Mirror != definition.Mirror, entry.CycleOffset});
        // Sampled once here, with the clip's own mirroring, so that the difference measured from
        // it is 0 at the start.
        if (blend == LayerBlend::Additive) clip.AdditiveBase = clip.Sampler.Sample(0.0f, clip.Mirror);
        state.Points.push_back(entry.At);
        if (std::ranges::find(_clips, entry.Clip) == _clips.end()) _clips.push_back(entry.Clip);
    }
    state.Directions = DirectionalBlend(state.Points);
    return state;
}

// No name means no parameter, which is allowed; a name that was not declared throws.
std::optional<std::size_t> AnimatorController::ResolveParameter(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    const std::optional<std::size_t> index = FindParameter(AnimatorHash(name));
    if (!index) throw std::invalid_argument("Animation parameter " + name + " is not declared");
    return index;
}

bool AnimatorController::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < std::ssize(_layers) && _layers[static_cast<std::size_t>(layer)].Find(stateHash);
}

std::optional<std::size_t> AnimatorController::FindParameter(int parameterHash) const {
    const auto found = std::ranges::find(_parameterHashes, parameterHash);
    if (found == _parameterHashes.end()) return std::nullopt;
    return static_cast<std::size_t>(found - _parameterHashes.begin());
}

}  // namespace OstrelKethra::Platform
