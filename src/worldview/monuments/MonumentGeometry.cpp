/*
 * Breaks each shape down into quads and triangles and appends them to the mesh data that Get picks
 * by material, site, square and detail. A Shape guard at the head of a drawing method settles the
 * detail flag before Get reads it, and nested shapes leave that flag alone. StartSite must come
 * before the pieces of its site, as Get measures squares from the site's corner. TakeGroups then
 * finishes the collected data, and Place turns it into renderers and hands their outlines to the
 * shadows.
 */
#include "worldview/monuments/MonumentGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "meshes/builders/BoxFaceTable.h"
#include "meshes/builders/FinishMesh.h"
#include "meshes/builders/MeshBuilder.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {
namespace {

// Compared with a squared length, so it stands for a bar of 1 mm.
constexpr float ShortestBarSq = 1e-6f;

// The order of the corners decides which way the normal points: reversing it turns the face's
// lighting round.
Vector3 FaceNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Vector3::Cross(b - a, c - a).Normalized();
}

void AddVertex(MeshData& data, Vector3 position, Vector3 normal, Vector2 uv) {
    data.Positions.push_back(position);
    data.Normals.push_back(normal);
    data.Uv0.push_back(uv);
}

// A beam of 0.2 by 0.2 by 6 m gives 0.2 and counts as detail; a slab of 0.2 by 6 by 6 m gives 6
// and does not.
float MiddleSide(Vector3 size) {
    std::array<float, 3> sides{std::abs(size.X), std::abs(size.Y), std::abs(size.Z)};
    std::ranges::sort(sides);
    return sides[1];
}

// The two sides of a flat piece that start at its first corner.
Vector3 SidesOf(Vector3 corner, Vector3 next, Vector3 previous) {
    // With zero as the third side, MiddleSide yields the shorter of the two real ones.
    return {Vector3::Distance(corner, next), Vector3::Distance(corner, previous), 0};
}

}  // namespace

// Only the guard that finds no shape under way sets the flags, and only it clears them again.
// Without separate detail the flag stays false, so everything goes to the large squares.
MonumentGeometry::Shape::Shape(MonumentGeometry& geometry, bool detail)
    : _geometry(geometry), _outermost(!geometry._inShape) {
    if (!_outermost) return;
    geometry._inShape = true;
    geometry._detail = geometry._separateDetail && detail;
}

MonumentGeometry::Shape::Shape(MonumentGeometry& geometry, Vector3 size)
    : Shape(geometry, MiddleSide(size) < DetailSide) {}

MonumentGeometry::Shape::~Shape() {
    if (!_outermost) return;
    _geometry._inShape = false;
    _geometry._detail = false;
}

// The new number keeps pieces of two sites out of one mesh even where their squares have the same
// indices.
void MonumentGeometry::StartSite(Vector3 lowCorner) {
    ++_site;
    _siteCorner = lowCorner;
}

// The reference holds only until a new group is added, since _acc may then move its elements.
// Squares are 128 m wide, or 32 m for detail: a piece 40 m along X from the site's corner falls in
// square 0, or in detail square 1. Rounding down puts a piece just below the corner in square -1.
MeshData& MonumentGeometry::Get(const MaterialPtr& material, Vector3 at) {
    const Vector3 inSite = at - _siteCorner;
    const auto blockOf = [](float metres, int cells) { return FloorToInt(metres / (Cell * cells)); };
    const int cells = _detail ? DetailCellsPerMesh : CellsPerMesh;
    // The size of _acc is the index that a new group is about to take; for a known key it is
    // ignored.
    const auto [found, isNew] = _accIndex.try_emplace(
        {material.get(), _site, blockOf(inSite.X, cells), blockOf(inSite.Z, cells), _detail}, _acc.size());
    if (isNew) {
        // Always counted in large squares, even for detail, so that the small detail meshes share
        // a shadow with the large mesh around them.
        const std::tuple block{_site, blockOf(inSite.X, CellsPerMesh), blockOf(inSite.Z, CellsPerMesh)};
        _acc.push_back({material, {}, block, _detail, {}});
    }
    return _acc[found->second].Data;
}

void MonumentGeometry::Quad(const MaterialPtr& material, const Corners& corners, const std::array<Vector2, 4>& uvs,
                            std::optional<Vector3> cellAt) {
    const Shape shape(*this, SidesOf(corners[0], corners[1], corners[3]));
    MeshData& data = Get(material, cellAt.value_or((corners[0] + corners[2]) / 2));
    const Vector3 normal = FaceNormal(corners[0], corners[1], corners[2]);
    // The indices go in before the vertices, while the vertex count is still the index of the
    // first new corner.
    AppendQuad(IndicesOfSlot(data, 0), data.VertexCount(), false);
    for (int i = 0; i < 4; ++i) AddVertex(data, corners[i], normal, uvs[i]);
}

void MonumentGeometry::WQuad(const MaterialPtr& material, const Corners& corners, std::optional<Vector3> cellAt) {
    const Vector3 normal = FaceNormal(corners[0], corners[1], corners[2]);
    std::array<Vector2, 4> uvs;
    for (int i = 0; i < 4; ++i) uvs[i] = MeshBuilder::Project(corners[i], normal);
    Quad(material, corners, uvs, cellAt);
}

void MonumentGeometry::Tri(const MaterialPtr& material, Vector3 a, Vector3 b, Vector3 c, Vector3 cellAt) {
    const Shape shape(*this, SidesOf(a, b, c));
    MeshData& data = Get(material, cellAt);
    const Vector3 normal = FaceNormal(a, b, c);
    const int first = data.VertexCount();
    AppendTriangle(IndicesOfSlot(data, 0), first, first + 1, first + 2);
    for (const Vector3 corner : {a, b, c}) AddVertex(data, corner, normal, MeshBuilder::Project(corner, normal));
}

void MonumentGeometry::Box(const MaterialPtr& material, Extent x, Extent y, Extent z, const BoxFaces& faces) {
    const Vector3 from{x.From, y.From, z.From}, to{x.To, y.To, z.To};
    const Vector3 low = Vector3::Min(from, to), high = Vector3::Max(from, to);
    // Judges the box as a whole. Otherwise the 0.2 m edges of a wide slab would count as detail
    // and part from its top.
    const Shape shape(*this, high - low);
    const auto cornerAt = [&](Vector3 sign) {
        return Vector3{sign.X < 0 ? low.X : high.X, sign.Y < 0 ? low.Y : high.Y, sign.Z < 0 ? low.Z : high.Z};
    };
    for (const BoxFace& face : BoxFaceTable) {
        if (face.Normal == Vector3::Down && !faces.Bottom) continue;
        const bool ownTop = face.Normal == Vector3::Up && faces.Top;
        // Every face is filed under the box's centre, so a box across the line between two squares
        // is not split between them.
        WQuad(ownTop ? faces.Top : material, face.Corners(cornerAt), (low + high) / 2);
    }
}

void MonumentGeometry::Box(const MaterialPtr& material, const Aabb& box, const BoxFaces& faces) {
    Box(material, {box.X0, box.X1}, {box.Y0, box.Y1}, {box.Z0, box.Z1}, faces);
}

// A box 20 m long in X gets 3 columns of about 6.67 m. The minimum of 1 keeps a box without width
// from dividing by zero. There is no guard round the whole, so each tile is judged for detail and
// filed in a square by itself.
void MonumentGeometry::Tiled(const MaterialPtr& material, const Aabb& box, const BoxFaces& faces) {
    const int columns = Max(1, CeilToInt((box.X1 - box.X0) / Cell));
    const int rows = Max(1, CeilToInt((box.Z1 - box.Z0) / Cell));
    const float width = (box.X1 - box.X0) / columns, depth = (box.Z1 - box.Z0) / rows;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            Box(material, {box.X0 + column * width, box.X0 + (column + 1) * width}, {box.Y0, box.Y1},
                {box.Z0 + row * depth, box.Z0 + (row + 1) * depth}, faces);
        }
    }
}

void MonumentGeometry::OBox(const MaterialPtr& material, Vector3 centre, Quaternion rotation, Vector3 size) {
    const Shape shape(*this, size);
    const auto cornerAt = [&](Vector3 sign) { return centre + rotation * Vector3::Scale(sign, size / 2); };
    for (const BoxFace& face : BoxFaceTable) {
        // Texture coordinates start from zero at the face's first corner instead of coming from
        // the world position, so the texture turns with the box.
        const Vector2 span = MeshBuilder::Project(size, face.Normal);
        Quad(material, face.Corners(cornerAt), {{{0, 0}, {0, span.Y}, span, {span.X, 0}}}, centre);
    }
}

void MonumentGeometry::Bar(const MaterialPtr& material, Vector3 from, Vector3 to, float width,
                           std::optional<float> height) {
    const Vector3 along = to - from;
    if (along.LengthSq() < ShortestBarSq) return;
    const float length = along.Length();
    // LookRotation needs an up direction that is not parallel to the bar. A post, or any bar
    // within about 18 degrees of upright, takes Forward; a rafter that rises 3 m over a run of 4 m
    // has a ratio of 0.6 and keeps Up.
    const Vector3 up = std::abs(along.Y / length) > 0.95f ? Vector3::Forward : Vector3::Up;
    OBox(material, (from + to) / 2, Quaternion::LookRotation(along, up), {width, height.value_or(width), length});
}

void MonumentGeometry::Cyl(const MaterialPtr& material, Vector3 from, Vector3 to, float radius, int sides,
                           CylinderEnds ends, std::optional<float> farRadius) {
    const float toRadius = farRadius.value_or(radius);
    const float length = Vector3::Distance(from, to);
    const float width = 2 * Max(radius, toRadius);
    const Shape shape(*this, {width, width, length});
    const Vector3 axis = (to - from).Normalized(), middle = (from + to) / 2;
    // The helper axis changes for a nearly upright cylinder, since a cross product with a parallel
    // axis would be zero and give no direction.
    const Vector3 across = Vector3::Cross(axis, std::abs(axis.Y) > 0.9f ? Vector3::Right : Vector3::Up).Normalized();
    const Vector3 around = Vector3::Cross(axis, across);
    const auto angleOf = [&](int side) { return TwoPi * side / sides; };
    const auto outward = [&](int side) { return across * std::cos(angleOf(side)) + around * std::sin(angleOf(side)); };

    for (int side = 0; side < sides; ++side) {
        const Vector3 start = outward(side), end = outward(side + 1);
        // U is the arc length at the near end: with a radius of 0.5 m and 8 sides, each side takes
        // about 0.39 m of texture. A frustum uses the same U at its far end, so the texture
        // narrows or widens along with it.
        const float startU = radius * angleOf(side), endU = radius * angleOf(side + 1);
        const Corners wall{from + start * radius, to + start * toRadius, to + end * toRadius, from + end * radius};
        MeshData& data = Get(material, middle);
        // In this order of corners FaceNormal points towards the axis, so the outer wall takes the
        // opposite flag to Quad's and its normals come from `outward`. Neighbouring sides share
        // those normals along their common edge, which makes the wall look round.
        AppendQuad(IndicesOfSlot(data, 0), data.VertexCount(), true);
        AddVertex(data, wall[0], start, {startU, 0});
        AddVertex(data, wall[1], start, {startU, length});
        AddVertex(data, wall[2], end, {endU, length});
        AddVertex(data, wall[3], end, {endU, 0});
        // The lining uses the same corners through WQuad, and so faces inwards.
        if (ends == CylinderEnds::Lined) WQuad(material, wall, middle);
        if (ends != CylinderEnds::Capped) continue;
        // Each side adds one wedge to each cap. The corners run in opposite senses at the two
        // ends, so that both caps face away from the cylinder.
        Tri(material, to, wall[1], wall[2], middle);
        Tri(material, from, wall[3], wall[0], middle);
    }
}

// Tangents and bounds wait until here because they depend on all of a group's pieces. The index
// must be emptied along with _acc, or later pieces would look up groups that have gone. The site's
// number and corner carry on.
std::vector<MonumentGeometry::Group> MonumentGeometry::TakeGroups() {
    for (Group& group : _acc) {
        group.Data.RecalculateTangents();
        group.Box = group.Data.ComputeBounds();
    }
    _accIndex.clear();
    return std::exchange(_acc, {});
}

MonumentShadows MonumentGeometry::Place(Node* parent, std::vector<Group> groups) {
    struct Placed {
        MeshRenderer* Renderer;
        MeshData Outline;
    };
    std::map<std::tuple<int, int, int>, std::vector<Placed>> byBlock;
    for (Group& group : groups) {
        // Must be taken before the mesh data is moved into the mesh on the next line.
        MeshData outline = MonumentShadows::Outline(group.Data);
        MeshPtr mesh = Mesh::Create("Monument", std::move(group.Data), group.Box);
        mesh->DropCpuCopy();  // Nothing reads a monument's meshes back: their shadows read the outlines.
        const std::string name = (group.Detail ? "Mon detail " : "Mon ") + group.Surface->Name;
        MeshRenderer* renderer = MeshRenderer::Create(name, parent, std::move(mesh), group.Surface);
        byBlock[group.Block].push_back({renderer, std::move(outline)});
    }
    // Sent at once, as their shadows need only the outlines: a monument far away would keep its copies until it is
    // drawn. Where no shadows are drawn, no caster is joined and each mesh keeps its own shadow.
    MonumentShadows shadows(parent);
    for (auto& [block, placed] : byBlock) {
        std::vector<MeshRenderer*> renderers;
        std::vector<MeshData> outlines;
        for (Placed& each : placed) {
            renderers.push_back(each.Renderer);
            outlines.push_back(std::move(each.Outline));
        }
        shadows.AddSquare(renderers, std::move(outlines));
        for (const MeshRenderer* renderer : renderers) renderer->GetMesh()->SendToGpu();
    }
    return shadows;
}

}  // namespace OstrelKethra::Client
