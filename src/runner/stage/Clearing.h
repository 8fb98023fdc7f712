// A place near the player to watch a body walk: flat, dry ground with no resource node or structure close by.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;

// The best spot within about 400 m, scored by its distance, the rise of the ground within 18 m and how close an
// obstacle stands inside `radius`; the player's own spot when none qualifies. It is reported too.
Vector3 FindClearing(const Stage& stage, float radius);

}  // namespace OstrelKethra::Client
