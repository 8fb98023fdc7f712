// The block under the backpack that tells of the picked stack and offers what only makes sense for it: drop it, take
// it apart for scrap, wear it or take it off, fit or remove a sight, and open its card.
#pragma once

#include <optional>
#include <string>

#include "screens/items/ItemPick.h"
#include "screens/items/TextHeights.h"

namespace OstrelKethra::Client {

class ItemInfoPanel : public HudPart {
public:
    ItemInfoPanel(const HudContext& context, ItemPick& pick) : HudPart(context), _pick(pick) {}

    void Draw(const Rect& area);

    // The buttons at the bottom of `row` for a gun in the own inventory; returns the height they take, or 0.
    float DrawAttachRow(const Rect& row, int container, int slot, const ItemStack& stack);

    // For an item that takes a sight.
    static std::optional<std::string> SightLine(const ItemStack& stack);

private:
    // Built again only when the picked stack changes.
    struct Texts {
        std::string Title, Kind, Body;
    };
    const Texts& TextsOf(const ItemStack& stack);
    void DrawHint(const Rect& area) const;
    const std::string& SalvageLabel(int scrap);
    // False when a button has acted and the panel stops for this pass.
    bool DrawButtons(const Rect& area, const ItemStack& stack, const Rect& icon, float& buttonsLeft);
    void DrawText(const Rect& area, const ItemStack& stack, const Rect& icon, float textLeft, float buttonsTop);
    Rect AttachRowArea(const Rect& area, const Rect& icon, const Rect& besideIcon, const ItemStack& stack) const;
    // A sight that the gun takes, that it does not carry yet and that the backpack holds.
    bool Offers(const ItemStack& stack, ItemId sight) const;

    ItemPick& _pick;
    TextHeights _heights;
    ItemStack _textsFor;
    Texts _texts;
    std::string _salvageLabel;  // Made again only when the scrap it offers changes.
    int _salvageLabelScrap = -1;
};

}  // namespace OstrelKethra::Client
