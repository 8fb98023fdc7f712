// Interactive item slots: one cell, a grid of them, and the labelled blocks of the grave screen. A cell draws its
// stack, takes the pointer's hover, a right click, a drag, a tap on its "¡" badge, and a click that picks or moves.
#pragma once

#include <string_view>

#include "screens/items/ItemPick.h"
#include "screens/items/SlotPainter.h"

namespace OstrelKethra::Client {

class SlotCells : public HudPart {
public:
    SlotCells(const HudContext& context, ItemPick& pick) : HudPart(context), _pick(pick) {}

    // `wearAs` is the worn-gear position that an empty cell stands for, or -1; container -1 implies its slot.
    void SlotCell(const Rect& rect, const Inventory& inventory, int container, int slot,
                  std::string_view emptyLabel = {}, int wearAs = -1);
    void DrawGrid(const Inventory& inventory, int container, float x, float y, float side, float gap, int columns);

    // Both return the y below them.
    float GearBlock(float x, float y, float side, float gap, const Inventory& inventory, int container, int first,
                    std::string_view label);
    float GridBlock(float x, float y, float side, float gap, const Inventory& inventory, int container, int first,
                    int count, std::string_view label);

    // The look of a slot that is not a full cell of its own: picked, a drop target, or neither.
    SlotLook LookOf(const Rect& rect, int container, int slot) const;

    // The "¡" in a tile's corner. True when it took the click.
    bool InfoBadge(const Rect& tile, ItemId item);

private:
    void RightClickSlot(const Rect& rect, int container, int slot, const ItemStack& stack);
    void DrawEmptyWear(const Rect& rect, int wearAs, std::string_view label) const;
    void DrawBlockLabel(float x, float y, std::string_view label) const;

    ItemPick& _pick;
};

}  // namespace OstrelKethra::Client
