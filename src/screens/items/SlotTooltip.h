// The one-line tip over the slot under the mouse: name, count and kind. After a rest it gives way to the item card.
#pragma once

#include "screens/items/ItemPick.h"

namespace OstrelKethra::Client {

class SlotTooltip : public HudPart {
public:
    static constexpr float HoverCardDelay = 0.7f;  // Seconds.

    SlotTooltip(const HudContext& context, ItemPick& pick) : HudPart(context), _pick(pick) {}

    // Once per pass, after every slot.
    void Draw();

private:
    ItemPick& _pick;
    int _hoverKey = -1;
    float _hoverSince = -1.0f;
};

}  // namespace OstrelKethra::Client
