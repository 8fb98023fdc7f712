/*
 * Lays out a machine's controls from the top down: the toggle button with its state beside it,
 * then hints on what goes in and comes out. Draw handles ovens and the recycler itself and hands
 * the smelter to DrawSmelter, which puts a heat bar in between. Lit or running is read from the
 * structure on each pass, and a click only sends a request, so the look changes when the structure
 * does. Height repeats the same sums in units and must change along with the drawing.
 */
#include "screens/items/OvenControls.h"

#include "app/GameRoot.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "shared/core/Crafting.h"
#include "shared/core/SmelterRules.h"
#include "shared/core/Smelting.h"

namespace OstrelKethra::Client {
namespace {

// In units.
constexpr float ButtonHeight = 60.0f, MaxButton = 240.0f, RowStep = 46.0f, Icon = 40.0f;
// Two icons of 40 take 80, which leaves 6 before the text.
constexpr float HintIndent = 86.0f;  // From the row's left edge to its text, past the two icons.
constexpr float HintGap = 12.0f;     // From the button to the first hint row.
constexpr float HeatGap = 10.0f, HeatRow = 22.0f, HeatNote = 64.0f;  // The smelter's heat bar and the note under it.
constexpr Color Heat{0.3f, 0.6f, 1.0f, 1.0f};

}  // namespace

// Null is allowed and means no controls. A kind added here also needs its case in Height and Draw,
// which treat an unknown kind as an oven.
bool OvenControls::HasControls(const Structure* structure) {
    if (!structure) return false;
    const StructureKind kind = structure->Kind;
    return Crafting::IsOven(kind) || kind == StructureKind::Smelter || kind == StructureKind::Recycler;
}

float OvenControls::Height(const Structure& machine) {
    // 60 + 10 + 22 + 46 + 64 gives 202 units for the smelter.
    if (machine.Kind == StructureKind::Smelter) return ButtonHeight + HeatGap + HeatRow + RowStep + HeatNote;
    const int rows = machine.Kind == StructureKind::Recycler ? 2 : 3;
    // The last row counts with its icon height rather than a full step. An oven takes 60 + 12 + 2
    // * 46 + 40 = 204 units, the recycler with its two rows 158.
    return ButtonHeight + HintGap + RowStep * static_cast<float>(rows - 1) + Icon;
}

void OvenControls::HintRow(float x, float y, float w, ItemId from, ItemId to, std::string_view text) const {
    const float u = _ui.U;
    // Without a first item the row has no icons and its text starts at the left edge; the second
    // item is then ignored.
    const float indent = from != ItemId::None ? HintIndent * u : 0.0f;
    if (from != ItemId::None) {
        Icons::Draw({x, y, Icon * u, Icon * u}, Icons::Item(from));
        Icons::Draw({x + Icon * u, y, Icon * u, Icon * u}, Icons::Item(to));
    }
    // The text keeps to the panel: on a narrow one it wraps rather than runs past the edge.
    Gui::Label({x + indent, y, w - indent, Icon * u}, text, _ui.Styles.Note);
}

void OvenControls::Draw(const Structure& machine, float x, float y, float w) {
    const float u = _ui.U;
    // At a scale of 1 a panel 400 wide gets a button of 180, and one 600 wide stops at 240, so the
    // state always has room to the right.
    const float width = Min(0.45f * w, MaxButton * u), height = ButtonHeight * u;
    if (machine.Kind == StructureKind::Smelter) return DrawSmelter(machine, x, y, w, width, height);
    const bool recycler = machine.Kind == StructureKind::Recycler;
    const bool on = machine.Open;
    const std::string_view text = recycler ? (on ? "Остановить" : "Запустить") : (on ? "Потушить" : "Зажечь");
    // The same message starts and stops the machine; no wanted state goes with it.
    if (_ui.Btn({x, y, width, height}, text, {.Picked = on})) _root.Client->SendToggleOven();
    const std::string_view state = recycler
                                       ? (on ? "<color=#ffa040>● Работает</color>" : "<color=#9a9a9a>○ Стоит</color>")
                                       : (on ? "<color=#ffa040>● Горит</color>" : "<color=#9a9a9a>○ Не горит</color>");
    Gui::Label({x + width + 14.0f * u, y, w - width - 14.0f * u, height}, state, _ui.Styles.Label);

    const float row = y + height + HintGap * u, step = RowStep * u;
    if (recycler) {
        HintRow(x, row, w, ItemId::Gear, ItemId::Scrap, "Компоненты → обломки и металлолом");
        HintRow(x, row + step, w, ItemId::None, ItemId::None, "Инструменты, оружие и броня — половина рецепта");
        return;
    }
    HintRow(x, row, w, ItemId::MetalOre, ItemId::MetalFragments, "Руда → металлолом, серная руда → сера");
    HintRow(x, row + step, w, ItemId::MetalFragments, ItemId::Steel,
            std::to_string(Smelting::SteelScrap) + " металлолома + уголь → сталь (медленно)");
    HintRow(x, row + 2.0f * step, w, ItemId::RawMeat, ItemId::CookedMeat, "Мясо и клубни готовятся здесь же");
}

void OvenControls::DrawSmelter(const Structure& smelter, float x, float y, float w, float buttonWidth,
                               float buttonHeight) {
    const float u = _ui.U;
    const SmelterProfile& profile = SmelterRules::Profile(0);
    const bool lit = smelter.Open;
    // Once lit, the button is disabled, so unlike an oven the smelter cannot be put out from here.
    if (_ui.Btn({x, y, buttonWidth, buttonHeight}, lit ? "Греется…" : "Разжечь", {.Enabled = !lit, .Picked = lit})) {
        _root.Client->SendToggleOven();
    }
    const float heat = SmelterRules::Heat01(smelter);
    const std::string state =
        lit ? "<color=#7fb8ff>● Нагрев " + std::to_string(static_cast<int>(100.0f * heat)) + "%</color>"
            : "<color=#9a9a9a>○ Холодная</color>";
    Gui::Label({x + buttonWidth + 14.0f * u, y, w - buttonWidth - 14.0f * u, buttonHeight}, state, _ui.Styles.Label);
    // Squaring holds the colour near blue for longer: at half heat the bar is a quarter of the way
    // to white.
    const Color bar = Color::Lerp(Heat, Color::White, Min(1.0f, heat * heat));
    // An unlit smelter shows an empty bar whatever its heat value, and the bar is never thinner
    // than 6 on a small screen.
    Paint::ProgressBar({x, y + buttonHeight + HeatGap * u, w, Max(6.0f, 10.0f * u)}, lit ? heat : 0.0f, bar,
                       Color::Black.WithAlpha(0.6f));

    const float row = y + buttonHeight + (HeatGap + HeatRow) * u;
    Icons::Draw({x, row, Icon * u, Icon * u}, Icons::Item(ItemId::LockedCrate));
    Icons::Draw({x + Icon * u, row, Icon * u, Icon * u}, Icons::Item(ItemId::BlueFuel));
    // The text is indented past the two icons just drawn, as in HintRow, but here they show the
    // two inputs and not an input and its result. The fuel count comes from the profile, so the
    // hint follows the rules.
    Gui::Label({x + HintIndent * u, row, w - HintIndent * u, Icon * u},
               "Запертый ящик — слева, " + std::to_string(profile.FuelPerRun) + " канистры синего топлива — справа",
               _ui.Styles.Note);
    Gui::Label(
        {x, row + RowStep * u, w, HeatNote * u},
        std::to_string(static_cast<int>(profile.HeatSeconds)) +
            " с нагрева, потом ящик вскроется и добыча выпадет перед плавильней. Любой может вынуть ящик и сорвать "
            "плавку.",
        _ui.Styles.Note);
}

}  // namespace OstrelKethra::Client
