// The one state machine of all characters: the body's layer, the upper body's over it, and flinches on top.
#pragma once

#include "platform/anim/AnimatorController.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

AnimatorControllerPtr BuildController();

}  // namespace OstrelKethra::Client::CharacterArt
