// Looks up what a ray hit in the client's world.
#pragma once

#include <optional>

#include "net/client/GameClient.h"
#include "settings/Namespaces.h"
#include "shared/world/building/StructureTable.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {

// Tells what a ray struck. `HitsKind` checks the hit, then its solid, then the kind, so the other
// two functions look up `EntityId` only in the table that belongs to that kind.
inline bool HitsKind(const std::optional<RayHit>& hit, SolidKind kind) {
    return hit && hit->Solid && hit->Solid->Kind == kind;
}

// Null for anything else.
inline StructurePtr StructureHit(const GameClient& client, const std::optional<RayHit>& hit) {
    return HitsKind(hit, SolidKind::Structure) ? client.Structures->Get(hit->Solid->EntityId) : nullptr;
}

inline bool HitsBush(const GameClient& client, const std::optional<RayHit>& hit) {
    if (!HitsKind(hit, SolidKind::Node)) return false;
    // The id may have no entry in `Nodes`; that counts as no bush.
    const auto node = client.Nodes.find(hit->Solid->EntityId);
    return node != client.Nodes.end() && node->second.Kind == NodeKind::Bush;
}

}  // namespace OstrelKethra::Client
