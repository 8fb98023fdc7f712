// The library's fallen trunks and its stump.
#include <fmt/format.h>

#include "content/world/ArtSections.h"
#include "content/world/ModelKit.h"
#include "content/world/nature/Sculpt.h"
#include "content/world/paint/Tiling.h"
#include "platform/render/QualitySettings.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// These index the materials that AddDeadwood lists, so both must keep the same order.
constexpr int BarkSlot = 0, CutSlot = 1;
constexpr int SidesAtLevel[DetailLevels] = {20, 10, 5}, RingsAtLevel[DetailLevels] = {8, 4, 2};
constexpr Color Moss{0.5f, 0.85f, 0.25f};

// The point of a trunk's side at a share of the way round it and along it.
using Side = std::function<Vector3(float around, float along)>;

Color EndGrain(Vector2 uv) {
    constexpr Color Heart{0.43f, 0.33f, 0.22f}, Sap{0.6f, 0.5f, 0.37f}, Rind{0.25f, 0.18f, 0.13f};
    const Vector2 offset = uv * 2 - Vector2::One;
    const float radius = offset.Length(), blotch = Tiling::Fbm(uv, 5, 4, 1);
    const float ring = Frac(13 * radius + 1.5f * blotch);
    const float split =
        SmoothRamp(0.82f, 0.95f, Tiling::Noise({Atan2Deg(offset.Y, offset.X) / 360, 0.3f * radius}, {70, 4}, 2));
    const Color wood = Color::Lerp(Heart, Sap, radius) * Lerp(1, 0.75f, Square(ring)) * Lerp(0.75f, 1.15f, blotch) *
                       (1 - 0.5f * split);
    return Color::Lerp(wood, Rind, SmoothRamp(0.9f, 0.95f, radius)).WithAlpha(0.3f * ring + blotch - split);
}

void AddEnd(Sculpt& sculpt, const Side& side, int sides, bool last) {
    const float along = last ? 1 : 0;
    const Vector3 middle = (side(0, along) + side(0.5f, along)) / 2;
    const Vector3 outwards = middle - (side(0, 0.5f) + side(0.5f, 0.5f)) / 2;
    // The picture's coordinates put the middle at its centre and the rim on its largest circle,
    // where EndGrain paints the rind.
    sculpt.Patch(CutSlot, sides, 1, [&](float around, float v) -> SculptPoint {
        // Both ends run the same way as the bark, from the first end's middle out to its rim and
        // from the last end's rim in to its middle, so that all three patches face outwards.
        const float reach = last ? 1 - v : v;
        return {Vector3::Lerp(middle, side(around, along), reach), outwards,
                (Vector2::One + Vector2::FromAngle(360 * around) * reach) / 2};
    });
}

// `repeats` is how often the bark's picture goes round and along.
MeshData ShapeTrunk(const Side& side, Vector2 repeats, int level) {
    constexpr float Step = 0.02f;
    Sculpt sculpt;
    sculpt.Patch(BarkSlot, SidesAtLevel[level], RingsAtLevel[level], [&](float around, float along) -> SculptPoint {
        const Vector3 position = side(around, along);
        // The differences call `side` slightly outside 0 to 1, so it must wrap `around` and accept
        // such an `along`. It must also turn the right way: on top of a fallen trunk, z cross x
        // gives y, which points outwards.
        const Vector3 normal = Vector3::Cross(side(around + Step, along) - side(around - Step, along),
                                              side(around, along + Step) - side(around, along - Step))
                                   .Normalized();
        const float moss = SmoothRamp(0.4f, 1, 0.8f * normal.Y + Lumps(position * 2, 5));
        return {position, normal, Vector2::Scale({around, along}, repeats), Color::Lerp(Color::White, Moss, moss)};
    });
    // The ends use the bark's number of sides, so their rims meet its edges without gaps.
    for (const bool last : {false, true}) AddEnd(sculpt, side, SidesAtLevel[level], last);
    return sculpt.Take();
}

Levels FallenTrunk(const ModelBox& box, int seed) {
    const Side side = [&](float around, float along) {
        const Vector3 outwards{0, CosDeg(360 * Frac(around)), SinDeg(360 * Frac(around))};
        const Vector3 axis{(2 * along - 1) * box.EX, 0, 0.12f * box.EZ * std::sin(5 * along)};
        const float radius = box.EY * Lerp(1, 0.8f, along) * (1 + 0.16f * Lumps(outwards + axis * 0.9f, seed));
        // The square is 1 at both ends and 0 halfway, so only the ends are pulled in and out into
        // a ragged break.
        const float splinters = 0.45f * box.EY * Lumps(outwards * 3, seed + 1) * Square(2 * along - 1);
        return axis + outwards * radius + Vector3::Right * splinters;
    };
    // The count round the trunk is rounded up to a whole number, or the bark would show a seam
    // where the side closes: 1.75 becomes 2.
    const Vector2 repeats{std::ceil(5 * box.EY), 1.6f * box.EX};
    return FittedTo(EachLevel([&](int level) { return ShapeTrunk(side, repeats, level); }), box);
}

Levels Stump() {
    constexpr int Roots = 5;
    const Side side = [](float around, float along) {
        const Vector3 outwards = Vector3::FromYaw(360 * Frac(around));
        // Runs from 0.1 between roots to 1 on a root. At the ground the radius is thus 0.52 to
        // 0.79 before the lumps, and by the top the flare has all but gone. The top slants, from
        // 0.47 high on one side to 0.57 on the other.
        const float root = 0.55f + 0.45f * CosDeg(360 * Roots * Frac(around));
        const float radius = 0.49f + 0.3f * root * std::exp(-3.5f * along) + 0.04f * Lumps(outwards * 1.5f, 9);
        return outwards * radius + Vector3::Up * (along * (0.52f + 0.05f * outwards.X));
    };
    return FittedTo(EachLevel([&](int level) { return ShapeTrunk(side, {3, 0.5f}, level); }), Scenery::Stump);
}

}  // namespace

void AddDeadwood(ArtLibrary& art, const Surfaces& surfaces) {
    const std::vector materials{LitMaterial("dead bark", surfaces.Bark,
                                            {.Tint = {1.1f, 1.12f, 1.12f}, .Smoothness = 0.08f, .VertexColors = true}),
                                LitMaterial("end grain", Bake({"End grain", 256, 1, 0.008f, EndGrain},
                                                              QualitySettings::Current().SceneMipsSkipped))};
    // The seed is the box's place in the list, so inserting a box renames and reshapes the trunks
    // after it.
    for (int seed = 0; const ModelBox& box : Scenery::DeadTrunks) {
        art.DeadTrunks.push_back(MakeModel(fmt::format("dead_trunk_{}", seed), FallenTrunk(box, seed), materials));
        KeepOnlyOnGpu(art.DeadTrunks.back());
        ++seed;
    }
    art.Stump = MakeModel("stump", Stump(), materials);
    KeepOnlyOnGpu(art.Stump);
}

}  // namespace OstrelKethra::Client::WorldArt
