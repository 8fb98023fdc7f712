// The two tiling detail maps of the procedural arms. Red and green hold a normal, and blue the height.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::ArmTextures {

// Each call bakes a new texture.
TexturePtr ClothTexture();
TexturePtr SkinTexture();

}  // namespace OstrelKethra::Client::ArmTextures
