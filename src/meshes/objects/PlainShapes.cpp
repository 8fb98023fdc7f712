// The metal plate and the surface of the sea.
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Client::Models {

// Centred at half its thickness, so that its underside lies on the origin.
MeshPtr Plate() {
    return Cached("plate", [](MeshBuilder& builder) { builder.Box({0, 0.012f, 0}, {0.9f, 0.024f, 0.6f}, Iron); });
}

// Spans 2400 units each way. The sea level is built into the corners, so a node that shows it
// belongs at height 0.
MeshPtr SeaQuad() {
    return Cached("sea", [](MeshBuilder& builder) {
        constexpr float Reach = 1200;
        constexpr float Y = GameConfig::SeaLevel;
        builder.Quad({-Reach, Y, -Reach}, {-Reach, Y, Reach}, {Reach, Y, Reach}, {Reach, Y, -Reach}, PureWhite);
    });
}

}  // namespace OstrelKethra::Client::Models
