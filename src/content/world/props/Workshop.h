// Builds made things, props and vehicles, out of boxes, rods and turned parts in one common set of materials.
#pragma once

#include <vector>

#include "meshes/builders/VMesh.h"

namespace OstrelKethra::Client::WorldArt {

// The submeshes of whatever a Workshop builds. Paint is the one that differs from model to model.
enum class Stuff {
    Paint,
    Planks,
    Timber,
    Iron,
    Steel,
    Rust,
    Dark,
    Rubber,
    Glass,
    Masonry,
    Canvas,
    White,
    Red,
    Yellow,
    BlueGlow,
    Count
};

class Workshop : public VMesh {
public:
    Workshop& In(Stuff stuff) {
        Slot = static_cast<int>(stuff);
        return *this;
    }

    // The box between two opposite corners.
    Workshop& Block(Vector3 corner, Vector3 opposite);
    // That box and its mirror image across x = 0.
    Workshop& BlockPair(Vector3 corner, Vector3 opposite);
    // The same with its edges cut off at 45 degrees.
    Workshop& Bevelled(Vector3 corner, Vector3 opposite, float bevel);
    // A flat polygon that is convex about its middle, seen from the side of `normal`.
    Workshop& Plate(const std::vector<Vector3>& outline, Vector3 normal);
    // A tyre on a rim, with its axle along x.
    Workshop& Wheel(Vector3 center, float radius, float width);

    // A vertex with its texture projected in metres, on the plane that `facing` faces most.
    int Projected(Vector3 position, Vector3 normal, Vector3 facing);
};

}  // namespace OstrelKethra::Client::WorldArt
