// Where a hand takes hold of a structure, and which way is out from it: a door's handle on the chosen face, a wreck
// part's handle, or for anything else the edge of its box that faces the actor.
#pragma once

#include <string_view>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

struct GrabSpot {
    Vector3 Grab;
    Vector3 Out;   // Unit and level: from the grab point towards where the actor stands.
    Vector3 Side;  // Level, square to Out.
};

// `side` "back" takes a door from behind. For a plain structure a number turns its own forward by that many degrees
// instead of facing `actor`.
GrabSpot GrabSpotOf(const Structure& structure, std::string_view side, Vector3 actor);

}  // namespace OstrelKethra::Client
