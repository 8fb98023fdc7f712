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

// Puts a batch's quads of one shading next to one another where no quad between them shares a pixel with them, so
// that the boxes of a row of slots, each with its picture and label, make one run rather than one run a slot. Quads
// that share no pixel blend the same in either order, so the picture does not change.
class ShadingGroups {
public:
    // A batch of more quads than this is left in its order: the reorder looks at every pair.
    static constexpr uint32_t MostQuads = 128;

    // Appends the batch's quads to `order`, as indices into `quads`, in the order to draw them.
    void Order(std::span<const GuiQuad> quads, const GuiBatch& batch, std::vector<uint32_t>& order);

private:
    struct Box {
        float Left, Top, Right, Bottom;
        bool Touches(const Box& other) const;
    };

    uint32_t NextReady(GuiShading shading) const;
    void Place(uint32_t index, uint32_t first, std::vector<uint32_t>& order);

    std::vector<Box> _boxes;
    std::vector<GuiShading> _shadings;
    std::vector<uint32_t> _waitingFor;  // Earlier quads, not yet placed, that share pixels with this one.
    std::vector<bool> _placed;
};

}  // namespace OstrelKethra::Platform
