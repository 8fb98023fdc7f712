/*
 * Carries the button set through its life: BuildButtons creates it, UpdateLayout places it, Draw
 * paints it and Reset drops it. UpdateLayout and Draw read Set without a check, so they may run
 * only between BuildButtons and Reset.
 */
#include "screens/controls/OnScreenControls.h"

#include "app/GameRoot.h"
#include "screens/controls/HotbarSlot.h"
#include "screens/controls/HudLayout.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {

void OnScreenControls::BuildButtons(HudButtons::Actions actions) {
    // Filled in here because the picker belongs to this object. The lambda holds `this`, so the
    // object must outlive the actions.
    actions.SelectBuildTab = [this](int tab) { Picker.SelectBuildTab(tab); };
    Set.emplace(HudContext{_ui, _root, _state}, actions);
}

void OnScreenControls::Reset() {
    HammerPanel.Clear();
    Set.reset();
}

void OnScreenControls::UpdateLayout() {
    HudLayout layout({_ui, _root, _state}, *Set);
    layout.UpdateLayout();
    _chips.FollowStick(layout.Grid);
    Picker.LayoutPicker(*Set);
    // Takes the picker's area, so the picker is laid out first.
    HammerPanel.LayoutHammerPanel(*Set, Picker.Area());
}

void OnScreenControls::Draw() const {
    DrawHotbar();
    Picker.DrawPicker(*Set);
    DrawButtons();
    Painter.DrawFloatingSticks();
    _chips.DrawControlsOverlay(*Set);
}

void OnScreenControls::DrawHotbar() const {
    const float u = _ui.U;
    // Rebuilt in the repaint pass alone, so other passes still see the last full row.
    if (Gui::IsRepaint()) _state.HotbarRow = Hidden;
    for (int slot = 0; slot < std::ssize(Set->Hotbar); ++slot) {
        const ControlButton& button = *Set->Hotbar[slot];
        if (!button.Shown()) continue;
        // The first shown slot replaces Hidden instead of joining it, which could stretch the row
        // to wherever Hidden lies.
        if (Gui::IsRepaint())
            _state.HotbarRow = _state.HotbarRow.Width > 0.0f ? Rect::Union(_state.HotbarRow, button.Rect) : button.Rect;
        const Rect rect = button.Rect.Inset(button.Held ? 2.0f * u : 0.0f);
        DrawHotbarSlot(_ui, rect, _root, slot, button.Highlight);
        if (Settings::TouchMode()) continue;
        Gui::Label({rect.X + 7.0f * u, rect.Y + 4.0f * u, 20.0f * u, 20.0f * u}, CountText(slot + 1),
                   _ui.Styles.TileKey);
    }
}

void OnScreenControls::DrawButtons() const {
    for (const ControlButton& button : _root.Controls.Buttons) {
        if (!button.Shown() || Set->HasOwnLook(button)) continue;
        if (button.Icon == HudIcon::None && button.Id.empty() && button.Kind == ControlKind::Press) {
            Painter.DrawPlainButton(button);
        } else {
            Painter.DrawControl(button);
        }
    }
}

}  // namespace OstrelKethra::Client
