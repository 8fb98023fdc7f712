// Builds smooth, organic shapes as tubes lofted through elliptic rings and painted vertex by vertex. The mesh always
// has two submeshes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class LoftBuilder {
public:
    // One cross-section.
    struct Ring {
        Vector3 C;    // Centre.
        float W;      // Half width.
        float H;      // Half height.
        float Belly;  // Scales the lower half of the height.

        constexpr Ring(Vector3 center, float halfWidth, float halfHeight, float belly = 1)
            : C(center), W(halfWidth), H(halfHeight), Belly(belly) {}
        constexpr Ring(float x, float y, float z, float halfWidth, float halfHeight, float belly = 1)
            : Ring(Vector3{x, y, z}, halfWidth, halfHeight, belly) {}
    };

    // The sRGB colour of a vertex. `along` runs from 0 to 1 over the rings; `angle` is in radians, starts at -pi/2
    // on the underside and reaches pi/2 on top.
    using Paint = std::function<Color(int ring, float along, float angle, Vector3 position)>;

    LoftBuilder();

    // A tube with `segments` facets around it, facing outwards whichever way it runs. `round` applies Rounded first.
    void Tube(std::vector<Ring> rings, int segments, const Paint& paint, int submesh = 0, float vScale = 2.5f,
              float uScale = 1, bool round = false);
    // A tapering, pointed tube through two or more points; fewer make nothing.
    void Horn(const std::vector<Vector3>& points, float startRadius, float endRadius, int segments, Color color,
              int submesh = 1);
    void Sphere(Vector3 center, Vector3 radii, int segments, Color color, int submesh = 1);

    // Replaces each thin end ring by a domed cap.
    static std::vector<Ring> Rounded(std::vector<Ring> rings);
    // sRGB to opaque linear bytes.
    static Color32 Lin(Color color);

    // Without normals: those are worked out by ToMesh.
    const MeshData& Data() const { return _data; }
    MeshPtr ToMesh(std::string name) const;

private:
    void AddRings(const std::vector<Ring>& rings, int segments, const Paint& paint, float vScale, float uScale);
    bool FacesInwards(const std::vector<Ring>& rings, int firstVertex, int segments) const;

    MeshData _data;
    std::vector<std::pair<int, int>> _seams;  // The first and the last vertex of each ring, which lie on one point.
};

}  // namespace OstrelKethra::Client
