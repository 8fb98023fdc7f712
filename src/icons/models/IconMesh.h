// Builds the vertex-coloured meshes of icon models. Whatever is added goes through the transform last set by `At`,
// into the submesh of the material last set by `Use`. Metres, y up; every seed gives the same shape on every run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "icons/models/IconMaterials.h"
#include "platform/render/MeshData.h"

namespace OstrelKethra::Client {

// A value that a shape takes either as a constant or as a function of the place on it.
template <typename Value, typename... Place>
class Varying : public std::function<Value(Place...)> {
public:
    using std::function<Value(Place...)>::function;
    Varying(Value constant) : std::function<Value(Place...)>([constant](Place...) { return constant; }) {}
};

// The linear colour of six hex digits.
Color C(std::string_view hex);

class IconMesh {
public:
    using Profile = std::vector<Vector2>;  // Of (radius, height).
    using Path = std::vector<Vector3>;
    using ColorByIndex = Varying<Color, int>;

    enum class Ends { Open, Capped };

    struct Built {
        MeshPtr Mesh;
        std::vector<IconMat> Mats;  // One for each submesh.
    };

    IconMesh& At(Vector3 position, Vector3 euler = {}, Vector3 scale = Vector3::One);
    IconMesh& Use(IconMat mat);

    IconMesh& FlatTri(Vector3 a, Vector3 b, Vector3 c, Color color);
    IconMesh& FlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color);
    IconMesh& Box(Vector3 center, Vector3 size, Color color, std::optional<Color> top = {});
    // A ring's colour goes by its inner radius, as a share of the whole.
    IconMesh& Disc(Vector3 center, Vector3 normal, float radius, int sides, const Varying<Color, float>& color,
                   int rings = 1);
    // Two-sided and open at its edges. Both functions take (u, v) in 0..1.
    IconMesh& Sheet(float width, float depth, int cellsX, int cellsZ, const Varying<float, float, float>& lift,
                    const Varying<Color, float, float>& color, float thickness);

    // Turned about y, coloured by profile point.
    IconMesh& Lathe(const Profile& profile, int sides, const ColorByIndex& color, float squashZ = 1);
    IconMesh& FacetedLathe(const Profile& profile, int sides, const ColorByIndex& color, float squashZ = 1);
    // Stands on the origin.
    IconMesh& Cylinder(float radius, float height, int sides, Color side, Color cap);
    IconMesh& Tube(const Path& path, const Varying<float, int>& radius, int sides, const ColorByIndex& color,
                   Ends ends = Ends::Capped, float squash = 1);

    // A bumpy ellipsoid, coloured by the offset from its centre and the normal.
    IconMesh& Blob(Vector3 center, Vector3 radii, int seed, float bumps, const Varying<Color, Vector3, Vector3>& color,
                   int rows);
    // A faceted stone, coloured by face.
    IconMesh& Rock(Vector3 center, Vector3 size, int seed, const ColorByIndex& faceColor, float rough,
                   int subdivisions);
    IconMesh& Rock(Vector3 center, Vector3 size, int seed, Color color, float rough, int subdivisions, float jitter);

    bool Empty() const { return _data.Positions.empty(); }
    Built ToMesh(std::string name) const;

private:
    int Vert(Vector3 position, Vector3 normal, Color color, Vector2 uv);
    void Tri(int a, int b, int c);
    // Joins `rows` rows of `columns + 1` vertices, which start at `first`.
    void JoinRows(int first, int rows, int columns, bool reversed = false);

    MeshData _data;  // Its submeshes go by IconMat.
    Matrix4 _transform;
    IconMat _mat = IconMat::Matte;
};

// A path of `steps + 1` points, from a function of 0..1.
IconMesh::Path Trace(int steps, const std::function<Vector3(float)>& pointAt);
// A closed, level circle round the y axis.
IconMesh::Path Hoop(int steps, float radius, float height);
// One colour up to a profile point, and another from there on.
IconMesh::ColorByIndex TwoTone(Color first, int secondFrom, Color second);

}  // namespace OstrelKethra::Client
