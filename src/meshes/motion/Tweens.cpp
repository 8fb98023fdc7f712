#include "meshes/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#include "meshes/motion/Ease.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MinDuration = 0.01f;
constexpr float PopOvershoot = 2.6f;
constexpr float GrowOvershoot = 1.2f;
constexpr float SmallestGrowth = 0.001f;
constexpr float PulseStrength = 0.05f;
constexpr float PulseCycles = 1.5f;
constexpr float FlightArc = 0.35f;  // Metres.
constexpr float FlightShrink = 0.9f;

// These kinds end at scale 1, whatever the node had before.
bool EndsAtFullSize(Tweens::Kind kind) {
    using enum Tweens::Kind;
    return kind == PopIn || kind == Grow || kind == Pulse;
}

float SizeAt(Tweens::Kind kind, float progress) {
    using enum Tweens::Kind;
    switch (kind) {
        case PopIn: return 0.9f + 0.1f * Ease::OutBack(progress, PopOvershoot);
        case Grow: return Max(SmallestGrowth, Ease::OutBack(progress, GrowOvershoot));
        case Pulse: return progress > 0 ? 1 + PulseStrength * Ease::Wobble(progress, PulseCycles) : 1;
        case FlyTo: return 1 - FlightShrink * Ease::InQuad(progress);
        case Shrink: return 1 - Ease::InCubic(progress);
        default: return 1;
    }
}

}  // namespace

void Tweens::Play(Kind kind, Node* node, float duration, Vector3 from, Vector3 to, bool disableAtEnd) {
    if (!node) return;
    Tween& tween = Take(node);
    tween = {.Kind = kind,
             .Target = node,
             .From = from,
             .To = to,
             .BaseScale = EndsAtFullSize(kind) ? Vector3::One : node->LocalScale(),
             .Duration = Max(duration, MinDuration),
             .Active = true,
             .DisableAtEnd = disableAtEnd};
    Apply(tween, 0);
}

bool Tweens::IsPlaying(const Node* node) const {
    return node && std::ranges::any_of(_list, [&](const Tween& tween) { return tween.Animates(node); });
}

void Tweens::Update(float dt) {
    for (Tween& tween : _list) {
        if (!tween.Target) tween.Active = false;
        if (!tween.Active) continue;
        tween.Time += dt;
        if (tween.Time >= tween.Duration)
            Finish(tween);
        else
            Apply(tween, tween.Time / tween.Duration);
    }
}

Tweens::Tween& Tweens::Take(const Node* node) {
    for (Tween& tween : _list)
        if (tween.Animates(node)) Finish(tween);
    const auto idle = std::ranges::find(_list, false, &Tween::Active);
    return idle != _list.end() ? *idle : _list.emplace_back();
}

void Tweens::Apply(const Tween& tween, float progress) {
    Node& node = *tween.Target;
    if (tween.Kind == Kind::Drop)
        return node.SetPosition(Vector3::LerpUnclamped(tween.From, tween.To, Ease::OutBounce(progress)));
    if (tween.Kind == Kind::FlyTo) {
        const Vector3 arc = Vector3::Up * (FlightArc * std::sin(Pi * progress));
        node.SetPosition(Vector3::LerpUnclamped(tween.From, tween.To, Ease::InCubic(progress)) + arc);
    }
    node.SetLocalScale(tween.BaseScale * SizeAt(tween.Kind, progress));
}

void Tweens::Finish(Tween& tween) {
    Node& node = *tween.Target;
    Apply(tween, 1);
    tween.Active = false;
    if (tween.Kind == Kind::Drop) node.SetPosition(tween.To);
    if (EndsAtFullSize(tween.Kind) || tween.DisableAtEnd) node.SetLocalScale(tween.BaseScale);
    if (tween.DisableAtEnd) node.SetActive(false);
}

}  // namespace OstrelKethra::Client
