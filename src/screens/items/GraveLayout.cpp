#include "screens/items/GraveLayout.h"

#include <cmath>

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client::GraveLayout {
namespace {

constexpr int Columns = 6;
// Of a panel's height, in units: its header, three block labels, the line of buttons and their margins. What is left
// holds six rows of slots, one more than the panel draws, so that the bottom line keeps clear of the grid.
constexpr float HeightBesideRows = Head + 2.0f * Pad + 72.0f + 30.0f + 64.0f;
// Units.
constexpr float TopMargin = 12.0f;
constexpr float SmallestSide = 46.0f, LargestSide = 92.0f;

struct Room {
    float Width, Height;  // Of one panel, in pixels.
};

float SideFor(const Ui& ui, Room room) {
    const float u = ui.U;
    const float fromWidth = (room.Width - 2.0f * Pad * u) / Columns - Gap * u;
    const float fromHeight = (room.Height - HeightBesideRows * u) / Columns - Gap * u;
    return std::floor(Clamp(Min(fromWidth, fromHeight), SmallestSide * u, LargestSide * u));
}

}  // namespace

Panels PanelsFor(const Ui& ui) {
    const float u = ui.U, pad = Pad * u, gap = Gap * u;
    const float top = ui.Top + TopMargin * u;
    const float height = ui.Height - ui.Bottom - pad - top;
    const float width = ui.Width - ui.Left - ui.Right;
    const float besideSide = SideFor(ui, {(width - 3.0f * pad) * 0.5f, height});
    const float stackedHeight = (height - pad) * 0.5f;
    const float stackedSide = SideFor(ui, {width - 2.0f * pad, stackedHeight});

    Panels panels{.Side = Max(besideSide, stackedSide), .Gap = gap, .Stacked = stackedSide > besideSide};
    const float panelWidth = 2.0f * pad + Columns * (panels.Side + gap) - gap;
    if (panels.Stacked) {
        const float left = (ui.Width - panelWidth) / 2.0f;
        panels.Own = {left, top, panelWidth, stackedHeight};
        panels.Grave = {left, top + stackedHeight + pad, panelWidth, stackedHeight};
    } else {
        const float left = (ui.Width - (pad + 2.0f * panelWidth)) / 2.0f;
        panels.Own = {left, top, panelWidth, height};
        panels.Grave = {left + panelWidth + pad, top, panelWidth, height};
    }
    return panels;
}

}  // namespace OstrelKethra::Client::GraveLayout
