// The text of a detail pane beside its icon: all of it where the column beside is wide enough, else its first line
// beside the icon and the rest across the whole pane below; where even a word of the first line is too wide for the
// column beside, the whole text goes below the icon.
#pragma once

#include <string_view>

#include "platform/gui/GuiStyle.h"
#include "screens/items/TextHeights.h"

namespace OstrelKethra::Client {

struct BesideIconPlace {
    float Pad = 0.0f;    // Pixels, around the icon and at the pane's edges.
    float Top = 0.0f;    // Pixels, of the icon's top edge less the pad.
    float Icon = 0.0f;   // Pixels, the icon's side.
    float Width = 0.0f;  // Pixels, the whole pane.
    float After = 0.0f;  // Pixels, below the last block of text.
    float Unit = 1.0f;   // Pixels in a layout unit.
};

// Draws the text and answers the y below it.
float DrawBesideIcon(TextHeights& heights, std::string_view text, const GuiStyle& style, const BesideIconPlace& place);

}  // namespace OstrelKethra::Client
