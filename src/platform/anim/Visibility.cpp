/*
 * Walks a model's tree for a visible renderer and keeps what it finds in a handle, so that later
 * calls can often answer without the walk.
 */
#include "platform/anim/Visibility.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

struct Sighting {
    bool HasRenderer = false;
    const Renderer* Seen = nullptr;
};

// Depth first, as the renderers were always visited, and stopping at the first that was seen.
void Look(const Node& node, Sighting& sighting) {
    for (const auto& component : node.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (!renderer) continue;
        sighting.HasRenderer = true;
        if (renderer->IsVisible()) {
            sighting.Seen = renderer;
            return;
        }
    }
    for (const Node* child : node.Children()) {
        Look(*child, sighting);
        if (sighting.Seen) return;
    }
}

}  // namespace

bool SightCheck::IsOutOfSight(const Node& model) {
    const Renderer* last = _lastSeen.Get();
    // The parent is checked too, since the remembered renderer may by now hang under another
    // model.
    if (last && last->IsVisible() && last->GetNode()->IsChildOf(&model)) return false;
    Sighting sighting;
    Look(model, sighting);
    _lastSeen = const_cast<Renderer*>(sighting.Seen);
    // A model without any renderer is not reported as out of sight.
    return sighting.HasRenderer && !sighting.Seen;
}

}  // namespace OstrelKethra::Platform
