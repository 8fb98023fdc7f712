#include "screens/items/InventoryLayout.h"

#include "screens/widgets/Ui.h"

namespace OstrelKethra::Client::InventoryLayout {
namespace {

constexpr Color NoteCol{0.55f, 0.573f, 0.596f};
constexpr float WidestClose = 132.0f, NarrowestClose = 96.0f;  // Units.
constexpr float CloseShare = 0.32f;                            // Of the panel's inner width.
constexpr float ThirdPanelLeast = 300.0f;                      // Units: narrower than this, the panels stack.
constexpr float StackedTopShare = 0.45f;                       // Of the panels' height: the character and backpack row.
constexpr float InfoLeast = 120.0f;                            // Units under a stacked backpack's grid, for its item.

constexpr float SmallestSlot = 50.0f, LargestSlot = 88.0f, SlotGap = 6.0f;  // Units.

// A slot's side in whole pixels, from the room there is for it.
float SlotSide(const Ui& ui, float room) {
    return std::floor(Clamp(room, SmallestSlot * ui.U, LargestSlot * ui.U));
}

float BackpackWidth(const Ui& ui, SlotSize slot) {
    return 2.0f * Pad * ui.U + BackpackColumns * (slot.Side + slot.Gap) - slot.Gap;
}

// The character and backpack above, the third panel below. The backpack's slots grow with the width, as long as the
// row leaves room for the item's information under them, and the character panel takes the rest of the row.
Panels Stacked(const Ui& ui, const Rect& area) {
    const float u = ui.U, margin = Margin * u, gap = SlotGap * u;
    const float rowHeight = std::floor(StackedTopShare * area.Height);
    const float fromWidth = (area.Width - CharacterPanelWidth(ui) - margin - 2.0f * Pad * u) / BackpackColumns - gap;
    const float header = ContentTop(ui, area) - area.Y;
    const float fromHeight = (rowHeight - header - Pad * u - InfoLeast * u) / BackpackRows - gap;
    const SlotSize slot{SlotSide(ui, Min(fromWidth, fromHeight)), gap};
    const float backpackWidth = BackpackWidth(ui, slot);
    const Rect backpack{area.XMax() - backpackWidth, area.Y, backpackWidth, rowHeight};
    const Rect character = Rect::FromEdges(area.X, area.Y, backpack.X - margin, backpack.YMax());
    const Rect third = Rect::FromEdges(area.X, backpack.YMax() + margin, area.XMax(), area.YMax());
    return {character, backpack, third, slot, true};
}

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
    const float gap = SlotGap * u;
    const float fromHeight = (ui.Height - ui.Top - ui.Bottom - 260.0f * u) / 5.0f - gap;
    const float fromWidth = (ui.Width - ui.Left - ui.Right - CharacterPanelWidth(ui)) * 0.47f / BackpackColumns - gap;
    return {SlotSide(ui, Min(fromHeight, fromWidth)), gap};
}

float ContentTop(const Ui& ui, const Rect& panel) {
    return panel.Y + (4.0f + HeadHeight + 8.0f) * ui.U;
}

Panels PanelsFor(const Ui& ui) {
    const float u = ui.U, margin = Margin * u;
    const float top = ui.Top + 12.0f * u;
    const Rect area =
        Rect::FromEdges(ui.Left + margin, top, ui.Width - ui.Right - margin, ui.Height - ui.Bottom - margin);
    const SlotSize slot = InventorySlot(ui);
    const Rect character{area.X, top, CharacterPanelWidth(ui), area.Height};
    const Rect backpack{character.XMax() + margin, top, BackpackWidth(ui, slot), area.Height};
    const Rect third = Rect::FromEdges(backpack.XMax() + margin, top, area.XMax(), area.YMax());
    if (third.Width < ThirdPanelLeast * u) return Stacked(ui, area);
    return {character, backpack, third, slot, false};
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
