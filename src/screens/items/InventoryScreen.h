// The inventory: the character panel, the backpack with the item information under it, and a third panel with the
// open container or, without one, the workbench. A grave's container has a screen of its own in their place.
#pragma once

#include "screens/items/CharacterPanel.h"
#include "screens/items/ContainerPanel.h"
#include "screens/items/GraveScreen.h"
#include "screens/items/ItemCard.h"
#include "screens/items/ItemInfoPanel.h"
#include "screens/items/SlotTooltip.h"
#include "screens/items/WorkbenchPanel.h"
#include "screens/overlay/ToastQueue.h"

namespace OstrelKethra::Client {

class InventoryScreen : public HudPart {
public:
    InventoryScreen(const HudContext& context, ItemPick& pick, ToastQueue& toasts, const ProgressChips& chips)
        : HudPart(context),
          _pick(pick),
          _toasts(toasts),
          _cells(context, pick),
          _card(context, pick),
          _tooltip(context, pick),
          _info(context, pick),
          _look(context),
          _character(context, _cells, chips, _look),
          _workbench(context, pick, _cells),
          _container(context, pick, _cells),
          _grave(context, pick, _cells) {}

    // One call per interface pass.
    void Draw();

    // For a new connection: the caches and the furnace's timers start again.
    void Reset();

    const CharacterPanel& Character() const { return _character; }
    LookPreview& Look() { return _look; }
    const LookPreview& Look() const { return _look; }

private:
    bool GraveOpen() const;
    void DrawPanels();
    void DrawBackpack(const Rect& panel, float side, float gap);
    void DrawCloseButton(const Rect& third);

    ItemPick& _pick;
    ToastQueue& _toasts;
    SlotCells _cells;
    ItemCard _card;
    SlotTooltip _tooltip;
    ItemInfoPanel _info;
    LookPreview _look;
    CharacterPanel _character;
    WorkbenchPanel _workbench;
    ContainerPanel _container;
    GraveScreen _grave;
};

}  // namespace OstrelKethra::Client
