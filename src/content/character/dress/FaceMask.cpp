/*
 * Builds the mask and the visor as curved plates, and paints the mask's texture. A plate is a
 * table of level slices; neighbouring slices are joined by quads, which get an inner face and
 * walls wherever the plate ends or opens. The quads take their texture coordinates from a flat
 * view of the front, and the painter runs the same view backwards from pixel to point. The slices,
 * the view's constants and the painted heights therefore have to change together.
 */
#include "content/character/dress/FaceMask.h"

#include <array>
#include <span>

#include "content/character/body/BodySurface.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr int HalfColumns = 8;
constexpr int Columns = 2 * HalfColumns + 1;
constexpr int TextureSize = 256;
constexpr float TextureSpan = 2.8f;  // Head radii.
// With a span of 2.8 the texture reaches from -1.4 to 1.4 across and from -1.624 to 1.176 in
// height, which holds both plates.
constexpr Vector2 UvOfMiddle{0.5f, 0.58f};
// This is the point (-1.34, -1.57) of the flat view, far outside the mask's half width of 0.83,
// where PaintAt lays its dark colour.
constexpr Vector2 StrapUv{0.02f, 0.02f};

// A level slice of a plate, which curves back from the middle of the face to its edges.
struct PlateRow {
    // Front is the depth at the middle and Edge the depth at the outermost column. Nose is added
    // on top near the middle.
    float Y, HalfWidth, Front, Edge;
    float Nose;
    int HoleFrom = 0;  // The columns, counted from the middle, that are open between this row and the next.
    int HoleTo = 0;
    int HoleStep = 1;
};

// clang-format off
constexpr PlateRow MaskRows[]{
    // y     width  front  edge   nose   hole
    {-1.36f, 0.26f, 0.98f, 0.86f, 0},
    {-1.2f,  0.5f,  1.06f, 0.68f, 0},
    {-1.0f,  0.66f, 1.1f,  0.52f, 0},
    {-0.82f, 0.73f, 1.12f, 0.46f, 0.01f, 0, 3},
    {-0.73f, 0.76f, 1.13f, 0.44f, 0.01f},
    {-0.58f, 0.79f, 1.12f, 0.42f, 0.02f},
    {-0.5f,  0.8f,  1.12f, 0.41f, 0.2f},
    {-0.3f,  0.82f, 1.1f,  0.4f,  0.16f},
    {-0.12f, 0.83f, 1.04f, 0.4f,  0.12f, 1, 5},
    {0.08f,  0.83f, 1.03f, 0.4f,  0.07f},
    {0.17f,  0.83f, 1.13f, 0.4f,  0.02f},
    {0.3f,   0.82f, 1.09f, 0.4f,  0.01f},
    {0.52f,  0.77f, 1.02f, 0.42f, 0.01f},
    {0.7f,   0.62f, 0.94f, 0.55f, 0.01f},
    {0.8f,   0.3f,  0.88f, 0.79f, 0},
};

// A hole that starts at 0 runs through the middle, so the slit above -0.12 is one opening ten
// quads wide. The mask's starts at 1 and leaves two quads standing between its pair of openings.
constexpr PlateRow VisorRows[]{
    {-1.34f, 0.55f, 1.06f, 0.55f, 0.06f},
    {-1.1f,  0.82f, 1.18f, 0.25f, 0.07f},
    {-0.9f,  0.94f, 1.24f, 0.12f, 0.08f, 1, 6, 2},
    {-0.55f, 1.04f, 1.28f, 0.05f, 0.09f},
    {-0.12f, 1.12f, 1.28f, 0,     0.08f, 0, 5},
    {0.06f,  1.15f, 1.27f, 0,     0.05f},
    {0.42f,  1.2f,  1.25f, 0,     0.02f},
};
// clang-format on

Vector3 PlatePoint(const PlateRow& row, int column) {
    constexpr float WrapDegrees = 78.0f;
    const float fromMiddle = static_cast<float>(column - HalfColumns);
    // The factor packs the columns closer near the middle, where the nose needs them: column 12,
    // halfway out, lies at 31.2 degrees instead of 39.
    const float angle = WrapDegrees * fromMiddle / HalfColumns * Lerp(0.6f, 1.0f, std::abs(fromMiddle) / HalfColumns);
    // The cosine is rescaled so that the middle column gets exactly Front and the outermost
    // exactly Edge. Dividing by the sine below does the same for HalfWidth.
    const float depth = Lerp(row.Edge, row.Front, InverseLerp(CosDeg(WrapDegrees), 1.0f, CosDeg(angle)));
    return {row.HalfWidth * SinDeg(angle) / SinDeg(WrapDegrees), row.Y,
            depth + row.Nose * InverseLerp(2.2f, 0.0f, std::abs(fromMiddle))};
}

// Each quad keeps its own normal, which leaves the marks of the knife.
void AddQuad(MeshData& mesh, const std::array<Vector3, 4>& corners, bool strap = false) {
    // The corners must go round the quad, since the two triangles share the diagonal from the
    // first to the third. No vertex is shared between quads, or the flat normals would be lost.
    const int first = mesh.VertexCount();
    const Vector3 normal = Facet{{0, 1, 2, 3}}.AreaNormal(corners).Normalized();
    for (const Vector3& corner : corners) {
        mesh.Positions.push_back(corner);
        mesh.Normals.push_back(normal);
        mesh.Uv0.push_back(strap ? StrapUv : corner.XY() / TextureSpan + UvOfMiddle);
    }
    mesh.SubMeshes.resize(1);
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.SubMeshes[0].Indices.push_back(first + corner);
}

bool IsSolid(std::span<const PlateRow> rows, int row, int column) {
    // Outside the grid counts as open, so the outer border gets walls just as a hole does.
    if (row < 0 || row + 1 >= std::ssize(rows) || column < 0 || column + 1 >= Columns) return false;
    // Here a column is the quad between two columns of points. Quads 7 and 8 both give 0, and 0
    // and 15 both give 7, so the holes are symmetrical.
    const int fromMiddle = column < HalfColumns ? HalfColumns - 1 - column : column - HalfColumns;
    const PlateRow& slice = rows[row];
    // With a hole from 1 to 6 and a step of 2, quads 1, 3 and 5 are open, and 2 and 4 remain as
    // bars.
    return fromMiddle < slice.HoleFrom || fromMiddle >= slice.HoleTo ||
           (fromMiddle - slice.HoleFrom) % slice.HoleStep != 0;
}

MeshData BuildPlate(std::span<const PlateRow> rows, float thickness) {
    // In the order of the quad's sides below: lower, right, upper, left. Changing one order
    // without the other puts the walls on the wrong sides.
    constexpr std::pair<int, int> Neighbours[]{{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const auto behind = [thickness](Vector3 point) { return point - point.Flat().Normalized() * thickness; };
    MeshData mesh;
    for (int row = 0; row + 1 < std::ssize(rows); ++row) {
        for (int column = 0; column + 1 < Columns; ++column) {
            if (!IsSolid(rows, row, column)) continue;
            const std::array front{PlatePoint(rows[row], column), PlatePoint(rows[row], column + 1),
                                   PlatePoint(rows[row + 1], column + 1), PlatePoint(rows[row + 1], column)};
            AddQuad(mesh, front);
            // The reversed order turns the inner face away from the outer one.
            AddQuad(mesh, {behind(front[3]), behind(front[2]), behind(front[1]), behind(front[0])});
            for (std::size_t side = 0; side < front.size(); ++side) {
                const Vector3 next = front[(side + 1) % front.size()];
                if (!IsSolid(rows, row + Neighbours[side].first, column + Neighbours[side].second))
                    AddQuad(mesh, {next, front[side], behind(front[side]), behind(next)});
            }
        }
    }
    return mesh;
}

// Round the back of the head, above the ears.
void AddStrap(MeshData& mesh) {
    constexpr float Step = 15.0f;
    const auto at = [](float heading, float rise) {
        return Vector3(0.86f * SinDeg(heading), 0.24f + rise, 1.08f * CosDeg(heading) - 0.12f);
    };
    // Heading 0 is the face and 180 the back of the head. The strap starts at a width of 0.74 and
    // a depth of 0.42, just within the mask's edge.
    for (float heading = 60.0f; heading < 300.0f; heading += Step)
        AddQuad(mesh, {at(heading, -0.07f), at(heading + Step, -0.07f), at(heading + Step, 0.07f), at(heading, 0.07f)},
                true);
}

void AddPart(Node* root, const std::string& name, MeshData mesh) {
    mesh.RecalculateTangents();
    MeshRenderer::Create(name, root, Mesh::Create(name, std::move(mesh)), std::vector<MaterialPtr>{});
}

// Weathered wood, soot round the openings, and stripes of chalk and ochre.
Color PaintAt(Vector2 point) {
    // Stripes and soot use the distance from the middle and are symmetrical, while the grain uses
    // the signed position and is not.
    const float side = std::abs(point.X);
    const float grain = PerlinNoise(point.X * 16.0f + 40.0f + PerlinNoise(point.X + 9.0f, point.Y * 2.0f + 9.0f),
                                    point.Y * 1.3f + 20.0f);
    const float wear = SmoothRamp(0.25f, 0.5f, PerlinNoise(point.X * 7.0f + 30.0f, point.Y * 9.0f + 30.0f));
    const auto stripe = [](float offset, float halfWidth) {
        return SmoothRamp(halfWidth + 0.03f, halfWidth, std::abs(offset));
    };
    Color paint = Color::Lerp(Color::FromRgb(0x4F3822), Color::FromRgb(0x96744C), grain);
    // The slope lowers the stripes outwards: the upper one is centred at -0.2 in the middle and
    // would be at -0.304 where the side is 0.52. The last factor confines them to the cheeks.
    const float chalk = (stripe(point.Y + 0.2f + 0.2f * side, 0.02f) + stripe(point.Y + 0.36f + 0.2f * side, 0.02f)) *
                        stripe(side - 0.52f, 0.2f);
    paint = Color::Lerp(paint, Color::FromRgb(0xC9C0AA), 0.85f * chalk * wear);
    paint =
        Color::Lerp(paint, Color::FromRgb(0x7A2A1A), 0.8f * wear * stripe(side, 0.06f) * stripe(point.Y - 0.5f, 0.26f));
    // These heights follow the openings in MaskRows: the eyes lie between -0.12 and 0.08, and the
    // mouth is centred at -0.775.
    const float soot = stripe(point.Y + 0.01f, 0.13f) * stripe(side - 0.35f, 0.27f) +
                       stripe(point.Y + 0.775f, 0.07f) * stripe(side, 0.3f);
    return Color::Lerp(paint, Color::FromRgb(0x1E1610), side > 1.1f ? 0.9f : 0.7f * soot);
}

}  // namespace

void BuildFaceMaskModel(Node* root) {
    MeshData mask = BuildPlate(MaskRows, 0.06f);
    AddStrap(mask);
    AddPart(root, "FaceMask", std::move(mask));
    AddPart(root, "Visor", BuildPlate(VisorRows, 0.03f));
}

TexturePtr PaintFaceMask() {
    std::vector<Color32> pixels;
    // Starting at a half samples the centres of the pixels. The rows run from low to high, as V
    // does.
    for (float y = 0.5f; y < TextureSize; ++y) {
        for (float x = 0.5f; x < TextureSize; ++x)
            pixels.push_back(PaintAt((Vector2(x, y) / TextureSize - UvOfMiddle) * TextureSpan));
    }
    return Texture::Create({.Name = "mask_albedo", .Width = TextureSize, .Height = TextureSize, .Mips = true}, pixels);
}

}  // namespace OstrelKethra::Client::CharacterArt
