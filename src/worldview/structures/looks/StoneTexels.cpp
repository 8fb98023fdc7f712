/*
 * Turns a texture coordinate into the colour, height, occlusion and smoothness of one point on
 * plaster or flagstones. Both surfaces scale (u, v) to their tile, then layer noise over a base
 * colour. For flagstones, the course decides the sideways shift and the split into stones, and
 * course and stone index together decide tone and tint.
 */
#include "worldview/structures/looks/GradeTexels.h"
#include "worldview/structures/looks/Ornaments.h"

namespace OstrelKethra::Client::GradeTexels {
namespace {

using namespace Ornaments;
using BuildingSkins::Hash;

constexpr Color PlasterColor{0.76f, 0.70f, 0.60f};
constexpr float DampHeight = 0.6f;

constexpr float CourseHeight = 0.75f;
constexpr float JointWidth = 0.012f;
constexpr float BevelEnd = 0.04f;
constexpr Color WarmStone{0.66f, 0.62f, 0.55f};
constexpr Color ColdStone{0.60f, 0.58f, 0.56f};
constexpr Texel Joint{.Albedo{0.32f, 0.30f, 0.27f}, .Occlusion = 0.5f, .Smoothness = 0.1f};

struct Flagstone {
    int Index = 0;
    float Left = 0.0f;
    float Right = Tile;
};

// Shares out the tile's width in proportion: shares of 0.8, 1.2 and 1.0 put the second stone
// between 0.267 and 0.667 of Tile.
Flagstone StoneAt(int course, float along) {
    const int count = Hash(course, 41) > 0.5f ? 4 : 3;
    const auto share = [course](int stone) { return Hash(7 * course + stone, 47) + 0.7f; };
    float total = 0.0f;
    for (int stone = 0; stone < count; ++stone) total += share(stone);

    float left = 0.0f;
    for (int stone = 0; stone < count; ++stone) {
        const float right = left + share(stone) / total * Tile;
        if (right > along) return {stone, left, right};
        left = right;
    }
    // Reached if rounding leaves the last right edge at or below along; the point then counts as
    // stone 0, spanning the whole tile.
    return {};
}

}  // namespace

Texel Plaster(float u, float v) {
    const Vector2 at = Vector2(u, v) * PlasterTile;
    const float cloud = Fbm(at, 1.5f, PlasterTile);
    const float grit = TiledNoise(at, 40.0f, PlasterTile);
    float shade = (0.16f * cloud + 0.9f) * (0.06f * grit + 0.97f);
    float height = 0.2f * cloud + 0.5f + 0.05f * grit;

    // A narrow band around one noise level follows its contour, which gives thin lines instead of
    // blotches.
    const bool crack = std::abs(TiledNoise(at, 3.0f, PlasterTile) - 0.5f) < 0.008f;
    if (crack) {
        shade *= 0.82f;
        height -= 0.1f;
    }
    const bool speck = TiledNoise(at, 25.0f, PlasterTile) > 0.86f;
    if (speck) {
        shade *= 0.9f;
        height -= 0.06f;
    }
    shade *= Lerp(0.9f, 1.0f, Repeat(at.Y, PlasterTile) / DampHeight);
    return {PlasterColor.ScaledRgb(shade), height, 0.15f * cloud + 0.85f, 0.22f};
}

Texel Flagstones(float u, float v) {
    const Vector2 at = Vector2(u, v) * Tile;
    const int course = FloorToInt(at.Y / CourseHeight);
    // Wrapped after the shift, because StoneAt measures its stones from 0 to Tile.
    const float along = Repeat(at.X - Tile * Hash(course, 43), Tile);
    const Flagstone stone = StoneAt(course, along);
    const PanelPoint onStone{{along - stone.Left, Repeat(at.Y, CourseHeight)},
                             {stone.Right - stone.Left, CourseHeight}};

    Texel texel = Joint;
    if (onStone.ToEdge() >= JointWidth) {
        const float cloud = Fbm(at, 3.0f);
        const float grit = TiledNoise(at, 50.0f);
        // Rises from the joint inwards: 0.026 from the edge it is 0.5, which scales height by 0.75
        // and shade by 0.9.
        const float bevel = InverseLerp(JointWidth, BevelEnd, onStone.ToEdge());
        const float tone = 0.22f * Hash(13 * course + stone.Index, 53) + 0.86f;
        const float shade = tone * (0.2f * cloud + 0.88f) * (0.08f * grit + 0.96f) * (0.2f * bevel + 0.8f);
        texel = {Color::Lerp(WarmStone, ColdStone, Hash(5 * course + stone.Index, 59)).ScaledRgb(shade),
                 (1.0f - 0.05f * cloud) * (0.5f * bevel + 0.5f), 0.9f, 0.1f * grit + 0.28f};
    }
    // Comes last so that a stain runs across stones and joints alike.
    const bool stained = TiledNoise(at, 4.0f) > 0.7f;
    if (stained) texel.Albedo = texel.Albedo.ScaledRgb(0.88f);
    return texel;
}

}  // namespace OstrelKethra::Client::GradeTexels
