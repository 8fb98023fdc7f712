// The textures of the terrain's layers. Each holds brightness (0.5 is normal), a place on the layer's colour ramp, and
// the slope along x and z; the shader has the colours.
#pragma once

#include "content/world/paint/Easel.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt::GroundLayers {

// The side of each layer's largest level.
constexpr int FullSide = 512;

TexturePtr Turf(const PaintSide& side);
TexturePtr ForestFloor(const PaintSide& side);
TexturePtr Sand(const PaintSide& side);
TexturePtr Bedrock(const PaintSide& side);
TexturePtr Dirt(const PaintSide& side);

}  // namespace OstrelKethra::Client::WorldArt::GroundLayers
