/*
 * Shows a short tip for the hovered slot and, once the pointer has rested there long enough, asks
 * ItemPick for the full card instead. It reads the hover that the slots recorded in ItemPick, so
 * it has to run after them. The key and start time kept between passes measure the rest.
 */
#include "screens/items/SlotTooltip.h"

#include "base/Utf8.h"
#include "platform/scene/Time.h"
#include "settings/Settings.h"
#include "shared/core/ItemLore.h"
#include "shared/core/Items.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color Body{0.03f, 0.035f, 0.045f, 0.96f};

std::string TipText(const ItemStack& stack) {
    std::string text = "<b>" + Items::Get(stack.Item).Name + "</b>";
    if (stack.Count >= 2) text += "  <color=#a8acb0>×" + std::to_string(stack.Count) + "</color>";
    return text + "  <color=#7f858c>" + Utf8::ToLower(ItemLore::Kind(stack.Item)) + "</color>";
}

}  // namespace

void SlotTooltip::Draw() {
    if (Settings::TouchMode() || _pick.HoverSlot < 0 || _pick.HoverStack.IsEmpty()) {
        // Forgetting the key makes a return to the same slot start a new delay.
        _hoverKey = -1;
        _hoverSince = -1.0f;
        return;
    }
    if (_pick.HoverSlot == _pick.SelectedSlot && _pick.HoverContainer == _pick.SelectedContainer) return;
    // Distinct while slot numbers stay below 1000: slot 7 of container 2 gives 2007. Moving to
    // another slot changes the key and restarts the delay.
    const int key = _pick.HoverSlot + _pick.HoverContainer * 1000;
    const float now = Time::UnscaledNow();
    if (key != _hoverKey) {
        _hoverKey = key;
        _hoverSince = now;
    }
    // Repeated in every pass while the pointer rests, and ahead of the next test, which would
    // otherwise end the method as soon as the card showed.
    if (now - _hoverSince > HoverCardDelay) return _pick.HoverCard(_pick.HoverStack.Item, _pick.HoverRect);
    if (_pick.CardShowing()) return;

    const float u = _ui.U;
    const std::string text = TipText(_pick.HoverStack);
    const float width = TextW(_ui.Styles.Small, text) + 24.0f * u, height = 34.0f * u;
    const Rect& slot = _pick.HoverRect;
    const float x = Clamp(slot.CenterX() - width * 0.5f, _ui.Left + 4.0f, _ui.Width - _ui.Right - width - 4.0f);
    float y = slot.Y - height - 4.0f * u;
    // Without room above the slot, the tip goes below it.
    if (y < _ui.Top) y = slot.YMax() + 4.0f * u;
    const Rect box{x, y, width, height};
    const float radius = 8.0f * u;
    Paint::Round(box.Moved(0.0f, 2.0f * u), Color::Black.WithAlpha(0.3f), radius);
    Paint::Round(box, Body, radius);
    Paint::Ring(box, Color::White.WithAlpha(0.14f), Max(1.0f, u), radius);
    Gui::Label(box, text, _ui.Styles.Small);
}

}  // namespace OstrelKethra::Client
