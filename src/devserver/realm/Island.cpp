/*
 * Builds the island from a seed and answers questions about free ground. The constructor works in
 * stages that each read the earlier ones: solids, monuments, resource nodes, the common spawn and
 * finally the beaches. FindSpawn rates the points of a grid through SpawnScore, while SpotNear
 * spirals outwards from a given point to find ground that its caller accepts.
 */
#include "devserver/realm/Island.h"

#include <algorithm>

#include "shared/core/GameConfig.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/monuments/Monuments.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "shared/world/nodes/WorldGen.h"
#include "shared/world/ruins/Ruins.h"
#include "shared/world/scenery/Scenery.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float NodeClearance = 3.0f;  // Around a monument.

// Players wake in a level clearing near the south shore, looking inland, with trees to fell close by.
constexpr float SpawnSearchStep = 6.0f;
constexpr float SpawnMinHeight = 2.6f, SpawnMaxHeight = 14.0f;
constexpr float ClearingRadius = 9.0f;
constexpr float SpawnMonumentDistance = 70.0f;
constexpr float GroveRadius = 40.0f;
constexpr int EnoughTrees = 14;

constexpr float FreeSpotStep = 0.6f;
constexpr int FreeSpotTries = 80;
constexpr float GoldenAngle = 137.5f;

}  // namespace

// Nodes are generated from Field, so Field has to be declared before Nodes in the class: members
// are initialised in that order.
Island::Island(int seed) : Field(seed), Nodes(WorldGen::GenerateNodes(Field)) {
    Ruins::AddSolids(Field, Collision);
    Scenery::AddSolids(Field, Collision);
    AddMonuments();
    // Needs the monuments in place. The showcase's own nodes are added only afterwards, or those
    // standing inside it would be erased here as well.
    std::erase_if(Nodes, [this](const NodeSpawn& node) { return InMonument(node.X, node.Z, NodeClearance); });
    // Read once the monuments are installed, so each node gets the height of the ground as it is
    // then.
    for (NodeSpawn& node : Nodes) node.Y = Field.Sample(node.X, node.Z);
    AddShowcaseNodes();
    // The spawn search reads the nodes, monuments and solids, and the beach search reads the
    // monuments and solids, so both come last.
    Spawn = FindSpawn();
    Shore = Beaches::Find(*this);
}

void Island::AddMonuments() {
    Monuments.push_back(Monuments::Install(Monuments::FindWarehouseSite(Field), 0, Field, Collision));
    // The showcase site is sought with the first monument already in the list, which FindSite is
    // given.
    Monuments.push_back(Monuments::Install(ShowcaseLayout::FindSite(Field, Monuments), 1, Field, Collision));
}

void Island::AddShowcaseNodes() {
    const MonumentPlacement& place = Showcase().Place;
    for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
        if (exhibit.Type != ExhibitType::Node) continue;
        const Vec3 base = OnTerrain(place.X + exhibit.X, place.Z + exhibit.Z);
        Nodes.push_back(
            {ShowcaseLayout::NodeIdBase + exhibit.Number, static_cast<NodeKind>(exhibit.A), base.X, base.Y, base.Z});
    }
}

bool Island::InMonument(float x, float z, float margin) const {
    return std::ranges::any_of(Monuments, [&](const MonumentLayout& site) { return site.Contains(x, z, margin); });
}

// When no try fits, the answer is the ground below the point itself, whether or not a player fits
// there.
Vec3 Island::FreeSpotNear(Vec3 point) const {
    const auto fits = [this](Vec3 spot) { return Collision.FitsPlayer(spot.X, spot.Y, spot.Z); };
    return SpotNear(point, fits).value_or(Below(point));
}

// Tries points on a spiral that covers the ground evenly: attempt 0 is the point itself, attempt 1
// lies 0.6 metres away, attempt 4 1.2 metres and the last, 79, about 5.3. Nearer spots are thus
// tried first. Each one is raised to the terrain if it would lie under it, then settled by Below
// before the caller's test.
std::optional<Vec3> Island::SpotNear(Vec3 point, const std::function<bool(Vec3 ground)>& acceptable) const {
    for (int attempt = 0; attempt < FreeSpotTries; ++attempt) {
        const auto turn = static_cast<float>(attempt);
        Vec3 spot = point + Aim::Direction(turn * GoldenAngle, 0.0f) * (std::sqrt(turn) * FreeSpotStep);
        spot.Y = Max(spot.Y, Field.Sample(spot.X, spot.Z));
        spot = Below(spot);
        if (acceptable(spot)) return spot;
    }
    return std::nullopt;
}

// Gives no score at all where a player must not start: ground too low or too high, a monument or
// pond too near, or a solid or resource node inside the clearing. The rest are rated, higher being
// better.
std::optional<float> Island::SpawnScore(float x, float z) const {
    const HeightRange ground =
        Field.Range(x - ClearingRadius, z - ClearingRadius, x + ClearingRadius, z + ClearingRadius);
    if (ground.Min < SpawnMinHeight || ground.Max > SpawnMaxHeight) return std::nullopt;
    if (InMonument(x, z, SpawnMonumentDistance) || FreshWater::PondAt(Field.Ponds, x, z, 2.0f) >= 0)
        return std::nullopt;
    // Reaches from the lowest ground in the clearing to 2 metres above the highest, so solids on a
    // slope are caught as well.
    const SolidPtr clearing = Solid::Cylinder(SolidKind::Prop, 0, x, z, ClearingRadius, ground.Min, ground.Max + 2.0f);
    if (Collision.AnyOverlap(*clearing, [](const Solid&) { return true; })) return std::nullopt;

    int trees = 0;
    for (const NodeSpawn& node : Nodes) {
        const float distanceSq = PlanVec{node.X - x, node.Z - z}.LengthSq();
        if (distanceSq < Square(ClearingRadius)) return std::nullopt;
        if (node.Kind == NodeKind::Tree && distanceSq < Square(GroveRadius)) ++trees;
    }
    // Trees beyond 14 add nothing: 7 give 0.5, while 14 and 40 both give 1.
    const float grove = static_cast<float>(Min(trees, EnoughTrees)) / EnoughTrees;
    // A full grove is worth 2 points, each metre of unevenness costs 1.5, and z moves the score
    // from +2 at the southern edge to -2 at the northern. A full grove with 1 metre of unevenness
    // at the southern edge scores 2 - 1.5 + 2 = 2.5.
    return 2.0f * grove - 1.5f * (ground.Max - ground.Min) - 2.0f * z / GameConfig::WorldHalfSize;
}

Vec3 Island::FindSpawn() const {
    // The middle of the island is the answer when no point gets a score.
    Vec3 best = OnTerrain(0.0f, 0.0f);
    float bestScore = -Infinity;
    const int steps = static_cast<int>(GameConfig::WorldHalfSize / SpawnSearchStep);
    for (int row = -steps; row <= steps; ++row) {
        for (int column = -steps; column <= steps; ++column) {
            const Vec3 place =
                OnTerrain(static_cast<float>(column) * SpawnSearchStep, static_cast<float>(row) * SpawnSearchStep);
            if (place.Y < SpawnMinHeight || place.Y > SpawnMaxHeight) continue;
            const float score = SpawnScore(place.X, place.Z).value_or(-Infinity);
            // Refused points count as minus infinity, which equals the starting score, so they
            // never replace it. Of equal scores the first found stays, which keeps the result the
            // same for the same island.
            if (score <= bestScore) continue;
            best = place;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace OstrelKethra::DevServer
