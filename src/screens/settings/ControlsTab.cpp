/*
 * Draws the four sub-tabs of the controls settings, whose rows edit the settings in place. Draw
 * lays out the page buttons, gives a pending key capture the current event, then draws the picked
 * page between _scroll.Begin and _scroll.End. The first three pages are built by free functions
 * that fill copies of a SettingsColumn and return the lowest top they reached, which the scroll
 * gets as the page's foot; the key bindings are left to KeysTab. _page changes through ShowPage
 * alone, which also ends a capture.
 */
#include "screens/settings/ControlsTab.h"

#include <fmt/format.h>

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "screens/settings/SettingsColumn.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

using namespace SettingsRows;
using KeyBinds::Act;

// In the order of Page, since a button's index is cast to it.
constexpr std::string_view CtlTabs[] = {"Движение", "Стрельба", "Обзор", "Клавиши ПК"};
// Choice stores the picked index cast to the setting's type, so in these lists a name's place is
// the value that it sets.
constexpr std::string_view SchemeNames[] = {"Стик под пальцем", "Стик на месте", "Кнопки"};
constexpr std::string_view GyroNames[] = {"Выключен", "Всегда", "Только в прицеле"};
constexpr std::string_view SprintNames[] = {"Удерживать", "Переключать"};

constexpr SettingsColumn::Range AdsRange{HudPrefs::MinAds, HudPrefs::MaxAds};
constexpr SettingsColumn::Range GyroRange{HudPrefs::MinGyro, HudPrefs::MaxGyro};

void DrawSchemes(SettingsColumn& column) {
    column.Choice("Пешком", SchemeNames, Settings::Hud.Foot);
    column.Choice("Багги и пикап", SchemeNames, Settings::Hud.Car);
    column.Choice("Вертолёт", SchemeNames, Settings::Hud.Copter);
    column.Note(
        "«Стик под пальцем» появляется там, где вы коснулись левой половины экрана. «Стик на месте» стоит в углу. "
        "«Кнопки» — стрелки: пешком крестовина (палец можно вести), в машине ◀ ▶ для руля, в вертолёте две крестовины: "
        "слева подъём и поворот, справа наклон.",
        70.0f);
    column.Skip(6.0f);
}

void DrawTouchSprint(SettingsColumn& column) {
    column.Toggle("Бег на замке", Settings::Hud.StickSprintLock, "стик вверх за кольцо и держать");
    column.Note(
        "На крестовине — дважды вверх. Персонаж бежит сам, палец можно убрать; отмена — коснуться стика, присесть или "
        "прицелиться.",
        50.0f);
}

void DrawKeySprint(SettingsColumn& column) {
    // Looked up at each draw, so that the texts follow a key that was rebound.
    const std::string sprint = KeyBinds::Name(Act::Sprint), forward = KeyBinds::Name(Act::Forward);
    column.Choice(fmt::format("Спринт ({})", sprint), SprintNames, Settings::Hud.SprintToggle, 170.0f);
    column.Toggle(fmt::format("Двойное {} — бег", forward), Settings::Hud.DoubleTapForward,
                  fmt::format("без {}, пока {} зажата", sprint, forward));
    column.Note(
        fmt::format("«Переключать»: {} включает бег, остановка или присед выключает. Автобег (клавиша {}) бежит "
                    "вперёд, пока не нажмёте {} или {}; клавиши — в «Клавиши ПК».",
                    sprint, KeyBinds::Name(Act::AutoRun), forward, KeyBinds::Name(Act::Back)),
        50.0f);
}

// `page` is a copy, and so are its halves: rows drawn in a half leave the top of `page` under the
// schemes until it is set again.
float DrawMovement(SettingsColumn page, Controls& controls) {
    DrawSchemes(page);
    SettingsColumn left = page.FirstHalf();
    DrawTouchSprint(left);
    // A phone gets no keyboard rows, so the left half's top is already the foot.
    if (Settings::IsMobile()) return left.Y;
    SettingsColumn right = page.SecondHalf(left);
    DrawKeySprint(right);

    // Goes on below the longer half. Where the halves stack, the right one began under the left,
    // so its top is the larger.
    page.Y = Max(left.Y, right.Y);
    page.Skip(8.0f);
    if (page.Toggle("Экранные кнопки на ПК", Settings::ShowTouchButtons,
                    "мышь работает как палец — так можно проверить телефонное управление")) {
        // Runs only in the pass that flips the toggle, so that nothing pressed under the old input
        // mode stays held in the new one.
        controls.ReleaseAll();
    }
    return page.Y;
}

float DrawShooting(const SettingsColumn& page) {
    HudPrefs& prefs = Settings::Hud;
    SettingsColumn left = page.FirstHalf();
    left.Toggle("Кнопка огня — джойстик", prefs.FireStick,
                "держите огонь и ведите палец, чтобы поворачиваться (и прицел тоже)");
    left.Toggle("Доп. кнопка огня слева вверху", prefs.FireTopLeft, "для игры тремя пальцами");
    left.Toggle("Прицел при стрельбе", prefs.AutoAds, "огонь сам поднимает прицел, пока кнопка нажата");
    SettingsColumn right = page.SecondHalf(left);
    right.Toggle("Помощь в прицеливании", prefs.AimAssist, "только сенсор: замедление и лёгкое притяжение у цели");
    // {} is the default range, 0 to 1. AimAssist is read after the toggle above may have flipped
    // it, so the slider dims or wakes in the same pass.
    right.SliderRow("Сила помощи", Pct(prefs.AssistStrength), prefs.AssistStrength, {}, prefs.AimAssist);
    return Max(left.Y, right.Y);
}

void DrawLookSpeeds(SettingsColumn& column) {
    using namespace Settings;
    // Each value text is made before its slider can move the value, so a drag shows the new number
    // at the next draw.
    column.SliderRow("Обзор пальцем", FormatLocal(TouchSensitivity, "0.00"), TouchSensitivity, {MinTouch, MaxTouch});
    column.SliderRow("Пальцем в прицеле", Times(Hud.AdsTouch), Hud.AdsTouch, AdsRange);
    column.SliderRow("Мышь", FormatLocal(MouseSensitivity, "0.0"), MouseSensitivity, {MinMouse, MaxMouse});
    column.SliderRow("Мышь в прицеле", Times(Hud.AdsMouse), Hud.AdsMouse, AdsRange);
    column.Toggle("Инверсия по вертикали", Hud.InvertY);
}

float DrawGyroscope(SettingsColumn column, bool available) {
    if (!available) {
        column.Note("Гироскоп: на этом устройстве его нет.", 60.0f);
        return column.Y;
    }
    HudPrefs& prefs = Settings::Hud;
    column.Choice("Гироскоп", GyroNames, prefs.Gyro, 130.0f);
    // Read after the choice has written the mode, so both sliders follow a new pick at once.
    const bool on = prefs.Gyro != GyroMode::Off;
    column.SliderRow("Гироскоп: поворот", Times(prefs.GyroYaw), prefs.GyroYaw, GyroRange, on);
    column.SliderRow("Гироскоп: вверх-вниз", Times(prefs.GyroPitch), prefs.GyroPitch, GyroRange, on);
    column.Toggle("Инверсия гироскопа", prefs.GyroInvert);
    column.Note("Наклоняйте телефон, чтобы доводить прицел; палец и огонь-джойстик работают вместе с ним.", 50.0f);
    return column.Y;
}

}  // namespace

// Draw reads a pending capture whatever the page, so one left running here would take the next key
// press on a page that shows no bindings.
void ControlsTab::ShowPage(int index) {
    // An index of -1 gives Movement and 9 gives Keys.
    _page = static_cast<Page>(Clamp(index, 0, static_cast<int>(Page::Keys)));
    Keys.CancelCapture();
}

// The page buttons stay where they are, and the page under them scrolls where it is taller than its room. A key
// capture is read outside the page's clip, which hides a press beside it from what the page holds.
void ControlsTab::Draw(const Rect& body) {
    const float u = _ui.U;
    DrawPageButtons(body);
    if (Keys.Capturing()) Keys.Capture();
    // The 52 units are the page buttons' 40 and a gap of 12. A button clicked above has already
    // changed _page, so the new page is drawn in this same pass.
    const Rect room = _scroll.Begin(body.BottomStrip(body.Height - 52.0f * u), static_cast<int>(_page), u);
    _scroll.End(DrawPage(room), u);
}

float ControlsTab::DrawPage(const Rect& room) {
    const SettingsColumn page(_ui, room);
    switch (_page) {
        case Page::Movement: return DrawMovement(page, _root.Controls);
        case Page::Shooting: return DrawShooting(page);
        case Page::Looking: {
            // The left rows come before the call of SecondHalf, which in a stacked layout starts
            // from where `left` ended.
            SettingsColumn left = page.FirstHalf();
            DrawLookSpeeds(left);
            return Max(left.Y, DrawGyroscope(page.SecondHalf(left), _root.Controls.GyroAvailable()));
        }
        case Page::Keys: return Keys.Draw(_ui, room);
    }
    return room.Y;
}

void ControlsTab::DrawPageButtons(const Rect& body) {
    const float u = _ui.U;
    // Four buttons and three gaps of 6 units fill the width, up to 170 units a button: a body 600
    // units wide gives (600 - 18) / 4 = 145.5, and from 698 on they stay at 170.
    Rect button{body.X, body.Y, Min(170.0f * u, 0.25f * (body.Width - 18.0f * u)), 40.0f * u};
    for (int index = 0; index < std::ssize(CtlTabs); ++index) {
        const Page page = static_cast<Page>(index);
        const bool enabled = page != Page::Keys || !Settings::IsMobile();
        if (_ui.Btn(button, CtlTabs[index], {enabled, page == _page, &_ui.Styles.BtnSmall})) ShowPage(index);
        button.X += button.Width + 6.0f * u;
    }
}

}  // namespace OstrelKethra::Client
