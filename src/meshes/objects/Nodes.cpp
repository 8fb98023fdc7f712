// Resource nodes, with their foot on the origin, and the debris that flies off them.
#include <fmt/format.h>

#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "shared/world/SeededRandom.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr int VariantCount = 3;
constexpr int BerriesPerCluster = 5;
constexpr float ClusterSpread = 0.06f;
constexpr Vector3 LargeNugget{0.45f, 0.4f, 0.45f};
constexpr Vector3 SmallNugget{0.4f, 0.35f, 0.4f};

// Sizes are 5.5, 6.3 and 7.1 for variants 0 to 2. Only heights scale with them; the radii stay the
// same. The trunk starts 0.5 below the ground, which covers uneven terrain, and the extra 0.5 in
// its height makes up for that, so it ends at 0.6 of the size.
void Tree(MeshBuilder& builder, int variant) {
    const float size = 0.8f * variant + 5.5f;
    builder.Cylinder({0, -0.5f, 0}, 0.4f, 0.22f, 0.6f * size + 0.5f, 6, Bark);
    builder.Cylinder({0, 0.3f * size, 0}, 1.9f, 0, 0.45f * size, 7, PineDark);
    // Starts at 0.5 of the size while the cone below ends at 0.75, so the tiers overlap and hide
    // the trunk's top. The highest tip is at 1.08 of the size.
    builder.Cylinder({0, 0.5f * size, 0}, 1.5f, 0, 0.4f * size, 7, Pine);
    builder.Cylinder({0, 0.7f * size, 0}, 1.0f, 0, 0.38f * size, 7, Pine);
}

// Callers pass seeds from separate ranges, such as 11 to 13 for stone and 31 to 33 for metal. The
// ranges start at least 10 apart, which leaves room for more variants.
void AddBoulder(MeshBuilder& builder, int seed) {
    builder.Rock({0, 0.45f, 0}, {1.2f, 0.95f, 1.2f}, seed, StoneGrey);
}

void StoneRock(MeshBuilder& builder, int variant) {
    AddBoulder(builder, variant + 11);
}

void MetalRock(MeshBuilder& builder, int variant) {
    AddBoulder(builder, variant + 31);
    builder.Rock({0.3f, 1, 0.2f}, LargeNugget, variant + 41, Ore);
    builder.Rock({-0.5f, 0.7f, -0.3f}, SmallNugget, variant + 51, Ore);
}

void SulfurRock(MeshBuilder& builder, int variant) {
    AddBoulder(builder, variant + 81);
    builder.Rock({-0.2f, 1, 0.3f}, LargeNugget, variant + 91, SulfurYellow);
    builder.Rock({0.5f, 0.7f, -0.2f}, SmallNugget, variant + 101, SulfurYellow);
}

void Bush(MeshBuilder& builder, int variant) {
    // The berries hang in the same places on all variants; only the seed of the leaves changes.
    constexpr Vector3 BerrySpots[] = {{0.35f, 0.75f, 0.1f}, {-0.3f, 0.65f, 0.3f}, {0.05f, 0.85f, -0.3f}};
    builder.Rock({0, 0.45f, 0}, {0.7f, 0.5f, 0.7f}, variant + 61, Leaf);
    for (const Vector3 spot : BerrySpots) builder.Box(spot, {0.12f, 0.12f, 0.12f}, Berry);
}

void BerryCluster(MeshBuilder& builder, int variant) {
    // Seeding by variant makes the scatter repeatable, so a variant looks the same whenever it is
    // built.
    SeededRandom random(500 + variant);
    // Centres the draw on zero: 0.5 gives no offset and 0 gives -0.03.
    const auto scatter = [&] { return (static_cast<float>(random.NextUnit()) - 0.5f) * ClusterSpread; };
    for (int berry = 0; berry < BerriesPerCluster; ++berry) {
        // Braces evaluate from left to right, so the three draws go to X, Y and Z in a fixed
        // order. Arguments in parentheses would not promise that.
        const Vector3 center{scatter(), scatter(), scatter()};
        // A step of 7 per variant exceeds the 5 berries, so seeds do not repeat: 600 to 604, then
        // 607 to 611.
        builder.Rock(center, {0.014f, 0.014f, 0.014f}, 600 + berry + 7 * variant, Berry);
    }
}

// Folds any number from zero up into a variant, so that callers can pass an index or a hash: 7
// becomes 1 and the key "tree1". It must not be negative, since % keeps the sign.
MeshPtr VariantOf(std::string_view name, int anyNumber, void (*shape)(MeshBuilder&, int)) {
    const int variant = anyNumber % VariantCount;
    return Cached(fmt::format("{}{}", name, variant), [=](MeshBuilder& builder) { shape(builder, variant); });
}

// The key has to be unique to this radius, seed and colour, because none of them becomes part of
// it.
MeshPtr Pebble(std::string_view key, float radius, int seed, Color32 color) {
    return Cached(key, [=](MeshBuilder& builder) { builder.Rock({}, {radius, radius, radius}, seed, color); });
}

}  // namespace

MeshPtr Node(NodeKind kind, int variant) {
    switch (kind) {
        case NodeKind::Tree: return VariantOf("tree", variant, Tree);
        case NodeKind::Stone: return VariantOf("stone", variant, StoneRock);
        case NodeKind::Metal: return VariantOf("metal", variant, MetalRock);
        case NodeKind::Sulfur: return VariantOf("sulfur", variant, SulfurRock);
        default: return VariantOf("bush", variant, Bush);
    }
}

MeshPtr Berries(int variant) {
    return VariantOf("berries", variant, BerryCluster);
}

MeshPtr Stump() {
    return Cached("stump", [](MeshBuilder& builder) {
        builder.Cylinder({0, -0.3f, 0}, 0.42f, 0.36f, 0.72f, 6, Bark);
        // Lies on the bark's top at 0.42. Its radius of 0.34 against 0.36 leaves a thin ring of
        // bark round the cut.
        builder.Cylinder({0, 0.42f, 0}, 0.34f, 0.3f, 0.02f, 6, {196, 160, 112});  // The cut face.
    });
}

MeshPtr Rubble(bool stone) {
    if (stone)
        return Cached("rubble-stone", [](MeshBuilder& builder) {
            builder.Rock({}, {0.22f, 0.16f, 0.2f}, 23, StoneGrey);
        });
    return Cached("rubble-wood", [](MeshBuilder& builder) {
        builder.Box({}, {0.6f, 0.1f, 0.22f}, Plank);
        // Overlaps the plank's top by 0.01 and is wider by 0.01 on both sides, like a batten
        // nailed across it.
        builder.Box({0.12f, 0.06f, 0}, {0.12f, 0.04f, 0.24f}, PlankDark);
    });
}

MeshPtr Chip(NodeKind kind) {
    switch (kind) {
        case NodeKind::Tree:
            return Cached("chip-wood", [](MeshBuilder& builder) { builder.Box({}, {0.09f, 0.05f, 0.14f}, Plank); });
        case NodeKind::Stone: return Pebble("chip-stone", 0.06f, 13, StoneGrey);
        case NodeKind::Metal: return Pebble("chip-ore", 0.06f, 17, Ore);
        case NodeKind::Sulfur: return Pebble("chip-sulfur", 0.06f, 19, SulfurYellow);
        default: return Cached("chip-leaf", [](MeshBuilder& builder) { builder.Box({}, {0.1f, 0.02f, 0.08f}, Leaf); });
    }
}

MeshPtr Blob() {
    return Pebble("blob", 0.5f, 3, PureWhite);
}

}  // namespace OstrelKethra::Client::Models
