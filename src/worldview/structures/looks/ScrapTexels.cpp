// Each surface is a stack of metal layers. They are tried from the top down, so that the costly rust is worked out
// only for the one that shows.
#include <array>

#include "worldview/structures/looks/GradeTexels.h"
#include "worldview/structures/looks/Ornaments.h"

namespace OstrelKethra::Client::GradeTexels {
namespace {

using namespace Ornaments;
using BuildingSkins::Hash;

constexpr Color RustDark{0.30f, 0.12f, 0.045f};
constexpr Color RustMid{0.70f, 0.31f, 0.09f};
constexpr Color RustLight{0.95f, 0.50f, 0.16f};
constexpr Color RustPale{0.88f, 0.60f, 0.36f};
constexpr Color Bare{0.42f, 0.40f, 0.38f};
constexpr Color InnerSheet{0.30f, 0.24f, 0.18f};
constexpr Color InnerBeam{0.12f, 0.10f, 0.09f};
constexpr Color InnerRivet{0.08f, 0.07f, 0.06f};
constexpr Color FloorStrip{0.14f, 0.11f, 0.09f};
constexpr Color FloorPlate{0.56f, 0.37f, 0.20f};
constexpr Color FloorHole{0.05f, 0.04f, 0.03f};

constexpr float TreadPitch = 0.032f;
constexpr float SeamWidth = 0.008f;
constexpr float PatchEdge = 0.006f;
constexpr float PlateEdge = 0.007f;
constexpr float HolePitch = 0.045f;
constexpr float StrapHeight = 0.07f;
// Added to the point before asking whether it is in a patch, so the shadow falls outside the
// patch's left and lower edges.
constexpr Vector2 PatchShadow{0.012f, 0.016f};

struct Patch {
    Box Area;
    bool Tread;
};

// Later entries lie on top of earlier ones. The index also seeds the rust, so a new order changes
// the look of the patches as well as their stacking. The last one runs past 3 m and continues at
// the left edge.
constexpr std::array<Patch, 8> OuterPatches{{
    {{0.12f, 0.32f, 0.78f, 0.62f}, false},
    {{0.65f, 1.62f, 0.62f, 0.86f}, true},
    {{1.38f, 0.18f, 0.55f, 0.95f}, false},
    {{2.05f, 1.08f, 0.82f, 0.58f}, false},
    {{2.30f, 2.20f, 0.60f, 0.62f}, true},
    {{1.55f, 2.42f, 0.50f, 0.42f}, false},
    {{0.10f, 2.35f, 0.42f, 0.50f}, false},
    {{2.62f, 0.25f, 0.42f, 0.50f}, true},
}};

constexpr Box Strap(float left, float centreY, float width) {
    return {left, centreY - StrapHeight / 2.0f, width, StrapHeight};
}

constexpr std::array OuterStraps{Strap(0.20f, 0.95f, 1.05f), Strap(1.45f, 2.10f, 1.25f), Strap(2.00f, 0.62f, 0.90f),
                                 Strap(0.35f, 2.95f, 0.70f)};
constexpr std::array FloorPlain{Box{0.18f, 0.16f, 1.12f, 0.70f}, Box{1.72f, 1.30f, 1.12f, 0.92f}};
constexpr std::array FloorTread{Box{0.22f, 1.22f, 1.00f, 0.62f}, Box{1.78f, 0.20f, 1.00f, 0.62f},
                                Box{0.45f, 2.30f, 0.70f, 0.52f}};

constexpr float OuterRowSeam = 1.47f;
// The lower row of panels, then the upper. The closing 0 and Tile let a panel's width be read as
// the difference of two neighbours, for the last column too.
constexpr float OuterColumnSeams[2][4] = {{0.0f, 1.08f, 2.02f, Tile}, {0.0f, 0.86f, 1.90f, Tile}};

constexpr Vector2 DoorSize{1.28f, 2.24f};
// Door boxes also repeat every 3 m, but the door is only 1.28 by 2.24 m, so no second copy reaches
// it.
constexpr Box DoorKickPlate{0.18f, 0.35f, 0.55f, 0.48f};
constexpr Box DoorBar{0.0f, 1.52f, DoorSize.X, 0.08f};

struct Layer {
    Color Paint;
    float Metallic = 0.0f;
    float Smoothness = 0.0f;
    float Height = 0.0f;

    // Darker, at another height: a seam or a rim.
    void Groove(float shade, float height) {
        // The shade multiplies what is there while the height replaces it. Tread bumps added
        // before a groove are therefore flattened in its rim, though their shading stays.
        Paint *= shade;
        Height = height;
    }
    Texel Finish() const { return {Paint.WithAlpha(1.0f), Height, Lerp(0.55f, 1.0f, Height), Smoothness, Metallic}; }
};

// From one value to the other as noise passes through its middle.
float Contrast(float noise, float contrast, float low, float high) {
    // A higher contrast narrows the band of noise in which the value changes: at 2.6 it runs from
    // about 0.31 to 0.69.
    return SmoothLerp(low, high, (noise - 0.5f) * contrast + 0.5f);
}

// The seed moves the point at which the noise is read, so that neighbouring sheets do not carry
// one continuous pattern of rust. Callers keep their seeds apart: outer panels use 0 to 5, patches
// 20 to 27, floor treads 30 to 32, straps 40 to 43 and the door 61 to 64.
Layer Rust(Vector2 at, int seed, float tone, float height) {
    const auto shift = static_cast<float>(seed);
    const float dark = Contrast(Fbm(at + Vector2(0.37f, 0.71f) * shift, 2.0f), 2.6f, 0.45f, 0.85f);
    const float light = Contrast(TiledNoise({at.X + shift, at.Y}, 9.0f), 2.2f, 0.5f, 0.8f);
    // Taking a fifth of Y stretches the blots to five times their height, which makes them look
    // like runs.
    const float streaks = Contrast(TiledNoise({at.X + 0.13f * shift, 0.2f * at.Y}, 6.0f), 2.2f, 0.62f, 0.85f);
    // The ends are given high to low, so bare metal shows most where this noise is weak. It also
    // raises the metallic and smoothness values below.
    const float bare = Contrast(Fbm(at + Vector2(1.3f, -1.0f) * shift, 3.0f), 2.6f, 0.20f, 0.06f);

    Color color = Color::Lerp(RustMid, RustDark, dark);
    color = Color::Lerp(color, RustLight, 0.65f * light);
    color = Color::Lerp(color, RustPale, 0.45f * streaks);
    // Blended last, so that the streaks do not cover the bare metal.
    color = Color::Lerp(color, Bare, 0.55f * bare);
    return {color * tone, 0.6f * bare + 0.12f, 0.3f * bare + 0.16f, height};
}

void AddTread(Layer& layer, Vector2 at, float flatShade, float bumpShade, float bumpHeight) {
    const float bump = Tread(at, TreadPitch);
    layer.Paint *= flatShade + bumpShade * bump;
    layer.Height += bumpHeight * bump;
}

Layer OuterPanel(Vector2 at) {
    const int row = at.Y >= OuterRowSeam ? 1 : 0;
    const float* seams = OuterColumnSeams[row];
    // Counts the inner seams at or left of the point. At (1.5, 2.0) the upper row's seams are 0.86
    // and 1.90, so the column is 1, the point within the panel (0.64, 0.53), its size 1.04 by 1.53
    // and the seed 4.
    const int column = (at.X >= seams[1] ? 1 : 0) + (at.X >= seams[2] ? 1 : 0);
    const PanelPoint panel{at - Vector2(seams[column], row ? OuterRowSeam : 0.0f),
                           {seams[column + 1] - seams[column], row ? Tile - OuterRowSeam : OuterRowSeam}};
    const int seed = column + 3 * row;
    Layer layer = Rust(at, seed, 0.24f * Hash(seed, 3) + 0.88f, 0.4f);
    if (panel.ToEdge() < SeamWidth) layer.Groove(0.35f, 0.2f);
    layer.Height += 0.6f * panel.EdgeRivets({0.03f, 0.16f, 0.009f});
    return layer;
}

Layer OuterPatch(Vector2 at, int index, const PanelPoint& patch) {
    Layer layer = Rust(at + Vector2(7.1f, 3.3f), 20 + index, 0.35f * Hash(index, 9) + 0.8f, 0.75f);
    if (OuterPatches[index].Tread) AddTread(layer, at, 0.9f, 0.18f, 0.12f);
    if (patch.ToEdge() < PatchEdge) layer.Groove(0.55f, 0.6f);
    layer.Height += 0.35f * patch.EdgeRivets({0.025f, 0.12f, 0.009f});
    return layer;
}

Layer OuterStrap(Vector2 at, int index, const PanelPoint& strap) {
    Layer layer = Rust(at, 40 + index, 0.55f, 0.95f);
    if (strap.ToTopOrBottom() < PatchEdge) layer.Groove(0.6f, 0.85f);
    // The inset is half the strap's height, so the upper and lower lines of rivets fall together
    // into one row along the middle.
    layer.Height += 0.2f * strap.EdgeRivets({0.035f, 0.1f, 0.012f});
    return layer;
}

// The topmost patch or else the panel, in the shadow of the patches above it.
Layer PatchedWall(Vector2 at) {
    std::optional<Layer> patched;
    float shade = 1.0f;
    // The search ends at the first patch that holds the point, so only patches above it can shade
    // it. Each shadow multiplies: two leave 0.49 of the paint. Where no patch is found, the panel
    // takes the shadows of all.
    for (int i = static_cast<int>(OuterPatches.size()) - 1; i >= 0 && !patched; --i) {
        const Box& area = OuterPatches[i].Area;
        if (const std::optional<PanelPoint> patch = area.In(at)) {
            patched = OuterPatch(at, i, *patch);
        } else if (area.In(at + PatchShadow)) {
            shade *= 0.7f;
        }
    }
    Layer layer = patched ? *patched : OuterPanel(at);
    layer.Paint *= shade;
    return layer;
}

bool OnFloorFrame(Vector2 at) {
    // The beams on the tile's edges are measured across the wrap, so each repeat draws half of
    // them. The cross beam sits at 1.02 in the left half and at 2.05 in the right.
    return DistanceToLine(at.X, 0.0f) < 0.05f || DistanceToLine(at.Y, 0.0f) < 0.05f ||
           DistanceToLine(at.X, 1.5f) < 0.075f || DistanceToLine(at.Y, at.X < 1.5f ? 1.02f : 2.05f) < 0.06f;
}

Layer FloorFrame(Vector2 at) {
    // Rivets stand every 0.5 m, from 0.25, along the lines x = 1.5 and y = 1.02. The second line
    // also crosses the right half, but there is no beam under it there, and ScrapFloor asks for
    // this layer only on the frame.
    const float rivet = Max(Rivet({at.X, Repeat(at.Y, 0.5f)}, {1.5f, 0.25f}, 0.016f),
                            Rivet({Repeat(at.X, 0.5f), at.Y}, {0.25f, 1.02f}, 0.016f));
    const float shade = (0.4f * Fbm(at, 2.5f) + 0.8f) * (rivet > 0.0f ? 1.3f : 1.0f);
    return {FloorStrip * shade, 0.3f, 0.25f, 0.15f * rivet + 0.9f};
}

Layer FloorTreadPlate(Vector2 at, int index, const PanelPoint& plate) {
    Layer layer = Rust(at + Vector2(3.7f, 0.0f), 30 + index, 0.72f, 0.68f);
    AddTread(layer, at, 0.85f, 0.25f, 0.12f);
    if (plate.ToEdge() < PlateEdge) layer.Groove(0.5f, 0.6f);
    return layer;
}

Layer FloorPlainPlate(Vector2 at, int index, const PanelPoint& plate) {
    const float rust = 0.5f * SmoothLerp(0.55f, 0.8f, TiledNoise({at.X + static_cast<float>(index), at.Y}, 4.0f));
    // X is read ten times as fast as Y, which draws the noise out into fine upright scratches.
    const float brushing = 0.12f * TiledNoise({3.0f * at.X, 0.3f * at.Y}, 30.0f) + 0.92f;
    Layer layer{Color::Lerp(FloorPlate * (0.25f * Fbm(at, 2.5f) + 0.85f), RustMid, rust) * brushing, 0.3f, 0.3f, 0.7f};
    if (plate.ToEdge() < PlateEdge) layer.Groove(0.5f, 0.6f);
    layer.Height += 0.3f * plate.EdgeRivets({0.04f, 0.3f, 0.012f});
    return layer;
}

Layer PerforatedSheet(Vector2 at) {
    // Every other column of holes is moved by half a pitch, 0.0225 m.
    const float stagger = static_cast<float>(FloorToInt(at.X / HolePitch) % 2) * HolePitch / 2.0f;
    const Vector2 inCell{Repeat(at.X, HolePitch), Repeat(at.Y + stagger, HolePitch)};
    const float fromHole = (inCell - Vector2(HolePitch, HolePitch) / 2.0f).Length();
    // Returned before the rust is worked out. The fields left unset keep the layer's zeros, so a
    // hole is neither metallic nor smooth.
    if (fromHole < 0.012f) return {.Paint = FloorHole, .Height = 0.1f};
    Layer layer = Rust(at, 7, 0.78f, 0.5f);
    if (fromHole < 0.015f) layer.Groove(0.75f, 0.42f);
    return layer;
}

Layer DoorPanel(Vector2 at) {
    const float half = DoorSize.Y / 2.0f;
    const bool upper = at.Y > half;
    // Each half is its own panel, 1.12 m high, so the seams and rivets of both meet at the door's
    // middle.
    const PanelPoint panel{{at.X, upper ? at.Y - half : at.Y}, {DoorSize.X, half}};
    Layer layer = Rust(at, upper ? 61 : 62, upper ? 0.95f : 0.82f, 0.5f);
    if (panel.ToTopOrBottom() < SeamWidth) layer.Groove(0.4f, 0.3f);
    layer.Height += 0.5f * panel.EdgeRivets({0.05f, 0.14f, 0.011f});
    return layer;
}

Layer KickPlate(Vector2 at, const PanelPoint& plate) {
    Layer layer = Rust(at + Vector2(5.0f, 0.0f), 63, 0.75f, 0.75f + 0.3f * plate.EdgeRivets({0.025f, 0.1f, 0.009f}));
    AddTread(layer, at, 0.88f, 0.2f, 0.1f);
    // Only the paint is darkened, unlike a groove, so the tread keeps its height right up to the
    // rim.
    if (plate.ToEdge() < PatchEdge) layer.Paint *= 0.5f;
    return layer;
}

}  // namespace

Texel ScrapOuter(float u, float v) {
    const Vector2 at = Vector2(u, v) * Tile;
    // Straps come before patches and panels, and the first one that holds the point wins.
    for (int i = 0; i < static_cast<int>(OuterStraps.size()); ++i) {
        if (const auto strap = OuterStraps[i].In(at)) return OuterStrap(at, i, *strap).Finish();
    }
    return PatchedWall(at).Finish();
}

Texel ScrapInner(float u, float v) {
    constexpr float RailY = 1.5f;
    const Vector2 at = Vector2(u, v) * Tile;
    const bool upper = at.Y >= RailY;
    const float postX = upper ? 1.0f : 2.05f;
    const float cloud = Fbm(at, 3.0f);
    // The distance to the edge of the nearest post or rail, negative inside it. The beam along y =
    // 0 is tested apart, so it does not darken the sheet beside it as the others do further down.
    const float toFrame = Min(DistanceToLine(at.X, postX) - 0.06f, DistanceToLine(at.X, 0.0f) - 0.036f,
                              DistanceToLine(at.Y, RailY) - 0.06f);
    if (toFrame < 0.0f || DistanceToLine(at.Y, 0.0f) < 0.036f)
        return {InnerBeam.ScaledRgb(0.3f * cloud + 0.85f), 1.0f, 1.0f, 0.3f, 0.35f};

    // The two noises are squeezed along different axes, one in X and one in Y, and together give
    // the sheet a crossed grain.
    const float warp = TiledNoise({1.6f * at.X, at.Y}, 60.0f);
    const float weft = TiledNoise({at.X, 1.6f * at.Y}, 45.0f);
    Color color = InnerSheet * (0.3f * warp + 0.78f + 0.12f * weft) * (0.2f * cloud + 0.9f);
    color = Color::Lerp(color, RustMid * 0.7f, 0.35f * SmoothLerp(0.6f, 0.85f, TiledNoise(at, 5.0f)));

    const bool right = at.X >= postX;
    // Both rows can use RailY as their height only because it is half of Tile. The rivets' inset
    // of 0.09 less their radius leaves 0.078, which clears the post's and the rail's half width of
    // 0.06.
    const PanelPoint sheet{at - Vector2(right ? postX : 0.0f, upper ? RailY : 0.0f),
                           {right ? Tile - postX : postX, RailY}};
    const float rivet = sheet.EdgeRivets({0.09f, 0.26f, 0.012f});
    if (rivet > 0.0f) color = Color::Lerp(color, InnerRivet, 0.85f);
    // Darkest, at 0.6, against the beam and back to full 3 cm away from it.
    color *= Lerp(0.6f, 1.0f, toFrame / 0.03f);
    const float height = 0.04f * warp + 0.45f + 0.25f * rivet;
    return {color.WithAlpha(1.0f), height, 0.4f * height + 0.6f, 0.08f * warp + 0.2f, 0.25f};
}

Texel ScrapFloor(float u, float v) {
    const Vector2 at = Vector2(u, v) * Tile;
    // The frame has to be asked first: its right cross beam at 2.05 passes over the plain plate
    // that spans 1.30 to 2.22.
    if (OnFloorFrame(at)) return FloorFrame(at).Finish();
    for (int i = 0; i < static_cast<int>(FloorTread.size()); ++i) {
        if (const auto plate = FloorTread[i].In(at)) return FloorTreadPlate(at, i, *plate).Finish();
    }
    for (int i = 0; i < static_cast<int>(FloorPlain.size()); ++i) {
        if (const auto plate = FloorPlain[i].In(at)) return FloorPlainPlate(at, i, *plate).Finish();
    }
    return PerforatedSheet(at).Finish();
}

Texel ScrapDoor(float u, float v) {
    // The texture covers the whole leaf once, so u and v are scaled by the door's size and not by
    // Tile.
    const Vector2 at{DoorSize.X * u, DoorSize.Y * v};
    if (const auto bar = DoorBar.In(at))
        return Rust(at, 64, 0.5f, 0.95f + 0.2f * bar->EdgeRivets({0.04f, 0.12f, 0.012f})).Finish();
    if (const auto plate = DoorKickPlate.In(at)) return KickPlate(at, *plate).Finish();
    return DoorPanel(at).Finish();
}

}  // namespace OstrelKethra::Client::GradeTexels
