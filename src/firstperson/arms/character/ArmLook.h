// Makes a whole character look like a pair of first-person arms: everything else hidden, drawn with the view model's
// projection, and wearing the player's gloves.
#pragma once

#include <map>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Platform {
class Animator;
class SkinnedMeshRenderer;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

struct GearDef;

class ArmLook {
public:
    // Stops the model's animation and leaves only the arms of its finest mesh showing. The model must outlive this.
    ArmLook(Animator& character, int layer);

    void UseViewModelProjection();
    void SetGloves(ItemId item);
    ItemId Gloves() const { return _gloves; }

private:
    SkinnedMeshRenderer* GloveShell(ItemId item, const GearDef& def);
    void HideSkin(int regionMask);

    Animator& _character;
    ItemId _gloves = ItemId::None;
    std::map<ItemId, Handle<SkinnedMeshRenderer>> _gloveShells;  // Null for one that could not be built.
};

}  // namespace OstrelKethra::Client
