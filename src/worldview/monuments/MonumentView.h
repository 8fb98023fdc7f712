// The monuments as static geometry, built once from their layouts. After that only their lamps and windows change,
// with the time of day.
#pragma once

#include <span>

#include "worldview/monuments/MonumentShapes.h"

namespace OstrelKethra::Client {

class MonumentView {
public:
    // `fallback` is copied for every surface that the monument art has no material for. With `separateDetail` the small
    // pieces are drawn from meshes of their own, which the weakest devices draw only near.
    MonumentView(Node* parent, std::span<const MonumentLayout> monuments, MaterialPtr fallback, bool mobile,
                 bool separateDetail = false);
    // From monuments shaped elsewhere.
    MonumentView(Node* parent, MonumentShapes shapes);

    // Begins welding the joined shadows on the pool; until they are placed, each mesh casts its own.
    void JoinShadows() { _shadows.BeginWelding(); }
    // Also places the joined shadows once the pool has welded them.
    void Update(float dayFraction);
    // Places the joined shadows now, welding them first when that was not begun.
    void PlaceShadows();

private:
    Handle<Node> _root;
    MonumentMaterials _materials;
    MonumentLights _lights;
    MonumentShadows _shadows;
};

}  // namespace OstrelKethra::Client
