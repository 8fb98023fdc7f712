// The model of an item in a hand, with its grip at the origin.
#pragma once

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

struct ViewContext;

// A new child of `parent`. A first-person firearm is an empty node, since the weapon view draws those itself.
Node* MakeHeld(const ViewContext& context, ItemId item, Node* parent, bool firstPerson);

}  // namespace OstrelKethra::Client
