/*
 * Casts one ray in two passes, first against the world and then against animals and players, as
 * far as the world let it through. A single limit carries the nearest distance from pass to pass
 * and shrinks with each closer body, so the target written last is the nearest. Nothing is kept
 * between calls.
 */
#include "worldview/held/StrikeTarget.h"

#include <optional>

#include "net/client/GameClient.h"
#include "shared/core/Gathering.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/nodes/NodeShapes.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AnimalPad = 0.1f;
constexpr float BodyHalfWidth = 0.45f;
constexpr float CrouchedHeight = 1.15f, StandingHeight = 1.8f;

// The world's own target, and how far along the ray it stops the rest.
struct WorldHit {
    StrikeTarget Target;
    std::optional<float> Blocks;
};

WorldHit StrikeWorld(const GameClient& client, const StrikeRay& ray) {
    WorldHit world;
    if (!client.World) return world;
    const std::optional<RayHit> hit = client.World->Raycast(ray.Origin, ray.Direction, ray.Range);
    if (!hit) return world;

    float distance = hit->Distance;
    const NodeSpawn* node = nullptr;
    if (hit->Solid && hit->Solid->Kind == SolidKind::Node) {
        const auto found = client.Nodes.find(hit->Solid->EntityId);
        if (found != client.Nodes.end()) {
            node = &found->second;
            // The collider is rounder than the node; the blow lands on its real surface or not at all.
            const std::optional<float> surface = NodeShapes::Raycast(*node, ray.Origin, ray.Direction, hit->Distance,
                                                                     ray.Range, NodeShapes::HitTolerance);
            // A ray that touches the collider but misses the shape strikes nothing, yet it still
            // stops at the collider for the bodies behind.
            if (!surface) {
                world.Blocks = distance;
                return world;
            }
            distance = *surface;
        }
    }
    world.Blocks = distance;
    // Blocks is set before this test on purpose: with a range of 4 m and a reach of 2 m, a wall at
    // 3 m is not struck but still hides a player at 3.5 m.
    if (distance > Gathering::WorldReach(ray.Item, ray.Range)) return world;
    world.Target = {.Hit = true, .Solid = hit->Solid, .Node = node, .Distance = distance};
    return world;
}

void StrikeBodies(const GameClient& client, const StrikeRay& ray, StrikeTarget& target, float& limit) {
    if (const std::optional<AnimalRayHit> animal = client.RaycastAnimal(ray.Origin, ray.Direction, limit, AnimalPad)) {
        target = {.Hit = true, .Flesh = true, .Distance = animal->Distance};
        limit = animal->Distance;
    }
    for (const auto& [id, player] : client.Players) {
        if (id == client.MyId || !player->Visible || player->Dead) continue;
        const float height = player->Crouched ? CrouchedHeight : StandingHeight;
        // The box stays along the world axes, 0.9 m wide, whichever way the player faces.
        const Aabb box{player->X - BodyHalfWidth, player->X + BodyHalfWidth, player->Y,
                       player->Y + height,        player->Z - BodyHalfWidth, player->Z + BodyHalfWidth};
        const std::optional<float> entry = CollisionWorld::RayAabb(box, ray.Origin, ray.Direction);
        // RayAabb gets no range, so this test enforces it too. After an animal at 1.5 m, a player
        // at 1.2 m takes over, one at 1.5 m does not.
        if (!entry || *entry >= limit) continue;
        target = {.Hit = true, .Flesh = true, .Distance = *entry};
        limit = *entry;
    }
}

}  // namespace

bool StrikeTarget::Soft() const {
    return Flesh || (Node && !NodeShapes::IsRock(Node->Kind));
}

StrikeTarget FindStrikeTarget(const GameClient& client, const StrikeRay& ray) {
    WorldHit world = StrikeWorld(client, ray);
    float limit = world.Blocks.value_or(ray.Range);
    StrikeBodies(client, ray, world.Target, limit);
    if (world.Target.Hit) world.Target.Distance = limit;
    return world.Target;
}

}  // namespace OstrelKethra::Client
