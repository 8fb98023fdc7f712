// A dead player's grave, as a screen of its own: the own things on the left (above, in a window taller than wide),
// what the grave holds beside them, a line that moves the picked stack in one tap, and take-all.
#pragma once

#include "screens/HudPart.h"
#include "screens/items/SlotCells.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class GraveScreen : public HudPart {
public:
    static constexpr int CarriedSlots = 24;  // A grave's worn things follow them.

    GraveScreen(const HudContext& context, ItemPick& pick, SlotCells& cells)
        : HudPart(context), _pick(pick), _cells(cells) {}

    static bool IsGraveWindow(const Structure* structure, const Inventory& inventory);

    // The panels and buttons, within the inventory's backdrop and fade, under its card and tooltip.
    void Draw(const Inventory& grave, int graveId);

private:
    void DrawOwnPanel(const Rect& panel, float side, float gap);
    void DrawGravePanel(const Rect& panel, const Inventory& grave, int graveId, float side, float gap);
    void DrawButtons(const Rect& panel, const Inventory& grave, int graveId, float y, float height);
    void DrawLootPick(const Rect& row, int lootId);

    ItemPick& _pick;
    SlotCells& _cells;
};

}  // namespace OstrelKethra::Client
