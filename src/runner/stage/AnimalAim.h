// Where to aim at an animal: the nearest one in view, and the middle of one of its body parts where it stands.
#pragma once

#include <string_view>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"
#include "shared/combat/hits/HitCapsule.h"

namespace OstrelKethra::Shared {
class GameClient;
struct RemoteAnimal;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

// The visible living animal of the kind ("any" for every kind) nearest to the point; of equally near ones the first
// in the client's order. Null when there is none.
const RemoteAnimal* NearestLivingAnimal(const GameClient& client, Vector3 from, std::string_view kind);

// The middle of the part in the world, on the animal's fitted ground.
Vector3 PartOnGround(const GameClient& client, const RemoteAnimal& animal, AnimalHitPart part);

}  // namespace OstrelKethra::Client
