// Builds smooth, vertex-coloured meshes out of curved patches: rocks, trunks and cards of leaves.
#pragma once

#include <functional>

#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt {

struct SculptPoint {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color Tint = Color::White;  // Linear.
};

class Sculpt {
public:
    // Calls point(u, v) with both in 0..1. The front is the side that cross(along u, along v) points to.
    void Patch(int slot, int columns, int rows, const std::function<SculptPoint(float u, float v)>& point);
    // A straight, tapering branch without ends.
    void Limb(int slot, Vector3 from, Vector3 to, float fromRadius, float toRadius, int sides);

    MeshData Take() { return std::move(_data); }

private:
    MeshData _data;
};

// Smooth noise in -1..1 with features about one unit across.
float Lumps(Vector3 point, int seed);

}  // namespace OstrelKethra::Client::WorldArt
