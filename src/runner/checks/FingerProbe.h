// How the fingers sit on the held item: for the own third-person avatar's grip and for each first-person hand, the
// gaps, the depth in the item and the trigger pad of every finger joint, with the screen positions, meshes and
// materials that explain a missing or misplaced hand. An instant report.
#pragma once

#include <string>

#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Stage;

// `who` "bot" looks at the test bot's avatar when there is one, anything else at the player's.
std::string FingerProbe(const Stage& stage, const std::string& name, const std::string& who);

}  // namespace OstrelKethra::Client
