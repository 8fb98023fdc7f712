// What the item screens share: the slot picked for a move, the slot under the pointer, a stack being dragged, the item
// card, and the choices of the workbench. The screens read the server's inventories and only ever send requests.
#pragma once

#include <array>

#include "platform/math/Rect.h"
#include "screens/HudPart.h"
#include "screens/items/InfoStyles.h"
#include "shared/core/Inventory.h"
#include "shared/core/ItemStack.h"
#include "shared/core/Recipe.h"

namespace OstrelKethra::Client {

enum class BenchTab { Craft, Research };

inline constexpr int CraftCategoryCount = 7;

// What the workbench panel shows; it outlives the screen.
struct BenchChoice {
    BenchTab Tab = BenchTab::Craft;
    CraftCategory Category = CraftCategory::Tools;
    std::array<int, CraftCategoryCount> RecipeChoice = MakeFilled(-1);  // A recipe id per category.
    float RecipeScroll = 0.0f;
    int ResearchChoice = -1;
    float ResearchScroll = 0.0f;
    bool ResearchScrollTo = false;  // Centre the choice on the next pass.

private:
    static constexpr std::array<int, CraftCategoryCount> MakeFilled(int value) {
        std::array<int, CraftCategoryCount> filled{};
        filled.fill(value);
        return filled;
    }
};

class ItemPick : public HudPart {
public:
    static constexpr float DragStart = 10.0f;  // Units of pointer travel that make a press a drag.

    using HudPart::HudPart;

    // Selection.
    int SelectedContainer = 0, SelectedSlot = -1;
    void PickSlot(int container, int slot);
    void ClearSelection() { SelectedSlot = -1; }
    // Null when the selection is in no inventory that is still open.
    const Inventory* SelectedInventory() const;
    // The picked stack, while it is still there; null otherwise.
    const ItemStack* SelectedStack() const;

    // The full slot under the pointer in this pass; the screen clears it first.
    int HoverContainer = 0, HoverSlot = -1;
    Rect HoverRect;
    ItemStack HoverStack;
    void Hover(const Rect& rect, int container, int slot, const ItemStack& stack);

    // A finished click: picks a full slot, or moves the picked stack there.
    void ClickSlot(int container, int slot, const ItemStack& stack);
    void DragSlot(const Rect& rect, int container, int slot, const ItemStack& stack);
    // A release over the panel of a container, when no slot of it took the drop.
    void DropOnPanel(const Rect& panel, int container);
    // At the very end of a screen's pass: the dragged stack follows the pointer.
    void FinishDrag();
    bool Dragging() const { return _dragging; }

    // The item card. The anchor is what the card is placed beside.
    ItemId CardItem = ItemId::None, CardHover = ItemId::None;
    bool CardPinned = false;
    Rect CardAnchor, CardHoverAnchor;
    Rect CardRect, CardClose;  // As last drawn; empty when there is no card.
    InfoStyles CardStyles;
    void BeginCardFrame();
    void PinCard(ItemId item);
    void ToggleCard(ItemId item, const Rect& anchor);
    void HoverCard(ItemId item, const Rect& anchor);
    void CloseCard();
    bool CardShowing() const { return CardHover != ItemId::None || (CardPinned && CardItem != ItemId::None); }
    bool CardPinnedFor(ItemId item) const { return CardPinned && CardItem == item; }

    // The workbench.
    BenchChoice Bench;
    bool AtBench() const;
    void PutInResearchSlot(ItemId item);
    void ShowResearch(int recipeId);
    void ShowCraft(const Recipe& recipe);
    void OpenWorkbench(bool research);

    // For a new connection: nothing picked, dragged or pinned.
    void Reset();

private:
    void Move(int fromContainer, int fromSlot, int toContainer, int toSlot) const;
    void EndPress();

    int _dragContainer = 0, _dragSlot = -1;
    Vector2 _dragFrom;
    bool _dragging = false, _dropDone = false;
    ItemStack _dragStack;
    int _cardClosedFrame = -1;
    ItemId _cardClosedItem = ItemId::None;
    bool _closedByPress = false;  // The press that is down closed the card; its release must not reopen it.
};

}  // namespace OstrelKethra::Client
