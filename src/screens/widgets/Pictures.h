// The pictures of items and building pieces. Each draws into the largest centred square of the rectangle, and is false
// when there is no picture.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Client::Pictures {

// TODO(icons): Icons::Draw(rect, Icons::Item(item) or Icons::Structure(kind), alpha); then drop this file.
inline bool DrawItem(const Rect& /*rect*/, ItemId /*item*/, float /*alpha*/ = 1.0f) {
    return false;
}

inline bool DrawStructure(const Rect& /*rect*/, StructureKind /*kind*/, float /*alpha*/ = 1.0f) {
    return false;
}

}  // namespace OstrelKethra::Client::Pictures
