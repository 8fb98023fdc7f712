// Whether a player's face mask is drawn: it is, unless something worn covers the face.
#pragma once

#include <span>

#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {

class Inventory;

namespace FaceLayer {

bool MaskShown(std::span<const ItemId> wear);
bool MaskShown(const Inventory* wear);

}  // namespace FaceLayer
}  // namespace OstrelKethra::Shared
