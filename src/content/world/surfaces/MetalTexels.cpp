// Sheet metal in various stages of decay.
#include "content/world/paint/Tiling.h"
#include "content/world/surfaces/Surfaces.h"

namespace OstrelKethra::Client::WorldArt::Texels {
namespace {

using namespace Tiling;

constexpr Color DarkRust{0.36f, 0.25f, 0.19f}, BrightRust{0.64f, 0.41f, 0.25f}, Stain{0.6f, 0.5f, 0.4f};

// Rust eats patches out of `paint` and runs down from them. The higher `resistance`, the less of it there is.
Color Rusted(Color paint, Vector2 uv, float resistance, int seed) {
    // Broad noise places the patches and fine noise frays their edges. The function uses the seeds
    // from `seed` to `seed + 3`, so callers keep their own noise off those four.
    const float decay = 0.58f * Fbm(uv, 4, 3, seed) + 0.42f * Fbm(uv, 40, 3, seed + 3);
    // Many cells across u and few along v draw `runs` out into long streaks down the sheet.
    const float runs = Fbm(uv, {36, 3}, 2, seed + 1), scale = Fbm(uv, 48, 2, seed + 2);
    const float eaten = SmoothRamp(resistance, resistance + 0.035f, decay);
    // Stains start 0.14 below the threshold for rust, so they surround the patches: with a
    // resistance of 0.55 they begin at 0.41.
    const float stained = SmoothRamp(resistance - 0.14f, resistance + 0.08f, 0.65f * decay + 0.35f * runs);
    const Color color = Color::Lerp(paint * Lerp(0.92f, 1.05f, runs), Stain, 0.6f * stained);
    // Rust is bright at a patch's rim and darkens inwards. Each 0.1 of decay past the resistance
    // moves the mix by 0.7.
    const Color rust = Color::Lerp(BrightRust, DarkRust, 7 * (decay - resistance) + scale - 0.3f);
    return Color::Lerp(color, rust, eaten).WithAlpha(0.5f + eaten * (0.4f * scale - 0.35f));
}

}  // namespace

Color Metal(Vector2 uv) {
    const float mottle = Fbm(uv, 6, 4, 1), scuffs = Noise(uv, {10, 128}, 2);
    return Rusted(Color::Shade(0.6f + 0.2f * mottle + 0.05f * scuffs), uv, 0.71f, 3);
}

Color RustySheet(Vector2 uv) {
    const Color sheet = Rusted(Color(0.7f, 0.69f, 0.66f), uv, 0.55f, 11);
    const float dents = Noise(uv, 7, 15);
    return sheet.WithAlpha(sheet.A + 2.5f * dents);
}

Color Corrugated(Vector2 uv) {
    constexpr int Ribs = 16;
    // The wave is taller than the range it is clamped to, 0.5 + 0.65 = 1.15, which flattens crests
    // and troughs. Whole ribs make the tile meet itself.
    const float rib = Clamp01(0.5f + 0.65f * std::sin(TwoPi * Ribs * uv.X));
    // The rib replaces the height that Rusted gave, so rust here changes only the colour.
    return (Rusted(Color(0.64f, 0.65f, 0.65f), uv, 0.69f, 21) * Lerp(0.82f, 1.02f, rib)).WithAlpha(rib);
}

Color Tread(Vector2 uv) {
    constexpr int Studs = 10;
    const Vector2 at = uv * Studs;
    // Neighbouring studs lean opposite ways, like a chequerboard. Studs must stay even for that to
    // carry on across the tile's edge.
    const float lean = (ToInt(at.X) + ToInt(at.Y)) % 2 == 0 ? 45 : -45;
    const Vector2 local = Vector2(Frac(at.X) - 0.5f, Frac(at.Y) - 0.5f).Rotated(lean);
    // Scaling by 2 and 7 makes the stud a narrow ellipse, reaching 0.5 of a cell one way and about
    // 0.14 the other.
    const float stud = SmoothRamp(1, 0.5f, Vector2::Scale(local, {2, 7}).Length());
    return Color::Shade(0.5f + 0.16f * stud + 0.2f * Fbm(uv, 3, 3, 31), stud);
}

}  // namespace OstrelKethra::Client::WorldArt::Texels
