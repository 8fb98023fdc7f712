#include "screens/overlay/KeypadScreen.h"

#include <cmath>

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "base/Math.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "screens/overlay/BodyCues.h"
#include "screens/overlay/KeypadState.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float PadWidth = 430.0f, KeyGap = 10.0f, ActionHeight = 72.0f;
constexpr float DigitWidth = 58.0f, DigitHeight = 56.0f, DigitGap = 12.0f;

constexpr Color Dimming{0.02f, 0.03f, 0.04f, 0.55f};
constexpr Color AlarmDark{0.3f, 0.1f, 0.08f, 1.0f};
constexpr float MessageShrink = 0.7f;  // The smallest share of its font that the line under the name is drawn at.
constexpr Color Coded{1.0f, 0.25f, 0.2f, 1.0f}, Uncoded{0.3f, 1.0f, 0.4f, 1.0f};
constexpr Color ReadyFill{0.32f, 0.2f, 0.08f, 0.95f}, IdleFill{0.2f, 0.22f, 0.24f, 0.45f};

constexpr std::string_view KeyLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Сброс", "0", "Стереть"};

int DigitOfKey(KeyCode key) {
    const int main = static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0);
    if (main >= 0 && main <= 9) return main;
    const int pad = static_cast<int>(key) - static_cast<int>(KeyCode::Keypad0);
    return pad >= 0 && pad <= 9 ? pad : -1;
}

}  // namespace

void KeypadScreen::Send(int door, int code) {
    _root.Client->SendDoorCode(door, code);
    _kp.CloseKeypad();
}

void KeypadScreen::DrawKeypad() {
    const int doorId = _kp.Door();
    const StructurePtr door = _root.Client->Structures ? _root.Client->Structures->Get(doorId) : nullptr;
    if (!door || !StructureDefs::IsDoor(door->Kind)) return _kp.CloseKeypad();
    if (HandleKeys(*door)) return;

    const float now = Time::UnscaledNow();
    if (Gui::IsRepaint()) Paint::Backdrop(Dimming);
    const Layout at = Measure();
    const float u = _ui.U;
    const float height = 4.0f * (at.KeyHeight + KeyGap * u) + 150.0f * u + 100.0f * u;
    _ui.Panel({at.X - 20.0f * u, at.Y - 12.0f * u, at.W + 40.0f * u, height + 12.0f * u});
    DrawHeader(at, *door, now);
    if (_ui.Btn({at.X + at.W - 44.0f * u, at.Y, 44.0f * u, 40.0f * u}, "×")) return _kp.CloseKeypad();
    DrawDigits(at);
    DrawKeys(at);
    DrawActions(at, *door);
}

bool KeypadScreen::HandleKeys(const Structure& door) {
    GuiEvent& event = Gui::Current();
    if (event.Type == GuiEventType::MouseUp) _kp.MouseHeld = false;
    if (event.Type != GuiEventType::KeyDown) return false;
    const KeypadMode mode = _kp.Mode();
    if (const int digit = DigitOfKey(event.Key); digit >= 0) {
        _kp.KeypadDigit(digit);
        event.Use();
    } else if (event.Key == KeyCode::Backspace && !_kp.Digits.empty()) {
        _kp.EraseDigit();
        event.Use();
    } else if ((event.Key == KeyCode::Return || event.Key == KeyCode::KeypadEnter) && mode != KeypadMode::Enter &&
               _kp.KeypadCode() >= 0) {
        event.Use();
        Send(door.Id, _kp.KeypadCode());
        return true;
    } else if (event.Key == KeyCode::E && mode == KeypadMode::Enter && !_root.DoorHolding() && _kp.KeypadCode() >= 0 &&
               !_kp.LockedOut()) {
        _root.DoorHoldStart(door.Id, _kp.KeypadCode(), true);
        event.Use();
    }
    return false;
}

KeypadScreen::Layout KeypadScreen::Measure() const {
    const float u = _ui.U;
    const float w = Min(PadWidth * u, _ui.Width - 40.0f * u);
    const float keyHeight = Min(70.0f * u, (_ui.Height - 380.0f * u) / 4.0f);
    const float content = 4.0f * (keyHeight + KeyGap * u) + 150.0f * u + 100.0f * u;
    const float y = Max(_ui.Top + 10.0f * u, (_ui.Height - content) * 0.5f);
    return {(_ui.Width - w) * 0.5f, y, w, keyHeight, y + 82.0f * u};
}

void KeypadScreen::DrawHeader(const Layout& at, const Structure& door, float now) {
    const float u = _ui.U;
    Color light = (door.Lock & DoorLocks::HasCode) ? Coded : Uncoded;
    if (door.Lock & DoorLocks::Blinking) light = std::fmod(now * 3.0f, 1.0f) < 0.5f ? Palette::BadCol : AlarmDark;
    Paint::Round({at.X, at.Y + 12.0f * u, 18.0f * u, 18.0f * u}, light, 9.0f * u);
    Paint::Shadowed({at.X + 28.0f * u, at.Y, at.W - 78.0f * u, 42.0f * u}, StructureDefs::Name(door.Kind),
                    _ui.Styles.Label);

    if (_kp.LockedOut()) {
        _kp.Message = fmt::format("Замок заблокирован: {} с", CeilToInt(_kp.LockoutUntil - now));
        _kp.MessageBad = true;
    }
    GuiStyle line = _ui.Styles.Small;
    line.TextColor = _kp.LockedOut() || _kp.MessageBad ? Palette::BadCol : Palette::MutedCol;
    TextFit::BoxedLabel({at.X, at.Y + 44.0f * u, at.W, 36.0f * u}, _kp.Message, line, MessageShrink);
}

void KeypadScreen::DrawDigits(const Layout& at) const {
    const float u = _ui.U;
    const float first = at.X + (at.W - 4.0f * DigitWidth * u - 3.0f * DigitGap * u) * 0.5f;
    const bool hidden = _kp.Mode() == KeypadMode::Enter;
    for (int i = 0; i < DoorLocks::Digits; ++i) {
        const Rect box{first + (DigitWidth + DigitGap) * u * static_cast<float>(i), at.DigitsY, DigitWidth * u,
                       DigitHeight * u};
        Paint::Round(box, Color::Black.WithAlpha(0.45f), 8.0f * u);
        const bool next = i == std::ssize(_kp.Digits);
        Paint::Ring(box, next ? Palette::AccentDim : Color::White.WithAlpha(0.1f), Max(1.0f, 1.5f * u), 8.0f * u);
        if (i < std::ssize(_kp.Digits)) {
            const char digit[] = {hidden ? '*' : _kp.Digits[i], '\0'};
            Gui::Label(box, digit, _ui.Styles.Center);
        }
    }
}

void KeypadScreen::DrawKeys(const Layout& at) {
    const float u = _ui.U;
    const float keyWidth = (at.W - 20.0f * u) / 3.0f;
    const bool enabled = !(_kp.Mode() == KeypadMode::Enter && _kp.LockedOut());
    for (int i = 0; i < 12; ++i) {
        const int column = i % 3, row = i / 3;
        const Rect key{at.X + (keyWidth + KeyGap * u) * static_cast<float>(column),
                       at.DigitsY + 68.0f * u + (at.KeyHeight + KeyGap * u) * static_cast<float>(row), keyWidth,
                       at.KeyHeight};
        if (!_ui.Btn(key, KeyLabels[i], {.Enabled = enabled})) continue;
        if (i < 9) {
            _kp.KeypadDigit(i + 1);
        } else if (i == 10) {
            _kp.KeypadDigit(0);
        } else if (i == 9) {
            _kp.ClearDigits();
        } else {
            _kp.EraseDigit();
        }
    }
}

bool KeypadScreen::DrawActions(const Layout& at, const Structure& door) {
    const float u = _ui.U;
    const Rect row{at.X, at.DigitsY + 68.0f * u + 4.0f * (at.KeyHeight + KeyGap * u) + 4.0f * u, at.W,
                   ActionHeight * u};
    const bool full = _kp.KeypadCode() >= 0;
    switch (_kp.Mode()) {
        case KeypadMode::Manage:
            if (_ui.Btn(ColumnOf(row, 0, 2, 10.0f * u), "Убрать код",
                        {.Enabled = (door.Lock & DoorLocks::HasCode) != 0})) {
                Send(door.Id, -1);
                return true;
            }
            if (_ui.Btn(ColumnOf(row, 1, 2, 10.0f * u), "Сменить код", {.Enabled = full, .Picked = true})) {
                Send(door.Id, _kp.KeypadCode());
                return true;
            }
            return false;
        case KeypadMode::Set:
            if (_ui.Btn(ColumnOf(row, 0, 2, 10.0f * u), "Без кода")) {
                _kp.CloseKeypad();
                return true;
            }
            if (_ui.Btn(ColumnOf(row, 1, 2, 10.0f * u), "Сохранить код", {.Enabled = full, .Picked = true})) {
                Send(door.Id, _kp.KeypadCode());
                return true;
            }
            return false;
        default: DrawUnlockBar(row, door); return false;
    }
}

void KeypadScreen::DrawUnlockBar(const Rect& bar, const Structure& door) {
    const float u = _ui.U;
    const bool ready = _kp.KeypadCode() >= 0 && !_kp.LockedOut();
    const float progress = _root.DoorHolding() ? _root.DoorHoldProgress() : 0.0f;
    Paint::Round(bar, ready ? ReadyFill : IdleFill, 10.0f * u);
    if (progress > 0.0f)
        Paint::Round(bar.WithWidth(Max(20.0f * u, bar.Width * progress)), Palette::Accent.WithAlpha(0.5f), 10.0f * u);
    Paint::Ring(bar, ready ? Palette::Accent : Color::White.WithAlpha(0.08f), Max(1.5f, 2.0f * u), 10.0f * u);
    const float ring = 0.7f * ActionHeight * u;
    HoldRing({bar.X + 14.0f * u, bar.Y + 36.0f * u - 0.35f * ActionHeight * u, ring, ring}, progress, ready);
    const std::string_view text =
        Settings::TouchMode() ? "Удерживайте: Разблокировать" : "Удерживайте (E): Разблокировать";
    Gui::Label({bar.X + ring + 20.0f * u, bar.Y, bar.Width - ring - 30.0f * u, bar.Height}, text, _ui.Styles.BtnText);

    GuiEvent& event = Gui::Current();
    if (event.Type == GuiEventType::MouseDown && bar.Contains(event.MousePosition) && ready && !_root.DoorHolding()) {
        _kp.MouseHeld = true;
        _root.DoorHoldStart(door.Id, _kp.KeypadCode(), true);
        event.Use();
    }
}

}  // namespace OstrelKethra::Client
