// What the game sound reads of the world view and the root, which live in later layers.
#pragma once

#include "settings/Namespaces.h"
#include "shared/world/building/StructureKind.h"

namespace OstrelKethra::Shared {
class GroundCover;
}
namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class AudioScene {
public:
    virtual ~AudioScene() = default;

    // The camera's node, which carries the ear; null without a camera.
    virtual Node* EarNode() const = 0;
    virtual bool Underwater() const = 0;
    virtual bool ThirdPerson() const = 0;
    // May be null: then all ground sounds like grass.
    virtual const GroundCover* Ground() const = 0;

    // Of the root.
    virtual StructureKind BuildKind() const = 0;
    virtual int HotbarSlot() const = 0;
    virtual bool InventoryOpen() const = 0;
};

}  // namespace OstrelKethra::Client
