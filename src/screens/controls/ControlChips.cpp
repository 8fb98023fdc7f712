/*
 * Draws small signs that tell of a latched sprint or a running gyroscope. In touch mode the sprint
 * sign stands above the movement control, and its place depends on the chosen scheme; otherwise it
 * is a fixed sign near the bottom of the screen. For the floating stick, FollowStick keeps the
 * place up to date, and DrawControlsOverlay only reads it. Both kinds of sprint sign are painted
 * by SprintChip.
 */
#include "screens/controls/ControlChips.h"

#include "app/GameRoot.h"
#include "net/client/GameClient.h"
#include "screens/controls/Glass.h"
#include "screens/controls/HudButtons.h"
#include "screens/controls/HudErgo.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace Glass;

constexpr float VisibleCharge = 0.05f;
constexpr float BobsPerSecond = 1.6f;

// Several latches may be set at once, and the first match names them: autorun before the forward
// lock, and that before the plain toggle. An empty text means that no sign is drawn.
std::string_view LatchText(const KeySprint& latch) {
    if (latch.AutoRun) return "автобег";
    if (latch.ForwardLock) return "бег (W)";
    return latch.Toggled ? "бег" : "";
}

}  // namespace

void ControlChips::FollowStick(const ButtonGrid& grid) {
    const Controls& controls = _root.Controls;
    // While the stick is held, the anchor is the square around its origin. Once it is let go with
    // the sprint locked, neither branch runs and the last square stays; without a lock the anchor
    // returns to the left zone.
    if (controls.StickActive()) {
        _lockAnchor = SquareAt(controls.StickOrigin, 2.0f * controls.StickRadius());
    } else if (!controls.SprintLock.Locked) {
        _lockAnchor = grid.LeftZone(120.0f);
    }
}

void ControlChips::DrawControlsOverlay(const HudButtons& buttons) const {
    // The sprint signs are left out in vehicles and while a layout group is edited; the
    // gyroscope's sign is not bound by this.
    const bool walking = !_root.Client->InVehicle() && _state.EditGroup == EditGroupKind::None;
    if (!Settings::TouchMode()) {
        if (walking) DrawKeySprint();
        return;
    }
    if (walking) DrawSprintLock(SprintAnchor(buttons));
    if (_root.Controls.GyroActive()) DrawGyroChip();
}

Rect ControlChips::SprintAnchor(const HudButtons& buttons) const {
    if (Settings::Hud.Foot == MoveScheme::FixedStick) return buttons.FootStick->Rect;
    return Settings::Hud.Foot == MoveScheme::Buttons ? buttons.FootPad->Rect : _lockAnchor;
}

void ControlChips::DrawSprintLock(const Rect& anchor) const {
    const TouchSprintLock& lock = _root.Controls.SprintLock;
    // Applies to a locked sprint as well: its sign also needs a charge above the threshold.
    if (lock.Charge() <= VisibleCharge) return;
    const float u = _ui.U;
    const Vector2 size{104.0f * u, 34.0f * u};
    const Rect room = _ui.SafeRect().Inset(6.0f * u);
    // Centred 12 units above the anchor and kept inside the safe area. At u = 1, an anchor at y =
    // 300 puts the top of the sign at 300 - 12 - 34 = 254.
    const Rect chip{{Clamp(anchor.CenterX() - size.X * 0.5f, room.X, room.XMax() - size.X),
                     Max(anchor.Y - 12.0f * u - size.Y, room.Y)},
                    size};
    if (!lock.Locked) {
        // The sign grows clearer as the lock charges: an opacity of 0.575 at half charge and 0.8
        // at full, then 1 once locked.
        SprintChip(chip, "бег…", false, 0.35f + 0.45f * lock.Charge());
        const Rect bar{chip.X + 14.0f * u, chip.YMax() + 4.0f * u, chip.Width - 28.0f * u, Max(4.0f * u, 2.0f)};
        return Paint::ProgressBar(bar, lock.Charge(), Palette::Accent);
    }
    SprintChip(chip, "бег", true, 1.0f);
    // The bobbing arrow belongs to the floating stick alone, and goes while the left side is in
    // use.
    if (Settings::Hud.Foot != MoveScheme::FloatingStick || _root.Controls.LeftActive()) return;
    // Glides from 8 units below the sign up to 2, then jumps back, 1.6 times a second.
    const float top = chip.YMax() + (8.0f - 6.0f * Frac(BobsPerSecond * Time::UnscaledNow())) * u;
    HudIcons::Draw({chip.CenterX() - 11.0f * u, top, 22.0f * u, 22.0f * u}, HudIcon::Up, White(0.8f), 0.3f);
}

void ControlChips::DrawKeySprint() const {
    const std::string_view text = LatchText(_root.Controls.KeySprint);
    if (text.empty()) return;
    const float u = _ui.U;
    SprintChip({_ui.Width * 0.5f - 64.0f * u, _ui.SafeRect().YMax() - 150.0f * u, 128.0f * u, 30.0f * u}, text, true,
               0.9f);
}

void ControlChips::DrawGyroChip() const {
    const float u = _ui.U;
    const float top = _ui.Top + (HudErgo::On() ? 66.0f * u + 2.0f * HudErgo::Mid(u) : 212.0f * u);
    const Rect chip{_ui.SafeRect().XMax() - 138.0f * u, top, 120.0f * u, 24.0f * u};
    Paint::Round(chip, {0.05f, 0.06f, 0.07f, 0.5f}, 12.0f * u);
    Gui::Label(chip, "гироскоп", Tiny(_ui));
}

void ControlChips::SprintChip(const Rect& rect, std::string_view text, bool on, float alpha) const {
    const Gui::StateScope restore;
    // Multiplies the tint already set, so the shape, the icons and the text fade together; the
    // scope above puts the old tint back on return.
    Gui::SetTint(Gui::Tint().ScaledAlpha(alpha));
    Shape(rect, on ? Lit(0.72f) : Palette::GlassCol, on ? Palette::Accent.WithAlpha(0.95f) : White(0.45f), Edge(_ui));

    const GuiStyle tiny = Tiny(_ui);
    const float side = 0.56f * rect.Height, pitch = side + 3.0f * _ui.U;
    const float textWidth = TextW(tiny, text) + 4.0f * _ui.U;
    // Two icons and the text are centred as one group. In a sign 34 high at u = 1, an icon is 19
    // wide and its pitch 22, so a text of 30 makes a group of 2 * 22 + 34 = 78.
    const Rect content = Rect::Centered(rect.Center(), 2.0f * pitch + textWidth, rect.Height);
    Icon(content.WithWidth(side).Center(), side, HudIcon::Lock);
    Icon(content.WithWidth(side).Moved(pitch, 0.0f).Center(), side, HudIcon::Sprint);
    Paint::Shadowed(content.RightStrip(textWidth), text, tiny);
}

}  // namespace OstrelKethra::Client
