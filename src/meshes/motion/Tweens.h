// A pool of one-shot animations of a node's position and scale. Starting one costs the same however many run, so that a
// flood of new things that pop in stays cheap. It allocates only while it grows.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class Tweens {
public:
    // With room for as many at once as a flood of new things starts, so that even the first allocate nothing.
    Tweens();

    enum class Kind {
        PopIn,   // From 0.9 to full size, with an overshoot.
        Grow,    // From nothing to full size.
        Drop,    // Bounces from `from` down to `to`.
        Pulse,   // Throbs round full size.
        FlyTo,   // Arcs from `from` to `to`, shrinking.
        Shrink,  // Down to nothing.
    };

    // A tween that is running on the node first jumps to its end. `from` and `to` are world positions.
    // `disableAtEnd` switches the node off afterwards and gives it its size back, ready for reuse.
    void Play(Kind kind, Node* node, float duration, Vector3 from = {}, Vector3 to = {}, bool disableAtEnd = false);
    bool IsPlaying(const Node* node) const;
    void Update(float dt);

private:
    struct Tween {
        Tweens::Kind Kind = Tweens::Kind::PopIn;
        Handle<Node> Target;
        const Node* Key = nullptr;  // What the tween is filed under, which outlives the node.
        Vector3 From;
        Vector3 To;
        Vector3 BaseScale;
        float Time = 0;
        float Duration = 0;
        bool Active = false;
        bool DisableAtEnd = false;

        bool Animates(const Node* node) const { return Active && Target.Get() == node; }
    };

    Tween& Take(const Node* node);
    static void Apply(const Tween& tween, float progress);
    void Finish(std::size_t slot);
    void Release(std::size_t slot);
    void File(const Node* node, std::size_t slot);

    using Running = std::unordered_map<const Node*, std::size_t>;

    std::vector<Tween> _list;
    std::vector<std::size_t> _idle;  // Slots of `_list` free for the next tween.
    Running _running;                // The slot of each node's tween.
    std::vector<Running::node_type> _spareEntries;
};

}  // namespace OstrelKethra::Client
