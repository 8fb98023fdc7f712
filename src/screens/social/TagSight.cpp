#include "screens/social/TagSight.h"

#include "net/client/GameClient.h"
#include "shared/world/collision/CollisionWorld.h"

namespace OstrelKethra::Client {
namespace {

constexpr float NearestTested = 0.5f;  // Metres; a tag closer than this is always shown.
constexpr float TagClearance = 0.3f;   // The last metres before the tag, where its own body stands.

}  // namespace

bool TagSight::Occluded(const GameClient& client, int id, Vec3 from, Vec3 to, float now) {
    if (const auto checked = _occlusionCheck.find(id); checked != _occlusionCheck.end() && checked->second > now) {
        return _occludedUntil.contains(id);
    }
    _occlusionCheck[id] = now + RecheckSeconds;
    const Vec3 offset = to - from;
    const float length = offset.Length();
    if (length > NearestTested && client.World &&
        client.World->Raycast(from, offset / length, length - TagClearance, RayFilter::BlockersOnly)) {
        _occludedUntil[id] = now;
        return true;
    }
    _occludedUntil.erase(id);
    return false;
}

void TagSight::Forget() {
    _occludedUntil.clear();
    _occlusionCheck.clear();
}

}  // namespace OstrelKethra::Client
