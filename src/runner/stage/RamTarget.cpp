/*
 * Picks world points for a scripted drive by searching the client's state. RamTarget feeds
 * candidates of one sort to Nearest, which keeps the closest; OpenGround walks a grid around the
 * start and puts its points through the height, distance, Level and Clear tests in that order.
 * Both return an empty optional when no candidate is left.
 */
#include "runner/stage/RamTarget.h"

#include <limits>

#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr float GridStep = 12.0f;
constexpr float GridReach = 900.0f;
constexpr float DryHeight = GameConfig::SeaLevel + 0.6f;  // Lower ground is water or shore.
constexpr float LevelShare = 0.15f;  // Of the radius: how far the ground may rise or fall within it.
constexpr float RingStep = 0.785f;   // Radians between the level samples.
constexpr float FullTurn = 6.28f;

// Keeps the first of equally near candidates.
struct Nearest {
    Vector3 From;
    std::optional<Vector3> Best;
    float BestSquared = std::numeric_limits<float>::max();

    void Consider(Vector3 point) {
        const float squared = (point - From).LengthSq();
        if (squared < BestSquared) {
            BestSquared = squared;
            Best = point;
        }
    }
};

// Samples only the ring at `radius`, not the ground inside it. With a radius of 20 m, each sample
// must lie less than 3 m above or below the centre's height.
bool Level(const HeightField& field, float x, float z, float height, float radius) {
    for (float angle = 0.0f; angle < FullTurn; angle += RingStep) {
        const float ground = field.Sample(x + radius * std::sin(angle), z + radius * std::cos(angle));
        if (std::abs(ground - height) >= LevelShare * radius) return false;
    }
    return true;
}

// Measures on the plan, ignoring height, to each node's or structure's position rather than its
// outline. A node that is no longer alive does not block.
bool Clear(const GameClient& client, float x, float z, float radius) {
    const auto near = [&](float px, float pz) { return (px - x) * (px - x) + (pz - z) * (pz - z) < radius * radius; };
    for (const auto& [id, node] : client.Nodes) {
        if (client.IsNodeAlive(id) && near(node.X, node.Z)) return false;
    }
    for (const auto& [id, structure] : client.Structures->All) {
        if (near(structure->X, structure->Z)) return false;
    }
    return true;
}

}  // namespace

std::optional<Vector3> RamTarget(const GameClient& client, std::string_view what, Vector3 from, int ownVehicleId) {
    Nearest nearest{from};
    if (what == "vehicle") {
        for (const auto& [id, vehicle] : client.Vehicles) {
            if (vehicle->Visible && id != ownVehicleId) nearest.Consider(ToVector3(vehicle->State.Pos));
        }
    } else if (what == "animal") {
        for (const auto& [id, animal] : client.Animals) {
            if (animal->Visible && !animal->Dead()) nearest.Consider(ToVector3(animal->Position()));
        }
    } else {
        // Words that no branch names end up as trees, so a misspelt one quietly yields a tree.
        const NodeKind kind = what == "rock" ? NodeKind::Stone : NodeKind::Tree;
        for (const auto& [id, node] : client.Nodes) {
            if (node.Kind == kind && client.IsNodeAlive(id)) nearest.Consider({node.X, node.Y, node.Z});
        }
    }
    return nearest.Best;
}

std::optional<Vector3> OpenGround(const GameClient& client, Vector3 from, float radius) {
    const HeightField& field = *client.Field;
    float best = std::numeric_limits<float>::max();
    std::optional<Vector3> found;
    // The grid is a square of 151 by 151 points centred on `from`, so its corners are about 1273 m
    // away.
    for (float dx = -GridReach; dx <= GridReach; dx += GridStep) {
        for (float dz = -GridReach; dz <= GridReach; dz += GridStep) {
            const float x = from.X + dx, z = from.Z + dz;
            const float height = field.Sample(x, z);
            const float squared = dx * dx + dz * dz;
            // Cheap tests go first: a point no nearer than the best so far skips the ring samples
            // and the walk over nodes and structures. The >= also keeps the first of equally near
            // points.
            if (height < DryHeight || squared >= best) continue;
            if (!Level(field, x, z, height, radius) || !Clear(client, x, z, radius)) continue;
            best = squared;
            found = Vector3{x, height, z};
        }
    }
    return found;
}

}  // namespace OstrelKethra::Client
