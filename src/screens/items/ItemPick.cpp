/*
 * Turns mouse events into selection, drag and card state, and turns finished clicks and drops into
 * move requests; the inventories themselves are not changed here. One pass has an order:
 * BeginCardFrame sees a press before the slots do, DragSlot then runs for the slots, DropOnPanel
 * takes a release that they left, and FinishDrag draws the ghost and ends the press. A press
 * becomes a drag past a small distance, and that clears the click selection, so the two ways of
 * moving a stack do not mix.
 */
#include "screens/items/ItemPick.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"
#include "screens/items/SlotPainter.h"
#include "settings/Settings.h"
#include "shared/core/Crafting.h"
#include "shared/core/Research.h"

namespace OstrelKethra::Client {
namespace {

constexpr float GhostSide = 74.0f;  // Units.
constexpr Color GhostTint = Color::White.WithAlpha(0.9f);

bool IsPress(const GuiEvent& event) {
    return event.Type == GuiEventType::MouseDown;
}

bool IsRelease(const GuiEvent& event) {
    return event.Type == GuiEventType::MouseUp;
}

}  // namespace

void ItemPick::PickSlot(int container, int slot) {
    SelectedContainer = container;
    SelectedSlot = slot;
}

// The container id is compared with what is open now, so a selection left in a container that has
// since closed, or been replaced by one with another id, gives null.
const Inventory* ItemPick::SelectedInventory() const {
    const GameClient& client = *_root.Client;
    if (SelectedContainer == Protocol::WearContainer) return &client.Wear;
    if (SelectedContainer == Protocol::SelfContainer) return &client.Inv;
    if (client.OpenContainer && SelectedContainer == client.OpenContainerId) return &*client.OpenContainer;
    return nullptr;
}

// The slot is tested before it is used as an index. The result points into the client's live
// inventory and is not a copy.
const ItemStack* ItemPick::SelectedStack() const {
    const Inventory* inventory = SelectedSlot >= 0 ? SelectedInventory() : nullptr;
    if (!inventory || !inventory->HasSlot(SelectedSlot)) return nullptr;
    const ItemStack& stack = inventory->Slots[SelectedSlot];
    return stack.IsEmpty() ? nullptr : &stack;
}

void ItemPick::Hover(const Rect& rect, int container, int slot, const ItemStack& stack) {
    HoverContainer = container;
    HoverSlot = slot;
    HoverRect = rect;
    HoverStack = stack;
}

void ItemPick::Move(int fromContainer, int fromSlot, int toContainer, int toSlot) const {
    _root.Client->SendMoveItem(fromContainer, fromSlot, toContainer, toSlot);
}

// With nothing picked, a click on full slot 3 picks it; a click on slot 7 then sends the move from
// 3 to 7 and clears the pick. A second click on 3 instead just clears it. The pick goes at once,
// without waiting for the server.
void ItemPick::ClickSlot(int container, int slot, const ItemStack& stack) {
    if (SelectedSlot < 0) {
        if (stack.IsEmpty()) return;
        PickSlot(container, slot);
        PutInResearchSlot(stack.Item);
        return;
    }
    if (container != SelectedContainer || slot != SelectedSlot) Move(SelectedContainer, SelectedSlot, container, slot);
    SelectedSlot = -1;
}

void ItemPick::DragSlot(const Rect& rect, int container, int slot, const ItemStack& stack) {
    GuiEvent& event = Gui::Current();
    const bool inside = rect.Contains(event.MousePosition);
    // The press only notes where a drag could start. The stack is copied so that the ghost can be
    // drawn whatever the slot holds later.
    if (IsPress(event) && event.Button == 0 && inside && !stack.IsEmpty()) {
        _dragContainer = container;
        _dragSlot = slot;
        _dragFrom = event.MousePosition;
        _dragging = _dropDone = false;
        _dragStack = stack;
    } else if (event.Type == GuiEventType::MouseDrag && _dragSlot >= 0 && !_dragging) {
        // With a scale of 1.5 the pointer must travel more than 15; squares are compared, 225
        // here, which saves the root. The pointer need not be inside this slot, since a fast drag
        // may have left it already.
        const float start = DragStart * _ui.U;
        if ((event.MousePosition - _dragFrom).LengthSq() > start * start) {
            // The slot's button keeps the press no longer, so that the release reaches the slot it ends over.
            Gui::ReleaseHotControl();
            _dragging = true;
            CloseCard();
            SelectedSlot = -1;
        }
    } else if (IsRelease(event) && inside && _dragging && !_dropDone) {
        // Marks the drop as taken, so that neither another slot nor DropOnPanel sends a second
        // move for it. A drop on the slot it came from is taken too, but sends nothing.
        _dropDone = true;
        if (container != _dragContainer || slot != _dragSlot) {
            Move(_dragContainer, _dragSlot, container, slot);
            _ui.Clicked.Raise();
        }
        event.Use();
    }
}

// Call it after the slots of the panel, which have first claim on the release. The target slot
// goes out as -1 because the pointer names none; a drop on the panel of the source container is
// used up without a move.
void ItemPick::DropOnPanel(const Rect& panel, int container) {
    GuiEvent& event = Gui::Current();
    if (!IsRelease(event) || !_dragging || _dropDone || !panel.Contains(event.MousePosition)) return;
    _dropDone = true;
    if (container != _dragContainer) Move(_dragContainer, _dragSlot, container, -1);
    event.Use();
}

void ItemPick::FinishDrag() {
    const GuiEvent& event = Gui::Current();
    if (Gui::IsRepaint() && _dragging && !_dragStack.IsEmpty()) {
        const Gui::StateScope restore;
        Gui::SetTint(GhostTint);
        const float side = GhostSide * _ui.U;
        const Vector2 pointer = event.MousePosition;
        // With a scale of 1 and the pointer at (200, 300), the ghost starts at (163, 244.5):
        // centred across, with three quarters of it above the pointer.
        DrawSlot(_ui, _root, {pointer.X - 0.5f * side, pointer.Y - 0.75f * side, side, side}, _dragStack,
                 SlotLook::Picked, 1.0f, -1);
    }
    // A slot or panel that took the drop has already used the event, so the raw type is read here.
    // The second test, on repaint, ends a press whose release came as no event to this screen.
    const bool released = event.RawType == GuiEventType::MouseUp;
    const bool nothingHeld = !Input::Held(KeyCode::Mouse0) && Input::Touches().empty();
    if (_dragSlot >= 0 && (released || (Gui::IsRepaint() && nothingHeld))) EndPress();
}

void ItemPick::EndPress() {
    // After a plain press the hot control stays with the slot's button, which still has to finish
    // its click.
    if (_dragging) Gui::ReleaseHotControl();
    _dragging = false;
    _dragSlot = -1;
}

void ItemPick::BeginCardFrame() {
    CardStyles.Ensure(_ui);
    CardHover = ItemId::None;
    GuiEvent& event = Gui::Current();
    if (!IsPress(event)) return;
    _closedByPress = false;
    if (!CardPinned) return;
    const bool onClose = CardClose.Contains(event.MousePosition);
    // A press on the card is used up, so the slots beneath it do not react. A press elsewhere
    // closes the card but stays usable, so the same press can still pick a slot; one on the close
    // button is used up as well.
    if (CardRect.Contains(event.MousePosition) && !onClose) {
        event.Use();
        return;
    }
    _cardClosedFrame = Time::FrameCount();
    _cardClosedItem = CardItem;
    _closedByPress = true;
    CardPinned = false;
    if (onClose) event.Use();
}

void ItemPick::PinCard(ItemId item) {
    if (item == ItemId::None) return CloseCard();
    CardItem = item;
    CardAnchor = {_ui.Width * 0.5f - 40.0f, 0.3f * _ui.Height, 80.0f, 80.0f};
    CardPinned = true;
}

void ItemPick::ToggleCard(ItemId item, const Rect& anchor) {
    // If the card of an item is open and that item is pressed again, BeginCardFrame closes the
    // card first. Without this test the click that follows would find it closed and pin it again.
    // Another item passes and gets its card.
    const bool justClosed = _cardClosedFrame == Time::FrameCount() || _closedByPress;
    if (justClosed && item == _cardClosedItem) return;
    if (CardPinnedFor(item)) return CloseCard();
    CardItem = item;
    CardAnchor = anchor;
    CardPinned = true;
}

void ItemPick::HoverCard(ItemId item, const Rect& anchor) {
    if (Settings::TouchMode() || CardPinned) return;
    CardHover = item;
    CardHoverAnchor = anchor;
}

void ItemPick::CloseCard() {
    CardPinned = false;
    CardItem = ItemId::None;
}

bool ItemPick::AtBench() const {
    const GameClient& client = *_root.Client;
    return client.Structures && Crafting::NearWorkbench(*client.Structures, client.Motor.Feet());
}

void ItemPick::PutInResearchSlot(ItemId item) {
    if (Bench.Tab != BenchTab::Research || _root.Client->OpenContainer || !AtBench()) return;
    if (const Recipe* recipe = Research::ForItem(item)) ShowResearch(recipe->Id);
}

void ItemPick::ShowResearch(int recipeId) {
    Bench.ResearchChoice = recipeId;
    Bench.Tab = BenchTab::Research;
    // ResearchTab::Scroll reads this flag and replaces the zero set below with the position that
    // centres the choice.
    Bench.ResearchScrollTo = true;
    Bench.ResearchScroll = 0.0f;
}

void ItemPick::ShowCraft(const Recipe& recipe) {
    Bench.Tab = BenchTab::Craft;
    Bench.Category = recipe.Category;
    Bench.RecipeScroll = 0.0f;
    // The category doubles as an index, so its values must stay below CraftCategoryCount.
    Bench.RecipeChoice[static_cast<int>(recipe.Category)] = recipe.Id;
}

void ItemPick::OpenWorkbench(bool research) {
    _root.InventoryOpen = true;
    ClearSelection();
    Bench.Tab = research ? BenchTab::Research : BenchTab::Craft;
}

void ItemPick::Reset() {
    SelectedSlot = HoverSlot = _dragSlot = -1;
    _dragging = false;
    CloseCard();
    CardHover = ItemId::None;
    CardRect = CardClose = {};
    // No frame count equals -1, so the old closed item cannot block a toggle. The workbench
    // choices are left as they are.
    _cardClosedFrame = -1;
    _closedByPress = false;
}

}  // namespace OstrelKethra::Client
