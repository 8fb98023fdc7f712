// Which item the first-person hands hold, and the draw that lowers the old one and raises the new one when the
// hotbar changes. Each held model is built once, on first use, and kept for the life of the world.
#pragma once

#include <map>

#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class ViewModel;
struct ViewContext;

class HeldDraw {
public:
    static constexpr float DrawRate = 3.2f;  // Of the whole draw, per second.
    static constexpr float SwapPoint = 0.5f;
    static constexpr float RiseOvershoot = 1.4f;

    HeldDraw(const ViewContext& context, ViewModel& arms);

    // `drawFreeze` below 0 lets the draw run; from 0 up it holds the raise at that share, for scripts.
    void Update(float dt, ItemId item, int slot, float drawFreeze);

    ItemId Item() const { return _heldItem; }
    // 0 as a draw starts, 1 when it is over.
    float Equip() const { return _equip; }
    // How far the hands are down: 0 up, 1 at the swap.
    float Lower() const;
    bool Raising() const { return _equip >= SwapPoint && _equip < 1.0f; }
    float Raise() const;
    // Null while nothing is shown.
    Node* Shown() const { return _heldShown.Get(); }
    ItemId ShownItem() const { return _heldShownItem; }

private:
    void Show(ItemId item);

    const ViewContext& _context;
    ViewModel& _arms;
    ItemId _heldItem = ItemId::Count;
    int _heldSlot = -1;
    float _equip = 1.0f;
    std::map<ItemId, Handle<Node>> _heldObjects;
    Handle<Node> _heldShown;
    ItemId _heldShownItem = ItemId::Count;
};

}  // namespace OstrelKethra::Client
