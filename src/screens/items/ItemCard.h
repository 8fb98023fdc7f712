// The item card: a floating card with the item's picture, name, kind, description, stats, and where to get it and
// what it is for. It shows while the pointer rests on a slot or a "¡", or stays pinned until a press outside it.
#pragma once

#include <map>
#include <string>

#include "screens/items/ItemPick.h"
#include "screens/items/TextHeights.h"

namespace OstrelKethra::Client {

class ItemCard : public HudPart {
public:
    ItemCard(const HudContext& context, ItemPick& pick) : HudPart(context), _pick(pick) {}

    // Over everything else, late in the screen's pass.
    void Draw();

    // The card's body, built once per item.
    const std::string& CardText(ItemId item);

private:
    Rect Place(const Rect& anchor, float width, float height) const;
    void DrawCard(const Rect& card, ItemId item, float headHeight);

    ItemPick& _pick;
    TextHeights _heights;
    std::map<ItemId, std::string> _cardText;
};

// The "¡" of the info buttons, sized to the rectangle.
void DrawInfoGlyph(const Rect& rect, const GuiStyle& mark, float alpha);

}  // namespace OstrelKethra::Client
