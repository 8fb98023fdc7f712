/*
 * Chooses what the panel shows from whether the player is at a bench and which tab is open, and
 * hands the drawing to the crafting or research panel.
 */
#include "screens/items/WorkbenchPanel.h"

#include "screens/items/InventoryLayout.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TabHeight = 52.0f, TabGap = 6.0f;  // Units.
constexpr Color TreeTint{0.3f, 0.21f, 0.08f, 0.92f};

}  // namespace

void WorkbenchPanel::Draw(float x, float y, float w, float titleY, float headH, float bottom) {
    if (!_pick.AtBench()) {
        // Away from a bench the tab falls back to crafting, so the next visit starts there and not
        // on the tab last used.
        _pick.Bench.Tab = BenchTab::Craft;
        return _crafting.Draw(x, y, w, false, titleY, headH, bottom);
    }
    // Drawn before the tab is read, so a press changes the body in the same pass.
    DrawTabs(x, y, w);
    const float body = y + (TabHeight + 2.0f * TabGap) * _ui.U;
    if (_pick.Bench.Tab == BenchTab::Research) return _research.Draw(x, body, w, titleY, headH, bottom);
    _crafting.Draw(x, body, w, true, titleY, headH, bottom);
}

void WorkbenchPanel::DrawTabs(float x, float y, float w) {
    const float u = _ui.U, gap = TabGap * u;
    const float width = (w - 2.0f * gap) / 3.0f, height = TabHeight * u;
    const auto tab = [&](int index) { return Rect(x + (width + gap) * static_cast<float>(index), y, width, height); };
    const auto style = [&](std::string_view text) { return &InventoryLayout::BtnStyleFor(_ui, text, width); };
    BenchTab& open = _pick.Bench.Tab;
    if (_ui.Btn(tab(0), "Крафт", {.Picked = open == BenchTab::Craft, .Style = style("Крафт")})) open = BenchTab::Craft;
    // The tech tree opens through a callback and does not become the open tab. The button comes
    // first in the condition, so it is drawn even when no callback is set.
    if (_ui.Btn(tab(1), "Технологии", {.Style = style("Технологии"), .Tint = TreeTint}) && _state.OpenTechTree) {
        _state.OpenTechTree(0, -1);
    }
    if (_ui.Btn(tab(2), "Изучение", {.Picked = open == BenchTab::Research, .Style = style("Изучение")})) {
        open = BenchTab::Research;
    }
}

void WorkbenchPanel::Reset() {
    _crafting.Reset();
    _research.Reset();
}

}  // namespace OstrelKethra::Client
