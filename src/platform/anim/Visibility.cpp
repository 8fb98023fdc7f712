#include "platform/anim/Visibility.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {

bool IsOutOfSight(const Node& model) {
    bool hasRenderer = false;
    bool seen = false;
    model.ForEachComponent<Renderer>([&](const Renderer& renderer) {
        hasRenderer = true;
        seen = seen || renderer.IsVisible();
    });
    return hasRenderer && !seen;
}

}  // namespace OstrelKethra::Platform
