// A dead player's grave, as a screen of its own: the own things on the left (above, in a window taller than wide),
// what the grave holds beside them, a line that moves the picked stack in one tap, and take-all.
#pragma once

#include "screens/items/ItemCard.h"
#include "screens/items/SlotCells.h"
#include "screens/items/SlotTooltip.h"
#include "screens/overlay/ToastQueue.h"

namespace OstrelKethra::Shared {
struct Structure;
}

namespace OstrelKethra::Client {

class GraveScreen : public HudPart {
public:
    static constexpr int CarriedSlots = 24;  // A grave's worn things follow them.

    GraveScreen(const HudContext& context, ItemPick& pick, SlotCells& cells, ItemCard& card, SlotTooltip& tooltip,
                ToastQueue& toasts)
        : HudPart(context), _pick(pick), _cells(cells), _card(card), _tooltip(tooltip), _toasts(toasts) {}

    static bool IsGraveWindow(const Structure* structure, const Inventory& inventory);

    void Draw(const Inventory& grave, int graveId);

private:
    void DrawOwnPanel(const Rect& panel, float side, float gap);
    void DrawGravePanel(const Rect& panel, const Inventory& grave, int graveId, float side, float gap);
    void DrawButtons(const Rect& panel, const Inventory& grave, int graveId, float y, float height);
    void DrawLootPick(const Rect& row, int lootId);

    ItemPick& _pick;
    SlotCells& _cells;
    ItemCard& _card;
    SlotTooltip& _tooltip;
    ToastQueue& _toasts;
};

}  // namespace OstrelKethra::Client
