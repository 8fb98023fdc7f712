// The eight small icons of the sound-marks overlay, made once from distance functions: white shapes with a soft dark
// outline on a clear ground.
#pragma once

#include "platform/render/Texture.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::SoundMarkIcons {

enum class Icon { Step, Shot, Gather, Build, Vehicle, Paw, Claw, Arrow, Count };

// Makes all of them on the first call.
const Texture& Get(Icon icon);

// Over the icon square from -1 to 1 with y downwards; negative inside.
float Distance(Icon icon, Vector2 point);

}  // namespace OstrelKethra::Client::SoundMarkIcons
