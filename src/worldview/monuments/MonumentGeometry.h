// The shapes that monuments are drawn with. Large ones are cut at the lines of ground cells; the pieces are collected
// by material and by square of cells, and each such group becomes one mesh. Positions and texture coordinates are world
// metres, so a texture keeps its scale on every part.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Fwd.h"
#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"
#include "shared/world/Plan.h"
#include "worldview/monuments/MonumentShadows.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

// A stretch of one axis, with its ends in either order.
struct Extent {
    float From;
    float To;

    static constexpr Extent Around(float centre, float reach) { return {centre - reach, centre + reach}; }
    static constexpr Extent Starting(float from, float length) { return {from, from + length}; }
};

struct BoxFaces {
    MaterialPtr Top{};  // Null for the material of the sides.
    bool Bottom = false;
};

// A lined cylinder is open, and can be seen from inside too.
enum class CylinderEnds { Open, Lined, Capped };

class MonumentGeometry {
public:
    static constexpr float Cell = 8.0f;
    // Cells along a side of the square drawn as one mesh per material: a whole site seen from afar then costs a few
    // dozen draws, where single cells cost hundreds, and what is drawn stays the same. The squares start at the corner
    // of each site, so that a site no wider than one is drawn in one.
    static constexpr int CellsPerMesh = 16;

    // A shape whose middle side (the second longest of three) is shorter than this is detail. A weak device draws the
    // pieces of detail from meshes of their own ("Mon detail ..."), in smaller squares, which fall out of sight sooner.
    static constexpr float DetailSide = 0.75f;
    static constexpr int DetailCellsPerMesh = 4;

    using Corners = std::array<Vector3, 4>;

    explicit MonumentGeometry(bool separateDetail = false) : _separateDetail(separateDetail) {}

    // A face goes to the cell of `cellAt`, or else of its own centre.
    void Quad(const MaterialPtr& material, const Corners& corners, const std::array<Vector2, 4>& uvs,
              std::optional<Vector3> cellAt = {});
    // These two take their texture coordinates from where they are in the world.
    void WQuad(const MaterialPtr& material, const Corners& corners, std::optional<Vector3> cellAt = {});
    void Tri(const MaterialPtr& material, Vector3 a, Vector3 b, Vector3 c, Vector3 cellAt);

    void Box(const MaterialPtr& material, Extent x, Extent y, Extent z, const BoxFaces& faces = {});
    void Box(const MaterialPtr& material, const Aabb& box, const BoxFaces& faces = {});
    // A large box as several, none longer than a cell.
    void Tiled(const MaterialPtr& material, const Aabb& box, const BoxFaces& faces);
    void OBox(const MaterialPtr& material, Vector3 centre, Quaternion rotation, Vector3 size);
    // A beam, square unless given a height.
    void Bar(const MaterialPtr& material, Vector3 from, Vector3 to, float width, std::optional<float> height = {});
    // A smooth cylinder, or a frustum when the far end has a radius of its own.
    void Cyl(const MaterialPtr& material, Vector3 from, Vector3 to, float radius, int sides, CylinderEnds ends,
             std::optional<float> farRadius = {});

    // The pieces of one material in one square, as one mesh.
    struct Group {
        MaterialPtr Surface;
        MeshData Data;
        std::tuple<int, int, int> Block;  // The site and square whose shadow it shares.
        bool Detail;
        Bounds Box;  // Found by TakeGroups.
    };

    // What is drawn from now on belongs to the site whose low corner this is.
    void StartSite(Vector3 lowCorner);
    // Hands over the groups, their meshes finished, and starts afresh. On any thread.
    std::vector<Group> TakeGroups();
    // Makes a renderer under `parent` of each group, and readies the joining of one shadow for each square where
    // shadows are drawn. On the main thread.
    static MonumentShadows Place(Node* parent, std::vector<Group> groups);

protected:
    // Decides whether the pieces of the outermost shape being drawn are detail; the shapes it is made of follow it.
    class Shape {
    public:
        Shape(MonumentGeometry& geometry, Vector3 size);
        Shape(MonumentGeometry& geometry, bool detail);
        Shape(const Shape&) = delete;
        Shape& operator=(const Shape&) = delete;
        ~Shape();

    private:
        MonumentGeometry& _geometry;
        bool _outermost;
    };

private:
    MeshData& Get(const MaterialPtr& material, Vector3 at);

    const bool _separateDetail;
    bool _inShape = false;
    bool _detail = false;
    std::vector<Group> _acc;
    std::map<std::tuple<const Material*, int, int, int, bool>, std::size_t> _accIndex;
    int _site = 0;
    Vector3 _siteCorner;
};

}  // namespace OstrelKethra::Client
