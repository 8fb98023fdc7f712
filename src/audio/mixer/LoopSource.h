// A looping sound's source: made silent, for a fade to bring it up, and started anywhere in its clip, so that two
// loops of one sound never play in step.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

// A new node under `parent`; `spatialBlend` is 0 for a sound all around the ear and 1 for one in the world. It is not
// played yet.
AudioSource* MakeLoopSource(Node& parent, const std::string& name, const AudioClipPtr& clip, float spatialBlend);

}  // namespace OstrelKethra::Client
