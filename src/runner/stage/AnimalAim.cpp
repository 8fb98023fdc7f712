/*
 * Picks an animal to aim at and works out the world point of a body part. The search walks the
 * client's table once; the part comes from the shared hit code, placed by the animal's pose,
 * position and yaw.
 */
#include "runner/stage/AnimalAim.h"

#include "base/Math.h"
#include "net/client/GameClient.h"
#include "runner/stage/Finders.h"
#include "settings/Convert.h"
#include "shared/combat/hits/AnimalHits.h"

namespace OstrelKethra::Client {

const RemoteAnimal* NearestLivingAnimal(const GameClient& client, Vector3 from, std::string_view kind) {
    const RemoteAnimal* nearest = nullptr;
    float nearestDistance = MaxFloat;
    for (const auto& [id, animal] : client.Animals) {
        if (!animal->Visible || animal->Dead() || (kind != "any" && NameOf(animal->Kind) != kind)) continue;
        // Height counts here too; squared lengths sort like true ones and spare the root.
        const float distance = (PositionOf(*animal) - from).LengthSq();
        if (distance >= nearestDistance) continue;
        nearestDistance = distance;
        nearest = animal.get();
    }
    return nearest;
}

Vector3 PartOnGround(const GameClient& client, const RemoteAnimal& animal, AnimalHitPart part) {
    // The body and the part's centre must share one pose, or the point would miss the part.
    const AnimalPose pose = AnimalHits::PoseOf(animal.Dead(), animal.Knocked(), animal.State);
    const AnimalBody body{animal.Kind, animal.Id, animal.Male(), pose, animal.Position(), animal.Yaw};
    const Vec3 centre = AnimalHits::PartCentre(animal.Kind, animal.Id, animal.Male(), pose, part);
    return ToVector3(AnimalHits::ToWorldOnGround(client.Field.get(), body, centre));
}

}  // namespace OstrelKethra::Client
