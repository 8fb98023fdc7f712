// The textures of the code-built trees, painted from fixed seeds.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::TreeTextures {

struct Bark {
    TexturePtr Albedo;
    TexturePtr Normal;
};

// On bark, x runs round the trunk and y along it. Painted by the worker pool when begun ahead.
Bark BirchBark();
// Begins painting the next birch bark on the worker pool.
void PaintBirchBarkAhead();
TexturePtr PineBarkTexture();
// A spray of twigs and leaves on a clear ground.
TexturePtr LeafTexture();

}  // namespace OstrelKethra::Client::TreeTextures
