/*
 * Draws an auto-turret's container and turns presses on its three switches into requests sent
 * through the client. Draw first works out how tall everything would be when stacked, and
 * PlaceControls decides from that whether the controls go under the slots or beside them. The
 * stock and the controls are then drawn from a given y, and each returns where it ends. The height
 * functions repeat the sums of the drawing functions, so a step changed in one has to be changed
 * in the other.
 */
#include "screens/items/TurretWindow.h"

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "net/client/GameClient.h"
#include "screens/items/BesideSlots.h"
#include "screens/widgets/TextFit.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Client {
namespace {

using namespace Palette;

// In units.
constexpr float SwitchHeight = 54.0f, MaxSwitch = 420.0f, SwitchGap = 8.0f;
constexpr float StateHeight = 40.0f;  // The state line and the gap under it.
constexpr float AmmoHeight = 36.0f;   // The line of rounds under the slots, to the first switch.
constexpr float RulesGap = 10.0f, RulesHeight = 90.0f;
constexpr float BesideWidth = 360.0f;
constexpr float RulesShrink = 0.7f;  // The smallest share of its font that the rules are drawn at.

}  // namespace

// The gap is added to w because the last column has none after it. With side 64 and gap 6, w 350
// gives 356 / 70 = 5 columns, w 270 gives 3 and w 600 is held at 6. Three is also the answer when
// fewer fit, and the grid is then wider than w.
int WindowColumns(float w, float side, float gap) {
    const int fit = FloorToInt((w + gap) / (side + gap));
    return fit < 4 ? 3 : Min(fit, 6);
}

bool TurretWindow::IsTurretWindow(const Structure* structure) {
    return structure && structure->Kind == StructureKind::Turret;
}

float TurretWindow::Draw(const Structure& turret, const Inventory& inventory, int container, float x, float y, float w,
                         float bottom, float side, float gap) {
    // The foot of the stacked layout at full width, worked out before anything is drawn, because
    // the placement has to be known first.
    const float under = y + StockHeight(inventory, w, side, gap) + ControlsHeight();
    const ControlsPlace place = PlaceControls(
        {.Width = w, .Under = under, .Foot = bottom, .SlotsLeast = ThreeColumns(side, gap), .Column = BesideWidth},
        _ui.U);
    if (place.Beside()) {
        const float controlsWidth = place.ColumnWidth;
        // DrawStock counts its columns anew for the narrower width, so it may need more rows than
        // the estimate had. Either half may end lower, hence the Max.
        const float stock = DrawStock(turret, inventory, container, x, y, place.SlotsWidth, side, gap);
        return Max(stock, DrawControls(turret, container, x + w - controlsWidth, y, controlsWidth));
    }
    const float stock = DrawStock(turret, inventory, container, x, y, w, side, gap);
    return DrawControls(turret, container, x, stock, w);
}

// Has to agree with what DrawStock adds to y. At unit 1, with w 350, side 64, gap 6 and 12 slots,
// there are 5 columns and (12 + 4) / 5 = 3 rows: 40 + 36 + 3 * 70 - 6 = 280 pixels. The last row
// has no gap under it, which is why one gap is taken off.
float TurretWindow::StockHeight(const Inventory& inventory, float w, float side, float gap) const {
    const int columns = WindowColumns(w, side, gap);
    const int rows = (inventory.Size() + columns - 1) / columns;
    return (StateHeight + AmmoHeight) * _ui.U + (side + gap) * static_cast<float>(rows) - gap;
}

// Three switches with two gaps, then the rules: 162 + 16 + 10 + 90 = 278 units. A further switch
// needs its height and gap added here, or the controls would run past the foot that Draw tests.
float TurretWindow::ControlsHeight() const {
    return (3.0f * SwitchHeight + 2.0f * SwitchGap + RulesGap + RulesHeight) * _ui.U;
}

// The state, the slots and the rounds under them; returns where the switches start under them.
float TurretWindow::DrawStock(const Structure& turret, const Inventory& inventory, int container, float x, float y,
                              float w, float side, float gap) {
    const float u = _ui.U;
    // Counted once, so that the state line and the line of rounds cannot disagree within a pass.
    const int rounds = inventory.CountOf(ItemId::RifleAmmo);
    DrawState(turret, rounds, x, y, w);
    const int columns = WindowColumns(w, side, gap);
    const float gridTop = y + StateHeight * u;
    _cells.DrawGrid(inventory, container, x, gridTop, side, gap, columns);
    const int rows = (inventory.Size() + columns - 1) / columns;
    const float gridBottom = gridTop + (side + gap) * static_cast<float>(rows) - gap;
    Gui::Label({x, gridBottom + 2.0f * u, w, 26.0f * u},
               "<color=#8a8e94>Патроны 7.62: </color><b>" + std::to_string(rounds) +
                   "</b><color=#8a8e94>  · один на выстрел</color>",
               _ui.Styles.Note);
    return gridBottom + AmmoHeight * u;
}

// DrawSwitches returns the top of the last switch, not its foot, so the switch's own height is
// added here along with the gap.
float TurretWindow::DrawControls(const Structure& turret, int container, float x, float y, float w) {
    const float lastSwitch = DrawSwitches(turret, container, x, y, w);
    return DrawRules(turret.Lock, x, lastSwitch + (SwitchHeight + RulesGap) * _ui.U, w);
}

// The first case that holds wins: off, then out of rounds, then on a target, then guarding. A
// turret that is switched off and empty therefore reads as off, and an empty one does not claim to
// be following a target.
void TurretWindow::DrawState(const Structure& turret, int rounds, float x, float y, float w) const {
    const float u = _ui.U;
    const auto remote = _root.Client->Turrets.find(turret.Id);
    // A turret with no entry in the client's table counts as having no target.
    const bool target = remote != _root.Client->Turrets.end() && remote->second.HasTarget();
    Color dot = GoodCol;
    std::string text;
    if (!turret.Open) {
        dot = MutedCol;
        text = "<color=#a8acb0><b>Выключена</b></color>";
    } else if (rounds < 1) {
        dot = Accent;
        text = "<color=#ffb04a><b>Нет патронов</b></color>  <color=#a8acb0>не стреляет</color>";
    } else if (target) {
        dot = BadCol;
        text = "<color=#ff7a60><b>Ведёт цель</b></color>";
    } else {
        const bool peaceful = TurretRules::Peaceful(turret.Lock);
        text = std::string("<color=#9be07a><b>Охраняет</b></color>  <color=#a8acb0>") +
               (peaceful ? "мирный режим" : "стреляет по чужим") + "</color>";
    }
    Paint::Round({x, y + 10.0f * u, 14.0f * u, 14.0f * u}, dot, 7.0f * u);
    Gui::Label({x + 24.0f * u, y, w - 24.0f * u, 34.0f * u}, text, _ui.Styles.Label);
}

// A press sends the opposite of the value shown and changes nothing here; the label and the
// highlight turn over once the structure itself carries the new value. Power is read from Open,
// while the other two settings are unpacked from Lock.
float TurretWindow::DrawSwitches(const Structure& turret, int container, float x, float y, float w) {
    const float u = _ui.U;
    GameClient& client = *_root.Client;
    const float width = Min(w, MaxSwitch * u), height = SwitchHeight * u, step = height + SwitchGap * u;
    const bool powered = turret.Open;
    const bool animals = TurretRules::Animals(turret.Lock), peaceful = TurretRules::Peaceful(turret.Lock);
    if (_ui.Btn({x, y, width, height}, powered ? "Включена — выключить" : "Выключена — включить",
                {.Picked = powered})) {
        client.SendTurretOp(container, TurretOp::Power, !powered);
    }
    if (_ui.Btn({x, y + step, width, height}, animals ? "Звери: стрелять" : "Звери: не трогать", {.Picked = animals})) {
        client.SendTurretOp(container, TurretOp::Animals, !animals);
    }
    if (_ui.Btn({x, y + 2.0f * step, width, height}, peaceful ? "Мирный режим: вкл" : "Мирный режим: выкл",
                {.Picked = peaceful})) {
        client.SendTurretOp(container, TurretOp::Peaceful, !peaceful);
    }
    return y + 2.0f * step;
}

// The angle, range and warning time are taken from TurretRules, so the note follows those
// constants. The text grows with the settings, but its box does not: the label may shrink its font
// to fit, and the y returned is the same for any text. ControlsHeight counts on that fixed height.
float TurretWindow::DrawRules(std::uint8_t settings, float x, float y, float w) const {
    const float u = _ui.U;
    std::string text = "<color=#8a8e94>Сектор ±" + FormatLocal(TurretRules::YawLimit, "0") + "° перед собой, " +
                       FormatLocal(TurretRules::Range, "0") +
                       " м. Своих не трогает: хозяин, авторизованные в шкафу, команда и клан хозяина.";
    if (TurretRules::Peaceful(settings)) {
        text +=
            " Мирный режим: стреляет только в тех, кто за последнюю минуту напал на своих, на турель или на постройки "
            "рядом.";
    } else {
        text += " Перед стрельбой пищит и даёт " + FormatLocal(TurretRules::AcquireSeconds, "0.0") + " с.";
    }
    if (TurretRules::Animals(settings)) text += " Волки, медведи и кабаны — тоже цели; олени — нет.";
    text += "</color>";
    TextFit::BoxedLabel({x, y, w, RulesHeight * u}, text, _ui.Styles.Note, RulesShrink);
    return y + RulesHeight * u;
}

}  // namespace OstrelKethra::Client
