// Wood and things woven.
#include "content/world/paint/Tiling.h"
#include "content/world/surfaces/Surfaces.h"

namespace OstrelKethra::Client::WorldArt::Texels {
namespace {

using namespace Tiling;

// Growth rings seen from the side, with fibres along them.
float Grain(Vector2 uv, int seed) {
    // Frac cuts the smooth noise into nine bands, each a ring: noise of 0.5 gives 4.5 and so 0.5,
    // halfway through the fifth ring.
    const float rings = Frac(9 * Fbm(uv, {2, 10}, 2, seed));
    // Squaring makes a ring fade slowly and then fall off steeply, before Frac wraps and the next
    // starts at full height. The two weights add up to 1.
    return 0.45f * (1 - Square(rings)) + 0.55f * Fbm(uv, {6, 96}, 2, seed + 1);
}

// The height of threads that pass over and under one another.
float Weave(Vector2 uv, int threads) {
    // The number of threads has to be even, or the over-and-under pattern would meet itself out of
    // step where the tile repeats.
    const Vector2 at = uv * threads;
    const bool warpOnTop = (ToInt(at.X) + ToInt(at.Y)) % 2 == 0;
    // The thread on top is rounded across its own width, and the same cell read the other way
    // tells how far along its visible piece we are.
    const float across = std::sin(Pi * Frac(warpOnTop ? at.X : at.Y)),
                along = std::sin(Pi * Frac(warpOnTop ? at.Y : at.X));
    // Height drops to 0 at the thread's sides but only to 0.4 of the arch where it dives under its
    // neighbour.
    return across * (0.4f + 0.6f * along);
}

}  // namespace

Color Bark(Vector2 uv) {
    constexpr Color Furrow{0.19f, 0.15f, 0.12f}, Red{0.39f, 0.29f, 0.22f}, Grey{0.39f, 0.35f, 0.3f},
        Lichen{0.44f, 0.47f, 0.38f};
    // Furrows follow the line where the noise crosses 0.5. At 0.16 away from it on either side the
    // ridge has its full height.
    const float ridge = SmoothRamp(0, 0.16f, std::abs(Fbm(Warp(uv, {20, 24}, 0.008f, 1), {22, 4}, 2, 3) - 0.5f));
    const float flakes = Fbm(uv, {44, 26}, 3, 4), patches = Fbm(uv, 5, 3, 5);
    Color color = Color::Lerp(Red, Grey, 2.4f * patches - 0.7f) * Lerp(0.62f, 1.36f, flakes);
    color = Color::Lerp(color, Lichen, 0.5f * SmoothRamp(0.6f, 0.7f, 0.7f * patches + 0.3f * flakes));
    // Colour and height share `ridge`, so that what looks dark is also deep. The 0.2 leaves a
    // little bark colour at the bottom.
    return Color::Lerp(Furrow, color, 0.2f + ridge).WithAlpha(0.4f * ridge + 0.6f * flakes);
}

Color Timber(Vector2 uv) {
    constexpr Color Dark{0.36f, 0.26f, 0.17f}, Pale{0.6f, 0.47f, 0.33f};
    const float grain = Grain(uv, 11);
    const float split = SmoothRamp(0.84f, 0.93f, Noise(uv, {3, 48}, 13));
    return (Color::Lerp(Dark, Pale, grain) * (1 - 0.4f * split)).WithAlpha(0.5f * grain + 0.5f * (1 - split));
}

Color Planks(Vector2 uv) {
    constexpr int Boards = 9;
    constexpr Color Warm{0.66f, 0.5f, 0.33f}, Weathered{0.56f, 0.49f, 0.4f}, Nail{0.2f, 0.17f, 0.15f};
    const int board = ToInt(uv.Y * Boards);
    // Each board is shifted by its own hash, so that the butt ends don't line up. Frac brings the
    // shifted place back into the tile.
    const float across = Frac(uv.Y * Boards), along = Frac(uv.X + Hash(board, 0, 21));
    const float grain = Grain(uv + Vector2(Hash(board, 1, 21), Hash(board, 2, 21)), 22);
    // Dividing by Boards turns a share of a board into a share of the tile, so that edge and end
    // gaps are measured alike.
    const float fromEnd = Min(along, 1 - along), fromEdge = Min(across, 1 - across) / Boards;
    const float solid = SmoothRamp(0.001f, 0.005f, Min(fromEdge, fromEnd));
    // The distances are mirrored, so one test puts two nails at each end of a board. The ramp runs
    // backwards: 1 within 0.003 of the centre, 0 beyond 0.005.
    const float nail = SmoothRamp(0.005f, 0.003f, Vector2(fromEnd - 0.02f, fromEdge - 0.028f).Length());

    const Color wood = Color::Lerp(Warm, Weathered, Hash(board, 3, 21)) * Lerp(0.86f, 1.08f, Hash(board, 4, 21));
    const Color color = wood * Lerp(0.68f, 1.14f, grain) * Lerp(0.3f, 1, solid);
    return Color::Lerp(color, Nail, nail).WithAlpha(solid * (0.8f + 0.2f * grain));
}

Color Wicker(Vector2 uv) {
    const float height = Weave(uv, 10);
    return (Color(0.72f, 0.58f, 0.35f) * Lerp(0.4f, 1, height) * Lerp(0.85f, 1.1f, Noise(uv, 10, 31)))
        .WithAlpha(height);
}

Color Cloth(Vector2 uv) {
    const float weave = Weave(uv, 32), creases = Fbm(uv, {3, 6}, 3, 41);
    return Color::Shade(0.74f + 0.1f * weave + 0.14f * creases, 0.25f * weave + 0.75f * creases);
}

Color Canvas(Vector2 uv) {
    const float weave = Weave(uv, 64), creases = Fbm(Warp(uv, 4, 0.08f, 51), {3, 7}, 2, 53);
    const float stains = Lerp(0.82f, 1.1f, Fbm(uv, 4, 4, 54));
    // Creases weigh twenty times as much as the weave in the height, so folds dominate the relief.
    return (Color(0.46f, 0.43f, 0.36f) * (0.88f + 0.2f * weave) * stains).WithAlpha(0.15f * weave + 3 * creases);
}

}  // namespace OstrelKethra::Client::WorldArt::Texels
