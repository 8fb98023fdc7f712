// Collects flat-shaded, vertex-coloured triangles into a mesh with one submesh per material slot. Triangles share no
// vertices, and (a, b, c) is seen from the side of cross(b - a, c - a). Colours are sRGB; the finished mesh makes them
// linear by itself, so never convert them again.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// The signs of the two sides of a symmetric model.
inline constexpr float BothSides[] = {-1.0f, 1.0f};

// One of `count` points spread round the y axis, starting at +z and turning towards +x.
Vector3 OnRing(int index, int count, float radius, float y);

class MeshBuilder {
public:
    using ColorRule = std::function<int(Color32 color)>;
    using FaceRule = std::function<int(Color32 color, Vector3 normal)>;

    int Slot = 0;         // The submesh of new triangles while no rule is set.
    ColorRule SlotOf;     // Picks the submesh from the colour.
    FaceRule SlotOfFace;  // Picks it from colour and normal; wins over SlotOf.

    MeshBuilder();

    // With texture coordinates from Project.
    void Tri(Vector3 a, Vector3 b, Vector3 c, Color32 color);
    void Tri(Vector3 a, Vector3 b, Vector3 c, Color32 color, Vector2 uvA, Vector2 uvB, Vector2 uvC);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color32 color);

    MeshBuilder& Box(Vector3 center, Vector3 size, Color32 color);
    // A box and its mirror image across x = 0.
    MeshBuilder& BoxPair(Vector3 center, Vector3 size, Color32 color);
    // A box with one copy of the texture stretched over each of its two z faces.
    MeshBuilder& FittedBox(Vector3 center, Vector3 size, Color32 color);
    // A box along a segment. Beams on one line continue each other's texture.
    MeshBuilder& Beam(Vector3 a, Vector3 b, float width, float height, Color32 color);
    // A faceted frustum standing on `start`; a top radius of zero makes a cone.
    MeshBuilder& Cylinder(Vector3 start, float bottomRadius, float topRadius, float height, int sides, Color32 color);
    // A jittered double pyramid; the same seed always gives the same rock.
    MeshBuilder& Rock(Vector3 center, Vector3 halfSize, int seed, Color32 color);

    // Texture coordinates in metres, on the plane that the normal faces most.
    static Vector2 Project(Vector3 point, Vector3 normal);

    const MeshData& Data() const { return _data; }
    MeshPtr ToMesh(std::string name) const;

private:
    int SlotFor(Color32 color, Vector3 normal) const;

    MeshData _data;
};

// The mesh that `shape` draws into a fresh builder.
MeshPtr BuildMesh(std::string name, const std::function<void(MeshBuilder&)>& shape);

}  // namespace OstrelKethra::Client
