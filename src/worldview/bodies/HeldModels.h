// The model of an item in a hand, with its grip at the origin.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class ArtLibrary;
struct ViewContext;

// What a held model is made of: the lit material of code-built meshes, the quality, and the art when there is some.
struct HeldLooks {
    MaterialPtr Lit;
    bool High = false;
    const ArtLibrary* Art = nullptr;

    static HeldLooks Of(const ViewContext& context);
};

// A new child of `parent`. A first-person firearm is an empty node, since the weapon view draws those itself.
Node* MakeHeld(const HeldLooks& looks, ItemId item, Node* parent, bool firstPerson);
Node* MakeHeld(const ViewContext& context, ItemId item, Node* parent, bool firstPerson);

}  // namespace OstrelKethra::Client
