// The sizes that the inventory screen's panels share: the slot, the character panel and the panel header.
#pragma once

#include <string_view>

#include "platform/gui/GuiStyle.h"
#include "platform/math/Rect.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class Ui;

namespace InventoryLayout {

inline constexpr float Margin = 14.0f, Pad = 14.0f, HeadHeight = 44.0f;  // Units.

struct SlotSize {
    float Side = 0.0f, Gap = 0.0f;
};

// The close button of the third panel, in pixels, given the panel's width inside its pads: 132u, and less on a narrow
// panel, so that the panel's title beside it is not cut.
float CloseWidth(const Ui& ui, float innerWidth);

// The backpack's grid: its columns, and the rows its slots are sized for.
constexpr int BackpackColumns = 6, BackpackRows = 4;

// The backpack's slots.
SlotSize InventorySlot(const Ui& ui);
float CharacterPanelWidth(const Ui& ui);

// Where the three panels stand, and the slots they share. Side by side while the third panel keeps room for a
// container's window; in a narrow window (a phone held upright) the character and the backpack share the top and the
// third panel spans the width below them.
struct Panels {
    Rect Character, Backpack, Third;
    SlotSize Slot;
    bool Stacked = false;
};
Panels PanelsFor(const Ui& ui);

// Where a panel's content starts, under its header.
float ContentTop(const Ui& ui, const Rect& panel);

// A panel's title, an optional note and the rule below; returns the y where the content starts.
float PanelHeader(const Ui& ui, const Rect& panel, std::string_view title, std::string_view note);

// `BtnText` when the caption fits the width less 14u, else `BtnSmall`.
const GuiStyle& BtnStyleFor(const Ui& ui, std::string_view text, float width);

}  // namespace InventoryLayout
}  // namespace OstrelKethra::Client
