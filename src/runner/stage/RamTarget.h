// What a scripted ram drive steers at, and open flat ground to drive on.
#pragma once

#include <optional>
#include <string_view>

#include "net/client/GameClient.h"
#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// The nearest in space: another visible vehicle for "vehicle", a living visible animal for "animal", a live rock for
// "rock" and a live tree for any other word. None when nothing qualifies.
std::optional<Vector3> RamTarget(const GameClient& client, std::string_view what, Vector3 from, int ownVehicleId);

// The nearest point of a 12 m grid within 900 m whose ground is dry, level within the radius and clear of resource
// nodes and structures. None when there is no such point.
std::optional<Vector3> OpenGround(const GameClient& client, Vector3 from, float radius);

}  // namespace OstrelKethra::Client
