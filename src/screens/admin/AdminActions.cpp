/*
 * Lays out a table of admin buttons and turns presses into commands to the game client or into
 * changes of local view settings. Draw opens the scrolling page and fills in one Row, which passes
 * by reference through the row methods; Buttons draws each line, moves Row.Y down and returns the
 * index pressed. Each caller maps that index to a command, so the order of its names is part of
 * the logic. The time row comes last and keeps its own state between passes, to throttle what it
 * sends.
 */
#include "screens/admin/AdminActions.h"

#include <array>
#include <cmath>

#include "app/GameRoot.h"
#include "avatar/driver/CharacterLibrary.h"
#include "avatar/views/ThirdPersonView.h"
#include "base/Math.h"
#include "creatures/animals/AnimalHitDebug.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "screens/overlay/BodyCues.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AirdropAhead = 15.0f;     // Metres east of the player for "Груз сюда".
constexpr float TimeShownSeconds = 1.5f;  // The slider shows its own value this long after a send.
constexpr float TimeSendSeconds = 0.15f;  // At most one time command this often while dragging.
constexpr float TimeStep = 0.0005f;
constexpr float PresetTolerance = 1.0f;  // Degrees of orbit yaw.
constexpr float HelpHeight = 60.0f;      // Units.

constexpr Color LabelCol{0.659f, 0.675f, 0.69f};  // #a8acb0

// Whether the orbit camera stands at this preset's yaw.
bool OrbitNear(float yaw) {
    return std::abs(DeltaAngle(yaw, ThirdPersonView::OrbitYaw)) <= PresetTolerance;
}

}  // namespace

// The label column starts at the area's left edge and stops 8 units short of the buttons, which
// begin at Row.X.
void AdminActions::Label(const Row& row, std::string_view label) const {
    GuiStyle style = _ui.Styles.Rich;
    style.TextColor = LabelCol;
    Gui::Label({row.Area.X, row.Y, row.LabelW - 8.0f * _ui.U, row.RowH}, label, style);
}

int AdminActions::Buttons(Row& row, std::string_view label, std::span<const std::string_view> names,
                          std::span<const bool> picked) {
    Label(row, label);
    const float count = static_cast<float>(names.size());
    // The buttons share what the gaps leave: five names in a width of 1000 with gaps of 8 get
    // (1000 - 32) / 5 = 193.6 each.
    const float width = (row.W - row.Gap * (count - 1.0f)) / count;
    int pressed = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Rect button{row.X + (width + row.Gap) * static_cast<float>(i), row.Y, width, row.RowH};
        // The lit flags may be fewer than the names, and buttons past their end stay unlit; rows
        // without a state pass an empty list.
        const bool lit = i < picked.size() && picked[i];
        // The loop goes on after a press, so that the rest of the row is still drawn in that pass.
        if (_ui.Btn(button, names[i], {.Picked = lit, .Style = &_ui.Styles.BtnSmall})) pressed = static_cast<int>(i);
    }
    row.Y += row.RowH + row.Gap;
    return pressed;
}

// Nine rows of at least 44 px do not fit a short window: the tab scrolls where they are taller than its area.
void AdminActions::Draw(GameClient& client, const Rect& area, const std::function<void()>& showMap) {
    const float u = _ui.U;
    const Rect room = _scroll.Begin(area, 0, u);
    // Labels take 28% of the width up to 220 units: with a unit of one pixel, a room 600 wide
    // gives them 168, and one 1000 wide gives 220 rather than 280.
    Row row{.Area = room, .Y = room.Y, .LabelW = Min(220.0f * u, 0.28f * room.Width), .Gap = 8.0f * u};
    row.RowH = Max(52.0f * u, 44.0f);
    row.X = room.X + row.LabelW;
    row.W = room.Width - row.LabelW;
    DrawRows(client, row, showMap);
    // The content's height is known only once everything is laid out. DrawHelp runs as the
    // argument, before End, so the help still lies inside the scrolling page.
    _scroll.End(DrawHelp(row), u);
}

// The order of the calls is the order on screen, as each row starts where the one before left
// Row.Y. The time row does not move it on and must stay last; DrawHelp adds that row's height
// itself.
void AdminActions::DrawRows(GameClient& client, Row& row, const std::function<void()>& showMap) {
    VehicleRow(client, row);
    PlayerRow(client, row);
    ViewRow(row);
    LookRow(row);
    constexpr std::array<std::string_view, 2> drops{"Груз сюда", "Груз куда-нибудь"};
    const int drop = Buttons(row, "Авиасброс", drops, {});
    // Only X is shifted; the drop keeps the player's Z.
    if (drop == 0) client.SendAdminAirdrop(client.RenderX + AirdropAhead, client.RenderZ);
    // The drop anywhere names no place: NaN goes in both coordinates, where a finite pair would
    // read as a point.
    if (drop == 1) client.SendAdminAirdrop(NaN, NaN);
    constexpr std::array<std::string_view, 3> things{"Тестовый набор", "Очистить инвентарь", "Все рецепты"};
    const std::array<AdminOp, 3> thingOps{AdminOp::TestKit, AdminOp::ClearInventory, AdminOp::LearnAll};
    // The pressed index picks the operation directly, so both arrays must keep the same order and
    // length.
    if (const int pressed = Buttons(row, "Вещи", things, {}); pressed >= 0) client.SendAdmin(thingOps[pressed]);
    TeleportRow(client, row, showMap);
    AnimalRow(client, row);
    TimeRow(client, row);
}

// Under the time row; returns the tab's foot, which is the foot of the help's last line. Its box grows to hold every
// line, for the tab scrolls where they do not fit. The keys of the help line are not there on a touch screen.
float AdminActions::DrawHelp(const Row& row) const {
    // Row.Y is still the top of the time row, so without the help the tab ends one row height
    // below it.
    if (Settings::TouchMode()) return row.Y + row.RowH;
    const GuiStyle& style = _ui.Styles.RichSmall;
    const Rect help{row.Area.X, row.Y + row.RowH + row.Gap, row.Area.Width, 0.0f};
    const float lines = Gui::TextHeight(KeysHelp, style, help.Width);
    Gui::Label(help.WithHeight(Max(HelpHeight * _ui.U, lines)), KeysHelp, style);
    return help.Y + lines;
}

void AdminActions::VehicleRow(GameClient& client, Row& row) {
    constexpr std::array<std::string_view, 5> names{"+1 Багги", "+1 Стрекоза", "+1 Ржавый пикап (сломан)",
                                                    "Донат: багги", "Донат: Стрекоза"};
    switch (Buttons(row, "Транспорт", names, {})) {
        case 0: return client.SendAdminVehicle(VehicleKind::Buggy);
        case 1: return client.SendAdminVehicle(VehicleKind::Minicopter);
        case 2: return client.SendAdminVehicle(VehicleKind::Truck);
        case 3: return client.SendAdminDonation(VehicleKind::Buggy);
        case 4: return client.SendAdminDonation(VehicleKind::Minicopter);
        default: return;
    }
}

// The captions and lights of the two switches follow the client's flags. A press only sends the
// toggle; this row does not set the flags itself.
void AdminActions::PlayerRow(GameClient& client, Row& row) {
    const std::array<std::string_view, 3> names{"Вылечить всё",
                                                client.AdminGod ? "Бессмертие: вкл" : "Бессмертие: выкл",
                                                client.AdminFly ? "Полёт: вкл" : "Полёт: выкл"};
    const std::array<bool, 3> picked{false, client.AdminGod, client.AdminFly};
    const std::array<AdminOp, 3> ops{AdminOp::Heal, AdminOp::ToggleGod, AdminOp::ToggleFly};
    if (const int pressed = Buttons(row, "Игрок", names, picked); pressed >= 0) client.SendAdmin(ops[pressed]);
}

void AdminActions::ViewRow(Row& row) {
    const bool on = ThirdPersonView::On;
    const std::array<std::string_view, 6> names{on ? "Вкл" : "Выкл", "Сзади", "Сбоку", "Спереди", "Ближе", "Дальше"};
    // Four values are given for six buttons; the last two are false by initialization, so the zoom
    // buttons never light up. The presets light only while the view is on.
    const std::array<bool, 6> picked{on, on && OrbitNear(0.0f), on && OrbitNear(90.0f), on && OrbitNear(180.0f)};
    const int pressed = Buttons(row, "Вид от 3-го лица", names, picked);
    if (pressed < 0) return;
    if (pressed == 0) return ThirdPersonView::Toggle();
    // Every button past the first turns the view on, so that a preset or a zoom step can be seen
    // at once.
    ThirdPersonView::On = true;
    // Buttons 1 to 3 are presets 0 to 2, as the on/off button takes index 0.
    if (pressed <= 3) ThirdPersonView::Preset(pressed - 1);
    if (pressed == 4) ThirdPersonView::Zoom(-1.0f);
    if (pressed == 5) ThirdPersonView::Zoom(1.0f);
}

void AdminActions::LookRow(Row& row) {
    std::array<bool, CharacterLibrary::LookChoices.size()> picked{};
    for (std::size_t i = 0; i < picked.size(); ++i)
        picked[i] = CharacterLibrary::PlayerLook() == CharacterLibrary::LookChoices[i];
    // Labels and choices are parallel lists: the index of the pressed label is used to look up the
    // choice.
    const int pressed = Buttons(row, "Персонаж", CharacterLibrary::LookLabels, picked);
    if (pressed >= 0) CharacterLibrary::SetPlayerLook(CharacterLibrary::LookChoices[pressed]);
}

void AdminActions::TeleportRow(GameClient& client, Row& row, const std::function<void()>& showMap) {
    constexpr std::array<std::string_view, 5> names{"Склад", "Ближайшее место", "Спавн", "Музей", "Карта…"};
    const std::array<AdminPlace, 4> places{AdminPlace::Warehouse, AdminPlace::NearestSite, AdminPlace::Spawn,
                                           AdminPlace::Showcase};
    const int pressed = Buttons(row, "Телепорт", names, {});
    // The map button sends nothing and must be handled first, for index 4 lies past the end of the
    // four places.
    if (pressed == 4) return showMap();
    if (pressed >= 0) client.SendAdminTeleport(places[pressed]);
}

void AdminActions::AnimalRow(GameClient& client, Row& row) {
    const std::array<std::string_view, 6> names{"Олень",
                                                "Кабан",
                                                "Волк",
                                                "Медведь",
                                                "Убить всех рядом",
                                                AnimalHitDebug::On ? "Хитбоксы: вкл" : "Хитбоксы: выкл"};
    const std::array<bool, 6> picked{false, false, false, false, false, AnimalHitDebug::On};
    const std::array<AnimalKind, 4> kinds{AnimalKind::Deer, AnimalKind::Boar, AnimalKind::Wolf, AnimalKind::Bear};
    const int pressed = Buttons(row, "Животные", names, picked);
    if (pressed >= 0 && pressed < 4) client.SendAdminAnimal(kinds[pressed]);
    if (pressed == 4) client.SendAdmin(AdminOp::KillAnimals);
    // The hit box switch is a local flag, and no command goes out for it.
    if (pressed == 5) AnimalHitDebug::On = !AnimalHitDebug::On;
}

void AdminActions::TimeRow(GameClient& client, Row& row) {
    const float now = Time::UnscaledNow();
    // For a while after a send the slider trusts its own value, as the client's day time may still
    // be the old one and would pull the knob back. After a send at second 10 this holds until
    // 11.5, then the client's time shows again.
    const bool ownValue = _adminTime >= 0.0f && now - _adminTimeSent < TimeShownSeconds;
    const float shown = ownValue ? _adminTime : client.DayTime;
    _adminTime = shown;
    if (std::string clock = BodyCues::TimeOfDay(shown); clock != _timeClock) {
        // The label must be built before the next line moves the clock text away.
        _timeLabel = "Время  <color=#ffc060>" + clock + "</color>";
        _timeClock = std::move(clock);
    }
    Label(row, _timeLabel);
    const float value = _ui.Slider({row.X, row.Y + 0.2f * row.RowH, row.W, 0.6f * row.RowH}, shown, 0.0f, 1.0f);
    // Smaller differences count as no move; 0.0005 of a day is about 43 seconds on a 24-hour
    // clock.
    if (std::abs(value - shown) > TimeStep) {
        _adminTime = value;
        // In between sends only the stored value changes: after a send at 2.00, moves up to 2.15
        // wait. The send time starts at -10, so the first move is never held back.
        if (now - _adminTimeSent > TimeSendSeconds) {
            client.SendAdminTime(value);
            _adminTimeSent = now;
        }
    }
    // The release always sends the value under the finger, which the last throttled send may have missed.
    if (Gui::Current().RawType == GuiEventType::MouseUp && now - _adminTimeSent < TimeShownSeconds) {
        // The release is seen anywhere on the screen, so the time limit keeps clicks made long
        // after the last send from sending the time again.
        client.SendAdminTime(_adminTime);
    }
}

}  // namespace OstrelKethra::Client
