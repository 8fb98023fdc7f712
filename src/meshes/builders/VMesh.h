// Builds smooth-shaded machinery, such as the vehicles, from shared vertices. Every triangle is wound to face the way
// its vertices' normals point. There are no vertex colours; texture coordinates are in metres.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class VMesh {
public:
    // Two unit vectors perpendicular to a direction and to each other.
    struct Axes {
        Vector3 U;
        Vector3 W;
    };
    // Decides from its direction on the unit sphere whether a quad of an ellipsoid is drawn.
    using KeepRule = std::function<bool(Vector3 direction)>;

    int Slot = 0;  // The submesh of the triangles that follow.

    // The indices of the current slot.
    std::vector<int>& Tris();
    int V(Vector3 position, Vector3 normal, Vector2 uv);
    void Tri(int a, int b, int c);
    void Quad(int a, int b, int c, int d);
    static Axes Basis(Vector3 direction);

    VMesh& Tube(Vector3 a, Vector3 b, float radius, int sides = 10, bool caps = true);
    VMesh& Disc(Vector3 center, Vector3 normal, float radius, int sides);
    // A rod through two or more points, with a ball at each bend.
    VMesh& Bent(float radius, int sides, const std::vector<Vector3>& points);
    VMesh& Ball(Vector3 center, float radius, int sides = 8);
    VMesh& Ellipsoid(Vector3 center, Vector3 radii, int rings, int segments, const KeepRule& keep = {},
                     bool inward = false);
    VMesh& Box(Vector3 center, Vector3 size, Quaternion rotation = Quaternion::Identity);
    // A profile of (distance along the axis, radius) turned about the axis; it faces to the left of its direction.
    VMesh& Lathe(Vector3 center, Vector3 axis, const std::vector<Vector2>& profile, int sides);
    // A flat, tapering blade of two boxes, whose width lies along `side`.
    VMesh& Blade(Vector3 root, Vector3 tip, Vector3 side, float rootWidth, float tipWidth, float thickness);

    const MeshData& Data() const { return _data; }
    MeshPtr ToMesh(std::string name) const;

private:
    MeshData _data;
};

}  // namespace OstrelKethra::Client
