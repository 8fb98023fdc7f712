// A crowded screen: 1,000 rounded boxes and 300 labels. The budget is 10 draws and 0.5 ms of main thread a frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/render/RenderStats.h"
#include "support/GuiFixture.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int Boxes = 1000;
constexpr int Labels = 300;

// Cells fill a row from left to right before the next row starts. With 40 columns of 32 by 28,
// index 83 is column 3 of row 2, so its corner lies at (96, 56). Boxes and labels both come to 25
// rows.
Rect Cell(int index, int columns, Vector2 size) {
    const int column = index % columns, row = index / columns;
    return {Vector2::Scale({static_cast<float>(column), static_cast<float>(row)}, size), size};
}

void CrowdedScreen(benchmark::State& state) {
    GuiFixture gui(LaunchOptions::ForTests());
    // The texts are formatted before the timed loop, so the frames pay for drawing them and not
    // for making them. The drawing callback refers to this vector, so it must not change size
    // while frames run.
    std::vector<std::string> labels;
    for (int index = 0; index < Labels; ++index) labels.push_back(fmt::format("Дерево <b>x{}</b>", index));
    const GuiStyle style{.FontSize = 15, .Alignment = GuiAlign::MiddleCenter};
    gui.Show([&] {
        for (int index = 0; index < Boxes; ++index)
            Gui::DrawBox(Cell(index, 40, {32, 28}), Color::Gray, CornerRadii::All(6));
        for (int index = 0; index < Labels; ++index) Gui::Label(Cell(index, 12, {106, 28}), labels[index], style);
    });
    // Two steps run untimed, which keeps first-use work out of the result.
    gui.App.Step(2);

    for (auto _ : state) gui.App.Step();
    // Both counters describe the last frame alone, not an average.
    state.counters["draws"] = RenderStats::LastFrame().DrawCalls;
    state.counters["allocated bytes"] = static_cast<double>(RenderStats::LastFrame().AllocatedBytes);
}
BENCHMARK(CrowdedScreen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace OstrelKethra::Platform
