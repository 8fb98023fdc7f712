// The cut-out pictures on cards of foliage. Each grows from the middle of its bottom edge.
#pragma once

#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::WorldArt::FoliagePictures {

TexturePtr ConiferBough();
TexturePtr LeafSpray();
TexturePtr FernFrond();

}  // namespace OstrelKethra::Client::WorldArt::FoliagePictures
