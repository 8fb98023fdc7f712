/*
 * Draws item slots and turns pointer events over them into calls on the shared ItemPick. The grid
 * and block methods only work out rectangles and hand each one to SlotCell, which paints the stack
 * and then offers the event to its handlers in a fixed order: hover, right click, drag, badge,
 * click. Selection, hover and card state live in ItemPick, so cells of different containers see
 * the same picked slot. The code runs in every GUI pass; painting takes effect in the repaint
 * pass, the handlers in the others.
 */
#include "screens/items/SlotCells.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/items/SlotPainter.h"
#include "screens/widgets/Glyphs.h"
#include "settings/Settings.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

constexpr Color EmptyGlyph = Color::White.WithAlpha(0.16f);
constexpr Color EmptyLabel{0.48f, 0.494f, 0.518f};
constexpr Color MarkLit{0.1f, 0.08f, 0.04f};
constexpr Color MarkDim{1.0f, 0.86f, 0.6f};
constexpr float TouchBadgeShare = 0.42f;  // Of the tile, from its top left corner.
constexpr float WearLabelShrink = 0.6f;   // "Перчатки" still reads on the small cells of a 4:3 screen.
// Units by which an empty wear cell's label may reach past each side of the cell: less than half the narrowest gap
// between cells, so that neighbouring labels never meet, and enough for "Перчатки" on the cells of an 800 × 600 screen.
constexpr float WearLabelBleed = 2.0f;
constexpr int BlockColumns = 6;

// Position 2 has no case of its own: it and any unexpected number get the legs.
Glyph WearGlyph(int slot) {
    switch (slot) {
        case 0: return Glyph::Head;
        case 1: return Glyph::Body;
        case 3: return Glyph::Feet;
        case 4: return Glyph::Hands;
        default: return Glyph::Legs;
    }
}

}  // namespace

// The picked test comes first, so the picked slot keeps its own look under the pointer instead of
// turning into a target. While a slot is picked, any other one under the pointer counts as a
// target, whatever it holds.
SlotLook SlotCells::LookOf(const Rect& rect, int container, int slot) const {
    if (_pick.SelectedSlot == slot && _pick.SelectedContainer == container) return SlotLook::Picked;
    if (rect.Contains(Gui::Current().MousePosition) && _pick.SelectedSlot >= 0) return SlotLook::Target;
    return SlotLook::Normal;
}

void SlotCells::SlotCell(const Rect& rect, const Inventory& inventory, int container, int slot,
                         std::string_view emptyLabel, int wearAs) {
    // Must stay ahead of the indexing on the next line; a slot that the inventory lacks draws
    // nothing and takes no input.
    if (!inventory.HasSlot(slot)) return;
    const ItemStack stack = inventory.Slots[slot];
    // In the wear container the slot number is itself the gear position, so it replaces the
    // caller's value: slot 3 gets the feet glyph.
    if (container == Protocol::WearContainer) wearAs = slot;
    // With -1 the painter shows the rounds stored in the stack; only a slot of the own inventory
    // can show the weapon view's count.
    const int ownSlot = container == Protocol::SelfContainer ? slot : -1;
    DrawSlot(_ui, _root, rect, stack, LookOf(rect, container, slot), 1.0f, ownSlot);
    if (wearAs >= 0 && stack.IsEmpty() && Gui::IsRepaint()) DrawEmptyWear(rect, wearAs, emptyLabel);
    if (!stack.IsEmpty() && rect.Contains(Gui::Current().MousePosition)) _pick.Hover(rect, container, slot, stack);

    // Right click and drag see the event before the badge and the cell's button do. A right click
    // that picks a slot uses up the event, so the later handlers don't act on it too.
    RightClickSlot(rect, container, slot, stack);
    _pick.DragSlot(rect, container, slot, stack);
    // The badge lies inside the cell, so it has to be asked first. When it takes the click the
    // cell stops here, and the same click doesn't also pick or move the stack.
    if (!stack.IsEmpty() && InfoBadge(rect, stack.Item)) return;
    if (Gui::InvisibleButton(rect)) {
        _pick.CloseCard();
        _pick.ClickSlot(container, slot, stack);
    }
}

void SlotCells::DrawEmptyWear(const Rect& rect, int wearAs, std::string_view label) const {
    const float w = rect.Width;
    // All sizes follow the width: the glyph is 0.48 of it with 0.26 on either side, which centres
    // it, and the label fills a strip that ends 0.04 above the bottom edge.
    DrawGlyph({rect.X + 0.26f * w, rect.Y + 0.16f * w, 0.48f * w, 0.48f * w}, WearGlyph(wearAs), EmptyGlyph);
    if (label.empty()) label = Items::SlotName(static_cast<ArmorSlot>(wearAs));
    const Gui::StateScope restore;
    // Setting a tint replaces the current one, so its alpha is carried over: under a tint of alpha
    // 0.5 the label is drawn at half strength too.
    Gui::SetTint(EmptyLabel.ScaledAlpha(Gui::Tint().A));
    const float bleed = WearLabelBleed * _ui.U;
    TextFit::FitLabel({rect.X - bleed, rect.YMax() - 0.3f * w, w + 2.0f * bleed, 0.26f * w}, label, _ui.Styles.SlotName,
                      false, WearLabelShrink);
}

void SlotCells::RightClickSlot(const Rect& rect, int container, int slot, const ItemStack& stack) {
    GuiEvent& event = Gui::Current();
    if (Settings::TouchMode() || stack.IsEmpty()) return;
    if (event.Type != GuiEventType::MouseDown || event.Button != 1 || !rect.Contains(event.MousePosition)) return;
    _pick.PickSlot(container, slot);
    event.Use();
}

void SlotCells::DrawGrid(const Inventory& inventory, int container, float x, float y, float side, float gap,
                         int columns) {
    // Guards the remainder and the division below against zero columns. With 6 columns, slot 8
    // lands in column 2 of row 1.
    columns = Max(columns, 1);
    const float step = side + gap;
    for (int slot = 0; slot < inventory.Size(); ++slot) {
        const int column = slot % columns, row = slot / columns;
        SlotCell({x + step * static_cast<float>(column), y + step * static_cast<float>(row), side, side}, inventory,
                 container, slot);
    }
}

void SlotCells::DrawBlockLabel(float x, float y, std::string_view label) const {
    Gui::Label({x, y, 300.0f * _ui.U, 22.0f * _ui.U}, "<color=#a8acb0>" + std::string(label) + "</color>",
               _ui.Styles.SmallL);
}

float SlotCells::GearBlock(float x, float y, float side, float gap, const Inventory& inventory, int container,
                           int first, std::string_view label) {
    DrawBlockLabel(x, y, label);
    const float top = y + 24.0f * _ui.U;
    // Here k is both the offset from `first` and the gear position. The block can therefore sit
    // anywhere in a container, as long as its slots follow the order of the positions.
    for (int k = 0; k < Items::WearSlots && inventory.HasSlot(first + k); ++k) {
        const std::string_view name = Items::SlotName(static_cast<ArmorSlot>(k));
        SlotCell({x + (side + gap) * static_cast<float>(k), top, side, side}, inventory, container, first + k, name, k);
    }
    return top + side + 2.0f * gap;
}

float SlotCells::GridBlock(float x, float y, float side, float gap, const Inventory& inventory, int container,
                           int first, int count, std::string_view label) {
    DrawBlockLabel(x, y, label);
    const float top = y + 24.0f * _ui.U;
    const float step = side + gap;
    for (int i = 0; i < count && inventory.HasSlot(first + i); ++i) {
        const int column = i % BlockColumns, row = i / BlockColumns;
        const Rect cell{x + step * static_cast<float>(column), top + step * static_cast<float>(row), side, side};
        SlotCell(cell, inventory, container, first + i);
    }
    // Rounds up, so 8 slots take (8 + 5) / 6 = 2 rows. The height comes from `count`, not from the
    // cells drawn, and so stays the same when the inventory ends early.
    const int rows = (count + BlockColumns - 1) / BlockColumns;
    return top + step * static_cast<float>(rows) + gap;
}

bool SlotCells::InfoBadge(const Rect& tile, ItemId item) {
    const float u = _ui.U;
    // At scale 1 a tile 80 wide gives a badge of 21.6, while one of 40 would give 10.8 and is
    // raised to 15.
    const float side = Clamp(0.27f * tile.Width, 15.0f * u, 24.0f * u);
    const Rect badge{tile.X + 3.0f * u, tile.Y + 3.0f * u, side, side};
    const bool touch = Settings::TouchMode();
    const bool hovered = !touch && badge.Contains(Gui::Current().MousePosition);
    // A pinned card outranks a hovered one, so the badge stays lit on the item whose card is
    // pinned.
    const ItemId shown = _pick.CardPinned ? _pick.CardItem : _pick.CardHover;
    const bool lit = hovered || (shown != ItemId::None && shown == item);
    if (Gui::IsRepaint()) {
        Paint::Round(badge, lit ? Palette::Accent.WithAlpha(0.95f) : Color::Black.WithAlpha(0.38f), side);
        GuiStyle mark = _pick.CardStyles.Mark;
        mark.TextColor = lit ? MarkLit : MarkDim.WithAlpha(0.8f);
        Gui::Label(badge, "¡", mark);
    }
    if (hovered) _pick.HoverCard(item, tile);
    // With a slot picked, a click on the corner has to reach the cell as a move, so the badge
    // offers no button then.
    if (_pick.SelectedSlot >= 0) return false;
    const Rect area =
        touch ? tile.WithWidth(TouchBadgeShare * tile.Width).WithHeight(TouchBadgeShare * tile.Height) : badge;
    if (!Gui::InvisibleButton(area)) return false;
    _pick.ToggleCard(item, tile);
    return true;
}

}  // namespace OstrelKethra::Client
