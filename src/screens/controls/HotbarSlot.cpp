/*
 * Paints one hotbar slot in two layers: a rounded frame whose strength follows the hotbar opacity
 * setting, then the stack on top. An empty slot, or an index that the inventory lacks, gets the
 * frame alone.
 */
#include "screens/controls/HotbarSlot.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/controls/Glass.h"
#include "screens/items/SlotPainter.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

void DrawFrame(const Ui& ui, const Rect& rect, bool empty, bool active) {
    const float opacity = Settings::Hud.HotbarOpacity;
    const float radius = 12.0f * ui.U;
    // At opacity 0 this fill and the light over it vanish, but the ring below keeps an alpha of
    // 0.08, so the slot's outline still shows.
    Paint::Round(rect, {0.05f, 0.06f, 0.07f, opacity * (empty ? 0.22f : 0.32f)}, radius);
    Paint::RoundTop(rect.WithHeight(0.45f * rect.Height), Glass::White(opacity * 0.06f), radius);
    if (active) {
        Glass::Shape(rect, Palette::Accent.WithAlpha(0.12f + 0.08f * opacity), Palette::Accent, Max(2.4f * ui.U, 2.0f),
                     radius);
    } else {
        Paint::Ring(rect, Glass::White(0.08f + 0.22f * opacity), Max(ui.U, 1.0f), radius);
    }
}

}  // namespace

void DrawHotbarSlot(const Ui& ui, const Rect& rect, const GameRoot& root, int slot, bool active) {
    const Inventory& inventory = root.Client->Inv;
    const ItemStack stack = inventory.HasSlot(slot) ? inventory.Slots[slot] : ItemStack{};
    DrawFrame(ui, rect, stack.IsEmpty(), active);
    if (stack.IsEmpty()) return;

    // A slot 100 wide gets a picture inset by 9 and raised by 1.8.
    const Rect picture = rect.Inset(0.09f * rect.Width).Moved(0.0f, -0.018f * rect.Width);
    DrawStack(ui, root, rect, picture, stack, slot, 1.0f);
}

}  // namespace OstrelKethra::Client
