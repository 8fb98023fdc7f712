#include "screens/vehicle/VehicleStatus.h"

#include <fmt/format.h>

#include <limits>
#include <string_view>
#include <utility>

#include "net/client/GameClient.h"
#include "screens/overlay/BodyCues.h"
#include "screens/widgets/TextFit.h"
#include "settings/KeyBinds.h"
#include "settings/Settings.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/TruckSim.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/vehicles/VehicleSim.h"

namespace OstrelKethra::Client {
namespace {

constexpr float KmhPerMetreASecond = 3.6f;
constexpr Color Wrecked{0.85f, 0.2f, 0.15f}, Sound{0.35f, 0.8f, 0.3f};
// In units.
constexpr float StatusWidth = 560.0f, StatusHeight = 54.0f, StatusLift = 110.0f;
constexpr float SeatViewDrop = 12.0f;  // From the top of the safe area, where the seat view shows the sky.
constexpr float KeyHelpWidth = 1000.0f, KeyHelpHeight = 30.0f, KeyHelpLift = 36.0f;
constexpr float TwoLinesLift = 56.0f;  // Up to the status box's lower edge.
constexpr float TwoLinesHeight = 48.0f;
constexpr float Clearance = 12.0f;     // Kept free between these lines and the vitals panel or the clock.
constexpr float KeyHelpShrink = 0.6f;  // The smallest share of its font that the key help is drawn at.
constexpr float StatusShrink = 0.6f;   // The same for a status line too long for its box.
constexpr float StatusTextHeight = 33.0f, StatusInset = 10.0f;  // Units: the text stands above the bar, as wide.
constexpr float LegibleShare = 0.85f;  // Of the key help's font, below which it takes two lines.
constexpr std::string_view KeyGap = "   ";

// The vitals panel stands in the bottom right corner beside the status unless the screen is a touch screen.
bool VitalsBeside(const Ui& ui, const Rect& vitals) {
    return vitals.YMax() >= ui.Height - StatusLift * ui.U && vitals.X > 0.5f * ui.Width;
}

// The middle of the screen, or further left where the vitals panel would cover the status box's right end, but never
// so far that a box of the status's width leaves the safe area.
float ColumnCentre(const Ui& ui, const Rect& vitals) {
    const float centre = 0.5f * ui.Width;
    if (!VitalsBeside(ui, vitals)) return centre;
    const float halfWidth = 0.5f * StatusWidth * ui.U;
    return Min(centre, Max(ui.Left + halfWidth, vitals.X - Clearance * ui.U - halfWidth));
}

// Text that is put together every frame, on the stack.
class Sentence {
public:
    template <typename... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(_text), format, std::forward<Args>(args)...);
    }
    operator std::string_view() const { return {_text.data(), _text.size()}; }

private:
    fmt::memory_buffer _text;
};

Sentence StatusLine(const GameClient& client, const ClientVehicle& vehicle) {
    const VehicleState& state = vehicle.State;
    Sentence line;
    line.Add("<b>{}</b>   {:.0f} км/ч", vehicle.Def().Name,
             std::abs(Vec3::Dot(state.Vel, state.Rot.Forward())) * KmhPerMetreASecond);
    if (vehicle.Kind == VehicleKind::Minicopter) {
        const float height = Max(CopterSim::HeightAboveGround(state, *client.World), 0.0f);
        line.Add("   высота {:.0f} м   ротор {:.0f}%", height, state.Rotor * 100.0f);
    } else if (vehicle.Kind == VehicleKind::Truck && (vehicle.Status & TruckSim::StatusNoFuel) != 0) {
        line.Add("   <color=#ff8a6a>бак пуст: залейте горючее (окно кузова, ячейка «Бак»)</color>");
    } else if (vehicle.Kind == VehicleKind::Truck) {
        line.Add("   бак: {} горючего + {}%", vehicle.FuelItems, vehicle.Tank);
    }
    if (!client.Driving()) line.Add("   (пассажир)");
    return line;
}

std::string_view SeatKeys(VehicleKind kind, bool driving) {
    if (!driving) return "Мышь — обзор   ";
    if (!VehicleDefs::IsCar(kind))
        return "W/S — наклон вперёд/назад   A/D — поворот   ←/→ — крен   Shift/Ctrl — вверх/вниз   ";
    return "W/S — газ/тормоз   W+S + руль — дрифт   A/D — руль   Пробел — ручник   R — перевернуть   ";
}

// At the gap between two keys that lies nearest the middle of the text.
std::pair<std::string_view, std::string_view> SplitBetweenKeys(std::string_view text) {
    const size_t middle = text.size() / 2;
    const auto offMiddle = [middle](size_t at) { return at > middle ? at - middle : middle - at; };
    size_t split = std::string_view::npos;
    for (size_t at = text.find(KeyGap); at != std::string_view::npos; at = text.find(KeyGap, at + KeyGap.size())) {
        if (split == std::string_view::npos || offMiddle(at) < offMiddle(split)) split = at;
    }
    if (split == std::string_view::npos) return {text, {}};
    return {text.substr(0, split), text.substr(split + KeyGap.size())};
}

void DrawKeyHelp(const Ui& ui, const ClientVehicle& vehicle, bool driving, const Rect& vitals) {
    using KeyBinds::Act;
    Sentence help;
    help.Add("{}{} — вид   {} — выйти", SeatKeys(vehicle.Kind, driving), KeyBinds::Name(Act::View),
             KeyBinds::Name(Act::Use));
    const KeyHelpLines lines = FitKeyHelp(ui, vitals, help);
    GuiStyle style = KeyHelpStyle(ui);
    style.FontSize = lines.FontSize;
    if (lines.Second.empty()) {
        TextFit::FitLabel(lines.Box, lines.First, style, false, KeyHelpShrink);
    } else {
        const Rect first = lines.Box.WithHeight(0.5f * lines.Box.Height);
        TextFit::FitLabel(first, lines.First, style, false, KeyHelpShrink);
        TextFit::FitLabel(first.Moved(0.0f, first.Height), lines.Second, style, false, KeyHelpShrink);
    }
    if (driving && VehicleSim::Capsized(vehicle.State)) {
        DrawVehicleLine(ui, "Перевернулись: R — поставить на колёса", 0.3f * ui.Height, {600.0f, 34.0f},
                        ui.Styles.Center);
    }
}

// The text keeps its lower edge above the bar. The empty pickup's warning is too long for one line at the full size:
// it shrinks, and takes a second line once that is the larger, so that it stays on the box's backing.
void DrawStatusText(const Ui& ui, const Rect& box, std::string_view line) {
    const float u = ui.U;
    GuiStyle style = ui.Styles.Center;
    style.Alignment = GuiAlign::LowerCenter;
    const Rect text{box.X + StatusInset * u, box.Y, box.Width - 2.0f * StatusInset * u, StatusTextHeight * u};
    if (TextFit::LineW(style, line, style.FontSize) <= text.Width) return Gui::Label(text, line, style);
    const TextFit::Fitted& fitted = TextFit::WrapInBox(style, line, text.Width, text.Height, StatusShrink);
    style.FontSize = fitted.Size;
    style.WordWrap = false;
    Gui::Label(text, fitted.Text, style);
}

}  // namespace

Rect StatusBox(const Ui& ui, const Rect& vitals) {
    const float u = ui.U, width = StatusWidth * u, height = StatusHeight * u;
    const float top = ui.Height - StatusLift * u;
    // Where the box has no room beside the vitals panel, it stands centred above it.
    if (VitalsBeside(ui, vitals) && vitals.X - Clearance * u - ui.Left < width)
        return {0.5f * (ui.Width - width), Min(top, vitals.Y - Clearance * u - height), width, height};
    return {ColumnCentre(ui, vitals) - 0.5f * width, top, width, height};
}

// Centred, or further left where the clock in the corner would stand under its right end. A touch screen keeps its
// vitals panel in the top left corner, level with the box: there the box stays right of it too, and narrows where the
// two corners leave less than its width between them, as they do on a screen about as square as a tablet.
Rect SeatViewStatusBox(const Ui& ui, const Rect& vitals) {
    const float u = ui.U, top = ui.Top + SeatViewDrop * u, height = StatusHeight * u;
    const float right = BodyCues::ClockBox(ui).X - Clearance * u;
    const bool vitalsLevel = vitals.Y < top + height && vitals.YMax() > top && vitals.CenterX() < 0.5f * ui.Width;
    const float left = vitalsLevel ? vitals.XMax() + Clearance * u : std::numeric_limits<float>::lowest();
    const float width = Min(StatusWidth * u, right - left);
    const float x = Max(left, Min(0.5f * (ui.Width - width), right - width));
    return {x, top, width, height};
}

Rect KeyHelpBox(const Ui& ui, const Rect& vitals) {
    const float u = ui.U;
    const float centre = ColumnCentre(ui, vitals);
    float width = KeyHelpWidth * u;
    if (VitalsBeside(ui, vitals)) width = Clamp(2.0f * (vitals.X - Clearance * u - centre), 0.0f, width);
    return {centre - 0.5f * width, ui.Height - KeyHelpLift * u, width, KeyHelpHeight * u};
}

KeyHelpLines FitKeyHelp(const Ui& ui, const Rect& vitals, std::string_view help) {
    const GuiStyle style = KeyHelpStyle(ui);
    const Rect box = KeyHelpBox(ui, vitals);
    const int oneLine = TextFit::FitOneLine(style, help, box.Width, KeyHelpShrink).Size;
    if (static_cast<float>(oneLine) >= LegibleShare * static_cast<float>(style.FontSize))
        return {help, {}, oneLine, box};
    const auto [first, second] = SplitBetweenKeys(help);
    const int size = Min(TextFit::FitOneLine(style, first, box.Width, KeyHelpShrink).Size,
                         TextFit::FitOneLine(style, second, box.Width, KeyHelpShrink).Size);
    const float u = ui.U;
    return {first, second, size, {box.X, ui.Height - TwoLinesLift * u, box.Width, TwoLinesHeight * u}};
}

GuiStyle KeyHelpStyle(const Ui& ui) {
    return HudStyles::Make(16.0f * ui.U, GuiAlign::MiddleCenter);
}

void DrawVehicleLine(const Ui& ui, std::string_view text, float top, Vector2 size, const GuiStyle& style) {
    Gui::Label({{(ui.Width - size.X * ui.U) * 0.5f, top}, size * ui.U}, text, style);
}

void DrawVehicleStatus(const Ui& ui, const GameClient& client, const ClientVehicle& vehicle, const Rect& vitals,
                       bool seatView) {
    const float u = ui.U;
    const Rect box = seatView ? SeatViewStatusBox(ui, vitals) : StatusBox(ui, vitals);
    Paint::Fill(box, Color::Black.WithAlpha(0.42f));
    DrawStatusText(ui, box, StatusLine(client, vehicle));

    const float health = Clamp01(vehicle.Hp / vehicle.Def().MaxHp);
    const Rect bar{box.X + StatusInset * u, box.Y + 42.0f * u, box.Width - 2.0f * StatusInset * u, 8.0f * u};
    Paint::Fill(bar, Color::Black.WithAlpha(0.5f));
    Paint::Fill(bar.WithWidth(bar.Width * health), Color::Lerp(Wrecked, Sound, health));
    if (!Settings::TouchMode()) DrawKeyHelp(ui, vehicle, client.Driving(), vitals);
}

}  // namespace OstrelKethra::Client
