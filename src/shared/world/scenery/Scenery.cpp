/*
 * Walks a 3 m grid over the island and decides at each point, from hashes of the grid position,
 * whether a prop stands there. A point goes from CandidateAt through the luck and dry-land tests
 * to ChooseProp, which picks by ground cover, and last through the checks against nodes,
 * monuments, ruins and ponds. There is no random stream, so dropping one point changes no other.
 * The field's terrain, ponds and ruins must be in place beforehand, or props would end up on them.
 */
#include "shared/world/scenery/Scenery.h"

#include <optional>
#include <unordered_set>

#include "base/Math.h"
#include "shared/core/GameConfig.h"
#include "shared/world/nodes/WorldGen.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/terrain/GroundCover.h"

namespace OstrelKethra::Shared::Scenery {
namespace {

constexpr int HalfSize = static_cast<int>(GameConfig::WorldHalfSize);
constexpr float LowestGround = GameConfig::SeaLevel + 0.2f;
constexpr float AbovePond = 0.25f;
// No rule in ChooseProp accepts luck above this, so Generate drops such points early. A rule for
// higher luck needs it raised.
constexpr float HighestUsefulLuck = 0.5f;
constexpr float MonumentMargin = 3.0f;
constexpr float RuinMargin = 1.5f;
constexpr float PondMarginRadii = 1.05f;

// The 2 m cells that resource nodes stand in. A rock takes the cells around its own too.
class NodeCells {
public:
    // A rock at (5, 3) is in cell (2, 1) and takes cells 1 to 3 by 0 to 2, which is 2 to 8 m by 0
    // to 6 m.
    explicit NodeCells(std::span<const NodeSpawn> nodes) {
        for (const NodeSpawn& node : nodes) {
            const int reach = IsRock(node.Kind) ? 1 : 0;
            for (int east = -reach; east <= reach; ++east)
                for (int north = -reach; north <= reach; ++north)
                    _taken.insert(Key(WrapAdd(CellOf(node.X), east), WrapAdd(CellOf(node.Z), north)));
        }
    }

    bool Taken(float x, float z) const { return _taken.contains(Key(CellOf(x), CellOf(z))); }

private:
    // Floors, so -0.5 falls in cell -1; truncation would join the cells on both sides of zero.
    static int CellOf(float coordinate) { return FloorToInt(coordinate * 0.5f); }
    // The casts to 32 bits come first, or a negative z would spread its sign bits over x.
    static uint64_t Key(int x, int z) { return uint64_t{static_cast<uint32_t>(x)} << 32 | static_cast<uint32_t>(z); }

    std::unordered_set<uint64_t> _taken;
};

// A place where a prop might stand. All but its height depends on the grid point alone, not on the seed.
struct Candidate {
    int Column, Row;
    float X, Y, Z;
    float Luck;     // 0..1: decides whether anything stands here, and what.
    float Variety;  // 0..1: its turn and size.
};

Candidate CandidateAt(const HeightField& field, int gridX, int gridZ) {
    const int column = RoundToInt(static_cast<float>(gridX) / Step);
    const int row = RoundToInt(static_cast<float>(gridZ) / Step);
    // Moves the point up to 1.5 m from its grid place: at 30 with a hash of 0.9, x is 0.4 * 3 + 30
    // = 31.2.
    const float x = (GroundCover::Hash01(column, row) - 0.5f) * Step + static_cast<float>(gridX);
    const float z = (GroundCover::Hash01(row + 91, column - 17) - 0.5f) * Step + static_cast<float>(gridZ);
    return {column,
            row,
            x,
            field.Sample(x, z),
            z,
            GroundCover::Hash01(column * 3 + 7, row * 5 - 3),
            GroundCover::Hash01(column - 29, row + 41)};
}

bool IsOnDryLand(const HeightField& field, const Candidate& at) {
    return at.Y >= LowestGround && !(at.Y < field.PondLevel(at.X, at.Z) + AbovePond);
}

bool IsInTheWay(const HeightField& field, const Candidate& at) {
    return field.InFlatZone(at.X, at.Z, MonumentMargin) || Ruins::Covers(field.Ruins(), at.X, at.Z, RuinMargin) ||
           FreshWater::PondAt(field.Ponds, at.X, at.Z, PondMarginRadii) >= 0;
}

SceneryProp MakeProp(const Candidate& at, SceneryKind kind, int modelSeed, float scale, float sink = 0.0f) {
    SceneryProp prop;
    prop.Kind = kind;
    prop.Model = Pick(static_cast<int>(ModelsOf(kind).size()), modelSeed);
    prop.X = at.X;
    prop.Y = at.Y - sink;
    prop.Z = at.Z;
    prop.Yaw = at.Variety * 360.0f;
    prop.Roll = kind == SceneryKind::DeadTrunk ? (at.Variety - 0.5f) * 4.0f : 0.0f;
    prop.Scale = scale;
    return prop;
}

std::optional<SceneryProp> ChooseProp(const GroundCover& cover, const Candidate& at) {
    using enum SceneryKind;
    const auto share = [&](std::span<const float> layer) { return GroundCover::Sample(layer, at.X, at.Z); };
    const auto scale = [&](float smallest, float spread) { return at.Variety * spread + smallest; };
    const float forest = share(cover.Forest);
    const float luck = at.Luck;

    // The first match wins, so the order matters: with forest at 0.5, a luck of 0.1 gives a fern,
    // and 0.18 falls through to a sapling.
    if (forest > 0.45f && luck < 0.16f) return MakeProp(at, Fern, at.Column * 7 + at.Row, scale(0.9f, 0.7f));
    if (forest > 0.3f && luck < 0.2f) return MakeProp(at, Sapling, at.Column + at.Row * 3, scale(0.8f, 0.9f));
    if (luck < 0.035f && cover.SampleGrass(at.X, at.Z) > 0.6f)
        return MakeProp(at, Fern, at.Column + at.Row * 11, scale(0.7f, 0.5f));
    // This band of luck and the next are 0.005 wide and lie above 0.2, where the rules before them
    // can't take their points.
    if (forest > 0.5f && luck > 0.495f && luck < 0.5f)
        return MakeProp(at, DeadTrunk, at.Column * 5 + at.Row, scale(0.9f, 0.4f), 0.12f);
    if (forest > 0.4f && luck > 0.485f && luck < 0.49f) return MakeProp(at, SceneryKind::Stump, 0, scale(0.5f, 0.3f));
    if (luck < 0.08f && share(cover.Rock) > 0.4f) {
        const float size = scale(0.35f, 0.9f);
        // A bigger boulder sits deeper: at scale 1.25 it sinks 0.125.
        return MakeProp(at, Boulder, at.Column + at.Row, size, size * 0.1f);
    }
    if (luck < 0.0025f && share(cover.Sand) + share(cover.Damp) > 0.6f)
        return MakeProp(at, ShoreTrunk, at.Column, 1.0f, 0.1f);
    return std::nullopt;
}

}  // namespace

std::vector<SceneryProp> Generate(const HeightField& field) {
    return Generate(field, WorldGen::GenerateNodes(field));
}

std::vector<SceneryProp> Generate(const HeightField& field, std::span<const NodeSpawn> nodes) {
    const GroundCover cover(field, nodes);
    const NodeCells nodeCells(nodes);
    std::vector<SceneryProp> props;
    for (int gridZ = -HalfSize; gridZ < HalfSize; gridZ += Step) {
        for (int gridX = -HalfSize; gridX < HalfSize; gridX += Step) {
            const Candidate at = CandidateAt(field, gridX, gridZ);
            if (at.Luck > HighestUsefulLuck || !IsOnDryLand(field, at)) continue;
            std::optional<SceneryProp> prop = ChooseProp(cover, at);
            if (prop && !nodeCells.Taken(at.X, at.Z) && !IsInTheWay(field, at)) props.push_back(std::move(*prop));
        }
    }
    return props;
}

// The arithmetic is unsigned and wraps, so a negative seed still gives an index in range. Seed 1
// with 14 models gives 2654435761 % 14 = 5. The result is a byte, so count must not exceed 256.
uint8_t Pick(int count, int32_t seed) {
    if (count < 1) return 0;
    return static_cast<uint8_t>(static_cast<uint32_t>(seed) * 0x9E3779B1u % static_cast<uint32_t>(count));
}

}  // namespace OstrelKethra::Shared::Scenery
