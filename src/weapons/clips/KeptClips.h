// The built reload and rack clips of each gun, made the first time a gun asks for one and kept: a clip is only read
// once made, so every character reloading or drawing that gun reads the same one. Main thread only.
#pragma once

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client::KeptClips {

// The reload from empty of a gun that has a model.
const ReloadClip& Reload(ItemId item, bool handgun, int rounds);
const ReloadClip& Rack(ItemId item);

}  // namespace OstrelKethra::Client::KeptClips
