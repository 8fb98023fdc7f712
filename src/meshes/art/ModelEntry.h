// One model of the art library: its template and the measures that come with it.
#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

struct ModelEntry {
    static constexpr int ProfileAngles = 16;
    static constexpr int ProfileBands = 4;

    Handle<Node> Template{};
    Platform::Bounds Bounds{};  // In the model's own space.
    float TrunkRadius = 0;      // Of a tree, at its base.
    Vector2 TrunkAxis{};        // The trunk's (x, z) offset from the origin.
    // The silhouette's radius by direction and height, at index angle + band * ProfileAngles; or empty.
    std::vector<float> Profile{};

    bool Valid() const { return Template.Get() != nullptr; }
    // The profile at a direction (radians about y) and a height in model space; -1 without a profile.
    float ProfileRadius(float angle, float y) const;
};

using ModelList = std::vector<ModelEntry>;

}  // namespace OstrelKethra::Client
