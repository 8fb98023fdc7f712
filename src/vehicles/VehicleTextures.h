// The square, repeating textures of the vehicles' own materials, made from seeded noise.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::VehicleTextures {

struct Maps {
    TexturePtr Albedo{};
    TexturePtr Mask{};  // Only the paint has one.
};

// Pale paint, streaked, and chipped down to metal and rust.
Maps PaintTexture(int size, int seed);
// Clouds between two grey levels.
Maps NoiseTexture(int size, int seed, float darkest, float lightest);
// Black, with dried mud.
Maps RubberTexture(int size, int seed);

}  // namespace OstrelKethra::Client::VehicleTextures
