// What the own melee blow meets along the aim: the world within the tool's reach, an animal, or another player.
// A nearer solid hides whatever stands behind it, even when that solid is beyond the reach.
#pragma once

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {
class GameClient;
struct NodeSpawn;
struct Solid;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

struct StrikeRay {
    Vec3 Origin;     // The eye.
    Vec3 Direction;  // Unit length.
    float Range = 0.0f;
    ItemId Item = ItemId::None;
};

struct StrikeTarget {
    bool Hit = false;
    bool Flesh = false;                    // An animal or a player.
    const Shared::Solid* Solid = nullptr;  // The world's solid when that was struck; null for the terrain.
    const NodeSpawn* Node = nullptr;       // The node, when the solid is a known one.
    float Distance = 0.0f;                 // Along the ray, metres.

    // Trees and bushes give; rock, structures and the ground do not.
    bool Soft() const;
};

StrikeTarget FindStrikeTarget(const GameClient& client, const StrikeRay& ray);

}  // namespace OstrelKethra::Client
