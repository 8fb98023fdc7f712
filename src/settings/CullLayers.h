// Render layers that the world camera draws to a shorter distance than its far plane.
#pragma once

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CullLayers {

inline constexpr int Animals = 25;
// Small pieces, which the low tier draws only as far as its resource nodes; others draw them like the rest.
inline constexpr int NearDetail = 24;
inline constexpr float MobileAnimalDistance = 85.0f;
inline constexpr float DesktopAnimalDistance = 150.0f;

inline void Apply(Camera& camera, bool mobile) {
    camera.LayerCullDistances = {};
    camera.LayerCullDistances[Animals] = mobile ? MobileAnimalDistance : DesktopAnimalDistance;
}

inline void Set(Node* root, int layer) {
    root->SetLayerRecursively(layer);
}

}  // namespace OstrelKethra::Client::CullLayers
