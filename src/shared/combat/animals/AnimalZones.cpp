/*
 * Scatters animal zones over the world by seeded trial and error. The trees are first counted into
 * a coarse grid; then each row of the habitat table draws random points until it has its zones or
 * runs out of tries. A point must pass the tests of height, slope, woods and distance from the
 * zones already placed. All kinds share one generator and one zone list, so a change to the table,
 * the tries or the tests shifts whatever is placed afterwards.
 */
#include "shared/combat/animals/AnimalZones.h"

#include <algorithm>
#include <array>

#include "shared/world/SeededRandom.h"
#include "shared/world/nodes/NodeSpawn.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Shared::Animals {
namespace {

constexpr int SeedSalt = 0x2a11a1;
constexpr float HalfSize = GameConfig::WorldHalfSize;
constexpr float InlandShare = 0.85f;
constexpr int TriesPerPass = 4000;
// Rise over run: at most 1.8 up or down across a SlopeStep of 4.
constexpr float MaxSlope = 0.45f;
constexpr float SlopeStep = 4.0f;
constexpr float OtherKindSpacing = 40.0f;
constexpr int ForestAbove = 5;  // Trees.

struct Habitat {
    AnimalKind Kind;
    int Zones;
    int MinHerd, MaxHerd;
    float Radius;
    float MinHeight, MaxHeight;
    int MinTrees, MaxTrees;
    float Spacing;  // Between zones of this kind.
};

// They share one generator, so their order decides every draw.
// clang-format off
constexpr Habitat Habitats[]{
    // kind            zones herd  radius height  trees   spacing
    {AnimalKind::Deer, 12,   2, 4, 40,    2,  22, 0, 7,   70},
    {AnimalKind::Boar, 10,   2, 3, 30,    2,  28, 5, 999, 60},
    {AnimalKind::Wolf, 6,    2, 3, 60,    6,  45, 6, 999, 110},
    {AnimalKind::Bear, 3,    1, 1, 45,    14, 60, 3, 999, 160},
};
// clang-format on

class TreeGrid {
public:
    explicit TreeGrid(std::span<const NodeSpawn> nodes) {
        for (const NodeSpawn& node : nodes) {
            // Trees beyond the grid are counted in its border cells, since CellOf clamps.
            if (node.Kind == NodeKind::Tree) ++_counts[CellOf(node.Z)][CellOf(node.X)];
        }
    }

    // The trees in the three by three cells around a point.
    int Density(float x, float z) const {
        int trees = 0;
        // The window is cut off at the grid's edge, so a point in a corner cell sums four cells
        // instead of nine.
        for (int row = Max(0, CellOf(z) - 1); row <= Min(Cells - 1, CellOf(z) + 1); ++row) {
            for (int column = Max(0, CellOf(x) - 1); column <= Min(Cells - 1, CellOf(x) + 1); ++column)
                trees += _counts[row][column];
        }
        return trees;
    }

private:
    static constexpr int Cells = 40;
    static constexpr float CellSize = 20.0f;

    static int CellOf(float coordinate) { return Clamp(ToInt((coordinate + HalfSize) / CellSize), 0, Cells - 1); }

    std::array<std::array<int, Cells>, Cells> _counts{};
};

class ZonePlanner {
public:
    ZonePlanner(const HeightField& field, std::span<const NodeSpawn> nodes)
        : _field(field), _trees(nodes), _random(field.Seed ^ SeedSalt) {}

    // First where the woods suit the kind, then, if that was not enough, anywhere.
    void Place(const Habitat& habitat) {
        int placed = 0;
        for (const bool mindTrees : {true, false}) {
            // Each pass has its own 4000 tries, but the zones placed carry over. If the first pass
            // fills the quota, the second draws nothing.
            for (int tries = 0; tries < TriesPerPass && placed < habitat.Zones; ++tries) {
                if (TryPlace(habitat, mindTrees)) ++placed;
            }
        }
    }

    std::vector<AnimalZone> Zones;

private:
    bool TryPlace(const Habitat& habitat, bool mindTrees) {
        // Each try takes exactly two draws before any test can reject it, and only an accepted
        // point takes a third, for the herd. Moving a draw across a test would change every later
        // zone.
        const float x = _random.NextSigned() * HalfSize * InlandShare;
        const float z = _random.NextSigned() * HalfSize * InlandShare;
        const float height = _field.Sample(x, z);
        if (height < habitat.MinHeight || height > habitat.MaxHeight || Slope(x, z, height) > MaxSlope) return false;
        const int trees = _trees.Density(x, z);
        if (mindTrees && (trees < habitat.MinTrees || trees > habitat.MaxTrees)) return false;
        if (Crowded(habitat, x, z)) return false;

        // The added 1 lets MaxHerd itself come up: for deer, 2 plus a draw below 3 gives 2 to 4.
        const int herd = habitat.MinHerd + _random.NextBelow(habitat.MaxHerd - habitat.MinHerd + 1);
        // The index is the list's size before the push, so it equals the zone's position in the
        // list.
        Zones.push_back(
            {static_cast<int>(Zones.size()), habitat.Kind, x, z, habitat.Radius, herd, trees > ForestAbove});
        return true;
    }

    float Slope(float x, float z, float height) const {
        const auto rise = [&](float stepX, float stepZ) {
            return std::abs(_field.Sample(x + stepX, z + stepZ) - height);
        };
        return Max(rise(SlopeStep, 0.0f), rise(-SlopeStep, 0.0f), rise(0.0f, SlopeStep), rise(0.0f, -SlopeStep)) /
               SlopeStep;
    }

    bool Crowded(const Habitat& habitat, float x, float z) const {
        return std::ranges::any_of(Zones, [&](const AnimalZone& zone) {
            // The kind being placed sets the distance. A wolf zone stays 110 from other wolf zones
            // but only 40 from a deer zone.
            const float spacing = zone.Kind == habitat.Kind ? habitat.Spacing : Min(habitat.Spacing, OtherKindSpacing);
            return Square(zone.X - x) + Square(zone.Z - z) < Square(spacing);
        });
    }

    const HeightField& _field;
    TreeGrid _trees;
    SeededRandom _random;
};

}  // namespace

std::vector<AnimalZone> GenerateZones(const HeightField& field, std::span<const NodeSpawn> nodes) {
    ZonePlanner planner(field, nodes);
    for (const Habitat& habitat : Habitats) planner.Place(habitat);
    // A member is not moved out by a plain return, so without the move the whole list would be
    // copied.
    return std::move(planner.Zones);
}

// Sums the herds, not the zones: two deer zones of 2 and 4 give 6.
int Cap(std::span<const AnimalZone> zones, AnimalKind kind) {
    int count = 0;
    for (const AnimalZone& zone : zones) {
        if (zone.Kind == kind) count += zone.Count;
    }
    return count;
}

}  // namespace OstrelKethra::Shared::Animals
