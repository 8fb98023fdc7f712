// The metal plate and the surface of the sea.
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"

namespace OstrelKethra::Client::Models {

MeshPtr Plate() {
    return Cached("plate", [](MeshBuilder& builder) { builder.Box({0, 0.012f, 0}, {0.9f, 0.024f, 0.6f}, Iron); });
}

MeshPtr SeaQuad() {
    return Cached("sea", [](MeshBuilder& builder) {
        constexpr float Reach = 1200;
        builder.Quad({-Reach, 0, -Reach}, {-Reach, 0, Reach}, {Reach, 0, Reach}, {Reach, 0, -Reach}, PureWhite);
    });
}

}  // namespace OstrelKethra::Client::Models
