/*
 * Paints a slot in layers, from the cell through the picture and the count to the overlays, each
 * over the one before. DrawSlot draws the cell and passes a filled stack to DrawStack, which takes
 * the picture's rectangle separately so that callers can place it themselves. ShownRounds supplies
 * both the number on the slot and, through ShownLoaded, the choice of a firearm's icon, so the two
 * agree. Nothing is kept between calls.
 */
#include "screens/items/SlotPainter.h"

#include "app/GameRoot.h"
#include "firstperson/gun/WeaponView.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "screens/widgets/TextFit.h"
#include "screens/widgets/Ui.h"
#include "shared/combat/Weapons.h"
#include "shared/core/AttachSlots.h"
#include "shared/core/Durability.h"
#include "shared/core/Items.h"
#include "shared/core/SlotBadges.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

constexpr float Radius = 10.0f;  // Units.
constexpr float IconInset = 0.09f;
constexpr Color FilledDot{1.0f, 0.84f, 0.5f, 0.97f};
constexpr Color RoundsCol{1.0f, 0.97f, 0.9f};

// Picked and Active look the same. The ring's width has a floor, so that it doesn't thin out on a
// small scale: at U = 0.5 the picked ring would be 1.3 and is drawn at 2.
void DrawCell(const Ui& ui, const Rect& rect, bool empty, SlotLook look) {
    const float radius = Radius * ui.U;
    Paint::Round(rect, empty ? SlotEmptyCol : SlotCol, radius);
    if (!empty) Paint::RoundTop(rect.WithHeight(0.45f * rect.Height), Color::White.WithAlpha(0.03f), radius);
    if (look == SlotLook::Picked || look == SlotLook::Active) {
        Paint::Round(rect, Accent.WithAlpha(0.16f), radius);
        Paint::Ring(rect, Accent, Max(2.0f, 2.6f * ui.U), radius);
    } else if (look == SlotLook::Target) {
        Paint::Ring(rect, Color::White.WithAlpha(0.35f), Max(1.0f, 1.5f * ui.U), radius);
    } else {
        Paint::Ring(rect, SlotEdge, Max(1.0f, ui.U), radius);
    }
}

void DrawAttachmentDots(const Rect& rect, const ItemStack& stack, float side) {
    const int count = AttachSlots::Count(stack.Item);
    const float dot = Clamp(0.085f * side, 4.0f, 11.0f);
    const float ring = Max(0.2f * dot, 1.0f);
    const float x = rect.X + Max(0.075f * side, 3.0f);
    for (int index = 0; index < count; ++index) {
        const Rect disc{x, rect.Y + 0.31f * side + 1.55f * dot * static_cast<float>(index), dot, dot};
        Paint::Round(disc.Grown(ring), Color::Black.WithAlpha(0.45f), dot);
        if (AttachSlots::Filled(stack, index)) {
            Paint::Round(disc, FilledDot, dot);
        } else {
            Paint::Round(disc, Color::Black.WithAlpha(0.3f), dot);
            Paint::Ring(disc, Color::White.WithAlpha(0.8f), ring, dot);
        }
    }
}

void DrawWearBar(const Rect& rect, const ItemStack& stack, float side) {
    const float inset = Max(0.09f * side, 4.0f);
    const float height = Max(0.045f * side, 2.0f);
    const float gap = Max(0.07f * side, 3.0f);
    // On a cell of 100 the bar is 82 wide and 4.5 high, and ends 7 above the bottom edge.
    const Rect bar{rect.X + inset, rect.YMax() - gap - height, rect.Width - 2.0f * inset, height};
    Paint::Round(bar.Grown(1.0f), Color::Black.WithAlpha(0.55f), (height + 2.0f) * 0.5f);
    const float fraction = Durability::Fraction(stack);
    const float fill = SlotBadges::BarFill(fraction, bar.Width, height);
    // The dark track is already drawn by now, so an item with nothing left to fill still shows an
    // empty bar.
    if (fill <= 0.0f) return;
    const SlotBadges::Rgb colour = SlotBadges::BarColor(fraction);
    Paint::Round(bar.WithWidth(fill), {colour.R, colour.G, colour.B, 0.97f}, height * 0.5f);
}

void DrawRounds(const Ui& ui, const GameRoot& root, const Rect& rect, const ItemStack& stack, int ownSlot) {
    const float side = Min(rect.Width, rect.Height);
    const int rounds = ShownRounds(root, stack, ownSlot);
    // A copy, because the size and colour set below are for this slot alone and the shared style
    // also serves the stack counts.
    GuiStyle style = ui.Styles.Count;
    style.Alignment = GuiAlign::UpperRight;
    style.FontSize = Max(9, RoundToInt(side * 0.2f));
    style.TextColor = rounds > 0 ? RoundsCol : BadCol;
    const float inset = Max(0.08f * side, 3.0f);
    Paint::Shadowed({rect.X, rect.Y + 0.6f * inset, rect.Width - inset, 0.3f * side}, SlotBadges::RoundsText(rounds),
                    style);
}

void DrawItemState(const Ui& ui, const GameRoot& root, const Rect& rect, const ItemStack& stack, int ownSlot) {
    // DrawStack can be called without DrawSlot, so the overlays check the pass themselves.
    if (!Gui::IsRepaint() || stack.IsEmpty()) return;
    const float side = Min(rect.Width, rect.Height);
    if (AttachSlots::Count(stack.Item) > 0) DrawAttachmentDots(rect, stack, side);
    if (SlotBadges::ShowsBar(stack.Item)) DrawWearBar(rect, stack, side);
    if (SlotBadges::ShowsRounds(stack.Item)) DrawRounds(ui, root, rect, stack, ownSlot);
}

}  // namespace

// Any doubt falls back to the stack's own count: no weapon view, no client, a slot outside the
// hotbar or past the end of the inventory. The size test has to precede the indexing in the last
// line.
int ShownRounds(const GameRoot& root, const ItemStack& stack, int ownSlot) {
    WeaponView* gun = root.View ? root.View->Weapons() : nullptr;
    const bool inHotbar = ownSlot >= 0 && ownSlot < Inventory::HotbarSlots && root.Client;
    if (!gun || !inHotbar || ownSlot >= root.Client->Inv.Size()) return stack.Ammo;
    // The weapon view knows a magazine by slot number only. If the slot now holds another item
    // than the stack being drawn, its count would belong to the wrong gun.
    return root.Client->Inv.Slots[ownSlot].Item == stack.Item ? gun->Mag(ownSlot) : stack.Ammo;
}

bool ShownLoaded(const GameRoot& root, const ItemStack& stack, int ownSlot) {
    // Arrows are counted over the whole own inventory, since they lie in other slots than the
    // weapon. A stack shown from elsewhere counts none.
    const int arrows = ownSlot >= 0 && root.Client ? root.Client->Inv.CountOf(ItemId::Arrow) : 0;
    const int rounds = Weapons::IsFirearm(stack.Item) ? ShownRounds(root, stack, ownSlot) : 0;
    return SlotBadges::Loaded(stack.Item, rounds, arrows);
}

bool DrawItemIcon(const GameRoot& root, const Rect& rect, const ItemStack& stack, int ownSlot, float alpha) {
    // When the loaded or unloaded picture can't be drawn, the item's plain picture is tried before
    // the caller is told that there is none.
    if (SlotBadges::ShowsLoadedIcon(stack.Item) &&
        Icons::Draw(rect, Icons::Item(stack.Item, ShownLoaded(root, stack, ownSlot)), alpha)) {
        return true;
    }
    return Icons::Draw(rect, stack.Item, alpha);
}

void DrawStack(const Ui& ui, const GameRoot& root, const Rect& rect, const Rect& picture, const ItemStack& stack,
               int ownSlot, float iconAlpha) {
    if (!DrawItemIcon(root, picture, stack, ownSlot, iconAlpha))
        TextFit::IconStandIn(rect, Items::Get(stack.Item).Name, ui.Styles.SlotName);
    if (stack.Count > 1) {
        const Rect corner{rect.X, rect.YMax() - 0.36f * rect.Height, rect.Width - 6.0f * ui.U, 0.34f * rect.Height};
        Paint::Shadowed(corner, CountText(stack.Count), ui.Styles.Count);
    }
    DrawItemState(ui, root, rect, stack, ownSlot);
}

void DrawSlot(const Ui& ui, const GameRoot& root, const Rect& rect, const ItemStack& stack, SlotLook look,
              float iconAlpha, int ownSlot) {
    if (!Gui::IsRepaint()) return;
    DrawCell(ui, rect, stack.IsEmpty(), look);
    if (stack.IsEmpty()) return;
    const float inset = IconInset * rect.Width;
    // On a cell of 100 the picture is 82 square, 9 from the left and 7.2 from the top. That leaves
    // 10.8 below it, so it sits slightly high.
    const Rect picture{rect.X + inset, rect.Y + 0.8f * inset, rect.Width - 2.0f * inset, rect.Height - 2.0f * inset};
    DrawStack(ui, root, rect, picture, stack, ownSlot, iconAlpha);
}

}  // namespace OstrelKethra::Client
