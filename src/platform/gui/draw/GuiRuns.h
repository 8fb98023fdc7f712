// Cuts a batch of the interface into the runs that are drawn one call each. Most of the screen's area is often plain
// boxes that only tint (the backdrop of a menu, the panels behind text) or rounded boxes (the overlay's panels and
// buttons), and a software renderer shades every pixel of them with the whole interface shader, which costs it several
// times as much as the tint or the box's edge alone.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gui/draw/GuiDrawList.h"

namespace OstrelKethra::Platform {

// The program that a run is drawn with.
enum class GuiShading : uint8_t {
    Whole,  // Glyphs, pictures and shapes.
    Tint,   // Every quad only tints: no glyph, picture or shape.
    Shape,  // Every quad is a rounded box and nothing else.
};

struct GuiRun {
    uint32_t FirstQuad = 0;
    uint32_t QuadCount = 0;
    GuiShading Shading = GuiShading::Whole;

    bool operator==(const GuiRun&) const = default;
};

// In the batch's order. Quads of one cheaper shading that follow one another and cover at least `leastArea` pixels
// together make a run of that shading; all other quads stay in runs of the whole shader, so that a few small boxes
// between texts add no calls.
void CutIntoRuns(std::span<const GuiQuad> quads, const GuiBatch& batch, float leastArea, std::vector<GuiRun>& runs);

}  // namespace OstrelKethra::Platform
