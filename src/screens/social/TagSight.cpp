#include "screens/social/TagSight.h"

#include "net/client/GameClient.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NearestTested = 0.5f;  // Metres; a tag closer than this is always shown.
constexpr float TagClearance = 0.3f;   // The last metres before the tag, where its own body stands.

}  // namespace

bool TagSight::Occluded(const GameClient& client, int id, Vec3 from, Vec3 to, float now) {
    const auto [entry, isNew] = _sights.try_emplace(id);
    Sight& sight = entry->second;
    if (!isNew && sight.RecheckAt > now) return sight.Hidden;
    sight.RecheckAt = now + RecheckSeconds;
    const Vec3 offset = to - from;
    const float length = offset.Length();
    sight.Hidden = length > NearestTested && client.World &&
                   client.World->Raycast(from, offset / length, length - TagClearance, RayFilter::BlockersOnly);
    return sight.Hidden;
}

void TagSight::Forget() {
    _sights.clear();
}

}  // namespace OstrelKethra::Client
