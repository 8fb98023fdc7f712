// The states of the two layers that play over the legs.
#pragma once

#include "platform/anim/AnimatorDefinition.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt {

// Blows, throws and weapon handling, from the spine up.
AnimatorLayerDefinition UpperBodyLayer();

// Flinches, added to whatever else is playing.
AnimatorLayerDefinition FlinchLayer();

}  // namespace OstrelKethra::Client::CharacterArt
