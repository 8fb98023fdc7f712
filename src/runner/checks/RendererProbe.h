// What the camera really draws of the player's own hands and held item: every renderer of the first-person view
// under the camera, or of the held object in the own third-person avatar's hand, with where it lands on the screen,
// and a verdict when a held item is drawn nowhere.
#pragma once

#include <string>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;

// The renderers under the camera: the first-person arms and items.
std::string ProbeFirstPerson(const Stage& stage, const std::string& name);
// The renderers of the item in the own third-person avatar's hand.
std::string ProbeThirdPersonHeld(const Stage& stage, const std::string& name);

}  // namespace OstrelKethra::Client
