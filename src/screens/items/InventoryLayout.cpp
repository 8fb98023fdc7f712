#include "screens/items/InventoryLayout.h"

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client::InventoryLayout {
namespace {

constexpr Color NoteCol{0.55f, 0.573f, 0.596f};
constexpr float WidestClose = 132.0f, NarrowestClose = 96.0f;  // Units.
constexpr float CloseShare = 0.32f;                            // Of the panel's inner width.

}  // namespace

float CloseWidth(const Ui& ui, float innerWidth) {
    return Clamp(CloseShare * innerWidth, NarrowestClose * ui.U, WidestClose * ui.U);
}

float CharacterPanelWidth(const Ui& ui) {
    const float fromHeight = 0.44f * (ui.Height - ui.Top - ui.Bottom);
    const float fromWidth = 0.2f * (ui.Width - ui.Left - ui.Right);
    return std::floor(Clamp(Min(fromHeight, fromWidth), 190.0f * ui.U, 420.0f * ui.U));
}

SlotSize InventorySlot(const Ui& ui) {
    const float u = ui.U;
    const float gap = 6.0f * u;
    const float fromHeight = (ui.Height - ui.Top - ui.Bottom - 260.0f * u) / 5.0f - gap;
    const float fromWidth = (ui.Width - ui.Left - ui.Right - CharacterPanelWidth(ui)) * 0.47f / 6.0f - gap;
    return {std::floor(Clamp(Min(fromHeight, fromWidth), 50.0f * u, 88.0f * u)), gap};
}

float PanelHeader(const Ui& ui, const Rect& panel, std::string_view title, std::string_view note) {
    const float u = ui.U;
    const float pad = Pad * u, head = HeadHeight * u;
    const float rowY = panel.Y + 4.0f * u, rowWidth = panel.Width - 2.0f * pad;
    Paint::Shadowed({panel.X + pad, rowY, rowWidth, head}, title, ui.Styles.Heading);
    if (!note.empty()) {
        const float skip = TextW(ui.Styles.Heading, title) + 16.0f * u;
        const Gui::StateScope restore;
        Gui::SetTint(NoteCol.ScaledAlpha(Gui::Tint().A));
        TextFit::FitLabel({panel.X + pad + skip, rowY, rowWidth - skip, head}, note, ui.Styles.NoteR, false, 0.8f);
    }
    ui.HeaderRule(panel, rowY + head + 2.0f * u, pad);
    return rowY + head + 8.0f * u;
}

const GuiStyle& BtnStyleFor(const Ui& ui, std::string_view text, float width) {
    return TextW(ui.Styles.BtnText, text) <= width - 14.0f * ui.U ? ui.Styles.BtnText : ui.Styles.BtnSmall;
}

}  // namespace OstrelKethra::Client::InventoryLayout
