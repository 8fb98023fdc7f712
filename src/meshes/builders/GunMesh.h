// Builds small mechanical parts: weapons, tools and their effects. Parts are modelled in local frames on a transform
// stack, grouped by the caller's material numbers, and wound by an outward hint instead of by hand.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GunMesh {
public:
    // A closed flat outline, running either way round.
    using Outline = std::vector<Vector2>;
    // Places an outline's point at a position along the axis of an extrusion.
    using AxisMap = std::function<Vector3(Vector2 point, float along)>;

    int Mat = 0;                  // The material of the triangles that follow.
    Color32 Tint{255, 255, 255};  // The colour of the vertices that follow.

    // Makes room for a large model in one go; a flat triangle takes three vertices.
    void Reserve(int vertices);
    GunMesh& M(int mat);
    void Push(Vector3 position, Quaternion rotation, float scale = 1);
    void Pop();

    // Vertices and triangles. Points and directions are in the pushed frame.

    int Vert(Vector3 point, Vector3 normal);
    int VertUv(Vector3 point, Vector3 normal, Vector2 uv);
    // Faces the side of `outward`, which may be rough. A degenerate triangle is dropped.
    void Tri(Vector3 a, Vector3 b, Vector3 c, Vector3 outward);
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward);
    // `flat` holds the same points in the polygon's own plane.
    void Polygon(const std::vector<Vector3>& points, const Outline& flat, Vector3 outward);
    // The indices of the current material.
    std::vector<int>& List() { return _indicesByMat[Mat]; }

    // Solids. A bevel is a 45 degree chamfer.

    // The profile's points are (z, y).
    GunMesh& ExtrudeX(const Outline& profile, float x0, float x1, float bevel = 0);
    // The plan's points are (z, x).
    GunMesh& ExtrudeY(const Outline& plan, float y0, float y1, float bevel = 0);
    // The section's points are (x, y).
    GunMesh& ExtrudeZ(const Outline& section, float z0, float z1, float bevel = 0);
    GunMesh& Extrude(const Outline& raw, float from, float to, float bevel, const AxisMap& map, Vector3 axis);
    GunMesh& Box(Vector3 center, Vector3 size, float bevel = 0);
    GunMesh& Bar(Vector3 a, Vector3 b, float width, float height, float bevel = 0, std::optional<Vector3> up = {});
    // A band that follows a path of two or more points in the y-z plane.
    GunMesh& SweepYZ(const std::vector<Vector3>& path, float halfX, float halfDepth, float bevel = 0);
    // A smooth-sided frustum. A bore is lined in `boreMat` (-1: the current material); `phase` turns it by facets.
    GunMesh& Tube(Vector3 a, Vector3 b, float radiusA, float radiusB, int sides, bool capA = true, bool capB = true,
                  float innerRadius = 0, int boreMat = -1, float phase = 0);
    // The slice of a disc, or of a ring, between two unit directions.
    GunMesh& Cap(Vector3 center, Vector3 from, Vector3 to, float radius, float innerRadius, Vector3 outward);
    GunMesh& PinX(Vector3 center, float radius, float length, int sides = 8);
    // Lofts a section along z. A station is (z, scale of x, scale of y, offset of y).
    GunMesh& LoftZ(const Outline& section, const std::vector<Vector4>& stations, bool capStart = true,
                   bool capEnd = true);

    // Flat outlines.

    // Index triples, counter-clockwise. An outline that crosses itself is covered only in part.
    static std::vector<int> Triangulate(const Outline& points);
    // Positive for a counter-clockwise outline.
    static float SignedArea(const Outline& points);
    // The boundary counts as inside.
    static bool InTri(Vector2 point, Vector2 a, Vector2 b, Vector2 c);
    // A counter-clockwise outline moved inwards.
    static Outline Offset(const Outline& points, float distance);
    // Texture coordinates in local metres, on the plane that the normal faces most.
    static Vector2 Project(Vector3 point, Vector3 normal);

    int Triangles() const;
    // One submesh per material, in ascending order; `slots` receives the material of each.
    MeshData ToData(std::vector<int>& slots) const;
    MeshPtr ToMesh(std::string name, std::vector<int>& slots) const;

private:
    void AddBoreFacet(Vector3 a, Vector3 b, Vector3 from, Vector3 to, float radius, int boreMat);

    MeshData _vertices;
    std::map<int, std::vector<int>> _indicesByMat;
    std::vector<Matrix4> _savedTransforms;
    Matrix4 _transform = Matrix4::Identity;
};

}  // namespace OstrelKethra::Client
