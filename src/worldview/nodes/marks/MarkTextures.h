// The pictures of the marks on resource nodes, painted in code.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::MarkTextures {

// White four-pointed stars with premultiplied alpha. The larger one's halo shows in the alpha alone.
TexturePtr Star();
TexturePtr Twinkle();

TexturePtr BarkGouge();
TexturePtr StoneScuff();
TexturePtr RockCrack();

}  // namespace OstrelKethra::Client::MarkTextures
