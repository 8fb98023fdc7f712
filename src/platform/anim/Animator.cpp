/*
 * Drives a controller's layers and writes their combined pose to the skeleton. Parameters live
 * here as a plain array in the controller's order, and the layers read them as they advance. Step
 * moves the layers, gathers the clip events they pass and poses the bones; RaiseEvents hands those
 * events out afterwards, so listeners run when the pose is done.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/Visibility.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {

Animator::Animator() : _skeleton(*GetNode(), FindHumanBones(*GetNode())) {}

Animator::Animator(const HumanBoneMap& bones) : _skeleton(*GetNode(), bones) {}

// Events not yet raised are dropped along with the old layers. With a null controller the old
// parameter values stay in the array but can't be reached, since FindParameter then finds nothing.
void Animator::SetController(AnimatorControllerPtr controller) {
    _layers.clear();
    _firedEvents.clear();
    _controller = std::move(controller);
    if (!_controller) return;
    _parameters = _controller->ParameterDefaults();
    _parameterVelocities.assign(_parameters.size(), 0.0f);
    for (const AnimatorController::Layer& layer : _controller->Layers()) _layers.emplace_back(layer, _parameters);
}

std::optional<std::size_t> Animator::FindParameter(int parameter) const {
    return _controller ? _controller->FindParameter(parameter) : std::nullopt;
}

float Animator::GetFloat(int parameter) const {
    const std::optional<std::size_t> index = FindParameter(parameter);
    return index ? _parameters[*index] : 0.0f;
}

void Animator::SetFloat(int parameter, float value) {
    // A value that is no number would stay in the states' times for good.
    const std::optional<std::size_t> index = FindParameter(parameter);
    if (!index || !std::isfinite(value)) return;
    _parameters[*index] = value;
    // A damped call that follows starts from rest instead of carrying on with an older speed.
    _parameterVelocities[*index] = 0.0f;
}

void Animator::SetFloat(int parameter, float value, float dampSeconds, float dt) {
    const std::optional<std::size_t> index = FindParameter(parameter);
    if (!index || !std::isfinite(value)) return;
    _parameters[*index] = SmoothDamp(_parameters[*index], value, _parameterVelocities[*index], dampSeconds, dt);
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? Layer(layer).Weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is left out because it keeps the full weight the controller gave it.
    if (layer > 0 && HasLayer(layer)) Layer(layer).Weight = Clamp01(weight);
}

// Empty when the layer or the state does not exist. A result therefore also proves the layer
// index, which Play and CrossFade then use unchecked.
std::optional<StatePlayback> Animator::NewRun(int layer, int state) const {
    const AnimatorController::State* found = HasLayer(layer) ? Layer(layer).Definition().Find(state) : nullptr;
    if (!found) return std::nullopt;
    return StatePlayback(*found, _parameters);
}

void Animator::Play(int layer, int state, float normalizedTime) {
    std::optional<StatePlayback> run = NewRun(layer, state);
    if (!run) return;
    run->SeekCycles(normalizedTime);
    Layer(layer).FadeTo(*run, 0.0f);
}

void Animator::CrossFade(int layer, int state, float fadeSeconds, float startSeconds) {
    std::optional<StatePlayback> run = NewRun(layer, state);
    if (!run) return;
    run->SeekSeconds(startSeconds);
    Layer(layer).FadeTo(*run, fadeSeconds);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? Layer(layer).Current().Info() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return IsInTransition(layer) ? Layer(layer).Newest().Info() : AnimatorStateInfo();
}

WeightedClip Animator::CurrentClip(int layer) const {
    return HasLayer(layer) ? Layer(layer).Current().HeaviestClip() : WeightedClip();
}

void Animator::Animate() {
    if (!OwnerSteps) Evaluate(Time::DeltaTime());
}

void Animator::Evaluate(float dt) {
    Step(dt);
    RaiseEvents();
}

void Animator::Step(float dt) {
    if (!_controller) return;
    // The sight check runs only when culling is on. Out of sight, CullCompletely freezes the
    // layers where they are, while SkipBones still advances them and collects their events.
    const bool culled = Culling != AnimatorCulling::AlwaysAnimate && _sight.IsOutOfSight(*GetNode());
    if (culled && Culling == AnimatorCulling::CullCompletely) return;
    // A negative or NaN step counts as 0, so time does not run backwards.
    for (LayerPlayback& layer : _layers) layer.Advance(dt > 0.0f ? dt : 0.0f, _parameters, _firedEvents);
    if (!culled) WriteBones();
}

void Animator::WriteBones() const {
    // Starts from a fresh pose each time. Layers apply in index order, each on top of the result
    // of those before it. The controller is not null here, as Step has checked it.
    HumanPose pose;
    for (const LayerPlayback& layer : _layers) layer.ApplyTo(pose);
    _skeleton.Apply(pose, _controller->HipsHeight());
}

void Animator::RaiseEvents() {
    // By index, since a listener may change the controller, which empties the list.
    for (std::size_t i = 0; i < _firedEvents.size(); ++i) Events.Raise(*_firedEvents[i].Event, _firedEvents[i].Weight);
    _firedEvents.clear();
}

// Playback is not carried over: SetController puts the copy in its first states with default
// parameters. The skeleton is copied as it stands, and RemapReferences adapts it to the cloned
// nodes.
Component* Animator::CloneOnto(Node& node) const {
    auto* copy = node.AddComponent<Animator>(_skeleton);
    copy->Culling = Culling;
    copy->SetController(_controller);
    return copy;
}

}  // namespace OstrelKethra::Platform
