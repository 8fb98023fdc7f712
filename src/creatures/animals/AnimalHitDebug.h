// Draws the animals' hit capsules as wire lines over the scene, to compare them with the bodies that are shown.
#pragma once

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client::AnimalHitDebug {

inline bool On = false;

// For this frame only. Does nothing while switched off.
void Draw(const GameClient& client, Vector3 eye);

}  // namespace OstrelKethra::Client::AnimalHitDebug
