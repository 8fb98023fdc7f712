// Cuts a batch of the interface into the runs that are drawn one call each. Most of the screen's area is often plain
// boxes that only tint (the backdrop of a menu, the panels behind text), and a software renderer shades every pixel
// of them with the whole interface shader, which costs it four times as much as the tint alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gui/draw/GuiDrawList.h"

namespace OstrelKethra::Platform {

struct GuiRun {
    uint32_t FirstQuad = 0;
    uint32_t QuadCount = 0;
    bool Plain = false;  // Every quad only tints: no glyph, picture or shape.

    bool operator==(const GuiRun&) const = default;
};

// In the batch's order. Plain quads that follow one another and cover at least `leastPlainArea` pixels together make
// a plain run; all other quads stay in runs of the whole shader, so that a few small boxes between texts add no calls.
void CutIntoRuns(std::span<const GuiQuad> quads, const GuiBatch& batch, float leastPlainArea,
                 std::vector<GuiRun>& runs);

}  // namespace OstrelKethra::Platform
