/*
 * Animates the scale and position of nodes from a pool of reusable slots. Play ends the node's
 * earlier tween, takes a slot and shows the first pose at once; Update then advances the active
 * slots until Finish sets the end pose and Release frees the slot. _running leads from a node to
 * its slot in _list, _idle holds the free slots, and _spareEntries keeps map entries for reuse.
 */
#include "meshes/motion/Tweens.h"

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
constexpr std::size_t RoomAhead = 64;  // Tweens at once before the pool grows.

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
        // Wobble starts at 1, so without the test Play would show the node at 1.05 before any time
        // has passed.
        case Pulse: return progress > 0 ? 1 + PulseStrength * Ease::Wobble(progress, PulseCycles) : 1;
        case FlyTo: return 1 - FlightShrink * Ease::InQuad(progress);
        case Shrink: return 1 - Ease::InCubic(progress);
        default: return 1;
    }
}

}  // namespace

Tweens::Tweens() {
    _list.reserve(RoomAhead);
    _idle.reserve(RoomAhead);
    _running.reserve(RoomAhead);
    _spareEntries.reserve(RoomAhead);
    Running making;
    // Entries are made in a throwaway map and extracted one by one, which empties it again for the
    // next null key. The first tweens then need no allocation for the index.
    while (_spareEntries.size() < RoomAhead) {
        making.emplace(nullptr, 0);
        _spareEntries.push_back(making.extract(making.begin()));
    }
}

void Tweens::Play(Kind kind, Node* node, float duration, Vector3 from, Vector3 to, bool disableAtEnd) {
    if (!node) return;
    Tween& tween = Take(node);
    // BaseScale is read after Take has finished the old tween, so it is not a size caught halfway
    // through an animation.
    tween = {.Kind = kind,
             .Target = node,
             .Key = node,
             .From = from,
             .To = to,
             .BaseScale = EndsAtFullSize(kind) ? Vector3::One : node->LocalScale(),
             .Duration = Max(duration, MinDuration),
             .Active = true,
             .DisableAtEnd = disableAtEnd};
    Apply(tween, 0);
}

bool Tweens::IsPlaying(const Node* node) const {
    const auto found = _running.find(node);
    return node && found != _running.end() && _list[found->second].Animates(node);
}

void Tweens::Update(float dt) {
    for (std::size_t slot = 0; slot < _list.size(); ++slot) {
        Tween& tween = _list[slot];
        if (!tween.Active) continue;
        // The node is gone, so there is nothing to pose; Release finds the index entry by Key
        // instead.
        if (!tween.Target) {
            Release(slot);
            continue;
        }
        tween.Time += dt;
        if (tween.Time >= tween.Duration)
            Finish(slot);
        else
            Apply(tween, tween.Time / tween.Duration);
    }
}

// A node that died with its tween running may leave its address to a new one: that tween is only let go.
Tweens::Tween& Tweens::Take(const Node* node) {
    if (const auto found = _running.find(node); found != _running.end()) {
        const std::size_t slot = found->second;
        if (_list[slot].Animates(node)) {
            // Jumps to the old tween's end pose, including SetActive(false) if it was to disable
            // the node.
            Finish(slot);
        } else {
            Release(slot);
        }
    }
    std::size_t slot = _list.size();
    if (_idle.empty()) {
        _list.emplace_back();
    } else {
        slot = _idle.back();
        _idle.pop_back();
    }
    File(node, slot);
    return _list[slot];
}

void Tweens::Apply(const Tween& tween, float progress) {
    Node& node = *tween.Target;
    if (tween.Kind == Kind::Drop)
        return node.SetPosition(Vector3::LerpUnclamped(tween.From, tween.To, Ease::OutBounce(progress)));
    if (tween.Kind == Kind::FlyTo) {
        // The arc is highest at half time and flat at both ends, so the flight still starts at
        // From and lands on To.
        const Vector3 arc = Vector3::Up * (FlightArc * std::sin(Pi * progress));
        node.SetPosition(Vector3::LerpUnclamped(tween.From, tween.To, Ease::InCubic(progress)) + arc);
    }
    node.SetLocalScale(tween.BaseScale * SizeAt(tween.Kind, progress));
}

void Tweens::Finish(std::size_t slot) {
    const Tween& tween = _list[slot];
    Node& node = *tween.Target;
    Apply(tween, 1);
    // The bounce reaches 1 only up to rounding; this lands the node exactly.
    if (tween.Kind == Kind::Drop) node.SetPosition(tween.To);
    // A node that shrank and is then disabled gets its size back, ready for when it is next
    // activated.
    if (EndsAtFullSize(tween.Kind) || tween.DisableAtEnd) node.SetLocalScale(tween.BaseScale);
    if (tween.DisableAtEnd) node.SetActive(false);
    Release(slot);
}

void Tweens::Release(std::size_t slot) {
    Tween& tween = _list[slot];
    tween.Active = false;
    _idle.push_back(slot);
    const auto found = _running.find(tween.Key);
    // Only an entry that still points at this slot is taken out, and it is kept for File instead
    // of being freed.
    if (found != _running.end() && found->second == slot) _spareEntries.push_back(_running.extract(found));
}

// With the entries of finished tweens, so that the index allocates only while it grows.
void Tweens::File(const Node* node, std::size_t slot) {
    if (_spareEntries.empty()) {
        _running[node] = slot;
        return;
    }
    Running::node_type entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    // The key can be changed only while the entry is outside the map. The insert below would do
    // nothing if the node were still listed, so Take releases the old tween first.
    entry.key() = node;
    entry.mapped() = slot;
    _running.insert(std::move(entry));
}

}  // namespace OstrelKethra::Client
