// The textures of the terrain's layers. Each holds brightness (0.5 is normal), a place on the layer's colour ramp, and
// the slope along x and z; the shader has the colours.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt::GroundLayers {

TexturePtr Turf();
TexturePtr ForestFloor();
TexturePtr Sand();
TexturePtr Bedrock();
TexturePtr Dirt();

}  // namespace OstrelKethra::Client::WorldArt::GroundLayers
