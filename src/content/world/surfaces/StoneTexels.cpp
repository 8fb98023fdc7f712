// Stone, natural and made.
#include "content/world/paint/Tiling.h"
#include "content/world/surfaces/Surfaces.h"

namespace OstrelKethra::Client::WorldArt::Texels {
namespace {

using namespace Tiling;

// 1 on thin, wandering lines that come and go.
float Cracks(Vector2 uv, int cells, float width, int seed) {
    // The ramp runs backwards, 1 on a cell's border and 0 at `width` from it. The warp shrinks as
    // cells grow in number, so that lines wander in proportion: 3 cells give a shift of 0.02.
    const float line = SmoothRamp(width, 0, Cells(Warp(uv, 8 * cells, 0.06f / cells, seed), cells, seed + 2).Border);
    // Slow noise hides the lines where it is below 0.45, which breaks the net of cells into
    // separate cracks.
    return line * SmoothRamp(0.45f, 0.7f, Noise(uv, 2 * cells, seed + 3));
}

}  // namespace

Color Rock(Vector2 uv) {
    constexpr Color Cool{0.42f, 0.42f, 0.42f}, Warm{0.48f, 0.46f, 0.425f}, Lichen{0.56f, 0.57f, 0.49f};
    const Cell facet = Cells(Warp(uv, 14, 0.02f, 1), {5, 8}, 3);
    // The cell's id picks a direction and the offset is measured along it, so each facet slopes
    // its own way.
    const float tilt = Vector2::Dot(facet.Offset, {Frac(facet.Id * 7) - 0.5f, Frac(facet.Id * 13) - 0.3f});
    // Fades the slope out towards a facet's border, so that neighbours meet there without a step.
    const float seam = SmoothRamp(0, 0.14f, facet.Border);
    const float rough = Fbm(uv, 10, 5, 4), patches = Fbm(uv, 4, 3, 5), grit = Noise(uv, 220, 6);
    const float crack = SmoothRamp(0.05f, 0, facet.Border) * SmoothRamp(0.5f, 0.7f, patches);

    Color color = Color::Lerp(Cool, Warm, 2 * patches - 0.8f + 0.5f * facet.Id);
    color *= Lerp(0.66f, 1.3f, rough) * Lerp(0.88f, 1.12f, grit) * (1 - 0.45f * crack);
    color = Color::Lerp(color, Lichen, 0.55f * SmoothRamp(0.64f, 0.68f, 0.6f * rough + 0.4f * Noise(uv, 18, 7)));
    return color.WithAlpha(0.55f * tilt * seam + 0.6f * rough - 0.1f * crack + 0.015f * grit);
}

Color Masonry(Vector2 uv) {
    constexpr int Courses = 8;
    constexpr Color Mortar{0.36f, 0.345f, 0.32f}, Cool{0.48f, 0.48f, 0.47f}, Warm{0.56f, 0.53f, 0.475f};
    const Vector2 at = Warp(uv, 28, 0.003f, 11);
    // The warp can push a point just outside the tile. Frac brings it back first, so -0.001
    // becomes 0.999 and falls in course 7, not in a course of its own.
    const int course = ToInt(Frac(at.Y) * Courses);
    // The count is a whole number, so that a course closes on itself at the tile's edge. A hash of
    // 0.5 gives 4 + 1 = 5 stones.
    const int stones = 4 + ToInt(2.5f * Hash(course, 0, 13));
    const float along = Frac(at.X + Hash(course, 1, 13)) * stones;
    const float id = Hash(ToInt(along), course, 14);
    // The distance to the nearest joint as a share of the tile: 0.1 into one of 5 stones gives
    // 0.02. Upright and level joints thus come out equally thick.
    const auto fromJoint = [](float position, int count) { return (0.5f - std::abs(Frac(position) - 0.5f)) / count; };
    const float inside = Min(fromJoint(along, stones), fromJoint(at.Y * Courses, Courses));
    // The id moves each stone to another part of the noise, so that the roughness doesn't run on
    // across joints.
    const float rough = Fbm(uv + Vector2::One * id, 16, 4, 15);

    const Color stone = Color::Lerp(Cool, Warm, id) * Lerp(0.86f, 1.06f, Frac(id * 17));
    const Color color = Color::Lerp(Mortar, stone, SmoothRamp(0.002f, 0.005f, inside)) * Lerp(0.74f, 1.22f, rough);
    // Height rises over a wider band than the colour does, which rounds the stones' edges.
    return color.WithAlpha(0.45f * SmoothRamp(0.001f, 0.011f, inside) + 0.55f * rough);
}

Color Concrete(Vector2 uv) {
    const float stains = Fbm(uv, 6, 5, 21), grit = Noise(uv, 250, 22), crack = Cracks(uv, 3, 0.012f, 23);
    const float pit = SmoothRamp(0.9f, 0.97f, Noise(uv, 150, 28));
    const float shade = Lerp(0.84f, 1.12f, stains) * Lerp(0.95f, 1.05f, grit) * (1 - 0.35f * crack - 0.16f * pit);
    return (Color(0.55f, 0.545f, 0.52f) * shade).WithAlpha(0.6f * stains + 0.15f * grit - 0.15f * crack - 0.2f * pit);
}

Color Asphalt(Vector2 uv) {
    const float wear = Fbm(uv, 8, 4, 31), grit = Noise(uv, 200, 32), crack = Cracks(uv, 3, 0.025f, 33);
    const float shade = Lerp(0.9f, 1.1f, wear) * Lerp(0.86f, 1.14f, grit) * (1 - 0.45f * crack);
    // Wear tints the asphalt but is left out of the height, so worn patches stay level.
    return (Color(0.29f, 0.288f, 0.285f) * shade).WithAlpha(0.3f * grit - 0.3f * crack);
}

}  // namespace OstrelKethra::Client::WorldArt::Texels
