// The effect textures that are painted in code, each on first use.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::FxTextures {

const TexturePtr& Shard();   // A jagged chip.
const TexturePtr& Drop();    // A droplet with a highlight.
const TexturePtr& Ring();    // A thin, uneven ring.
const TexturePtr& Decals();  // See DecalAtlas.h.

}  // namespace OstrelKethra::Client::FxTextures
