#include "platform/gui/draw/GuiRuns.h"

#include <gtest/gtest.h>

namespace OstrelKethra::Platform {
namespace {

// A square of `side` pixels that paints what it is given.
GuiQuad Square(float side, uint16_t paint = 0) {
    GuiQuad quad{};
    const Vector2 corners[] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner].Position = corners[corner];
        quad[corner].Paint = paint;
    }
    return quad;
}

TEST(GuiRuns, OnlyPlainBoxesThatCoverEnoughGoToARunOfTheirOwn) {
    const GuiQuad big = Square(100), small = Square(10), text = Square(100, PaintGlyph), shape = Square(10, PaintShape);
    struct Case {
        const char* Name;
        std::vector<GuiQuad> Quads;
        std::vector<GuiRun> Runs;
    };
    const Case cases[] = {
        {"all plain and large", {big, big}, {{0, 2, true}}},
        {"plain boxes that cover enough only together", {small, big}, {{0, 2, true}}},
        {"too small: one run with the text", {small, text, small, text}, {{0, 4, false}}},
        {"a backdrop, then text", {big, text, shape}, {{0, 1, true}, {1, 2, false}}},
        {"text, a backdrop, text", {text, big, small, text}, {{0, 1, false}, {1, 2, true}, {3, 1, false}}},
        {"nothing", {}, {}},
    };
    const float least = 100.0f * 100.0f;
    std::vector<GuiRun> runs;
    for (const Case& expected : cases) {
        const GuiBatch batch{.FirstQuad = 0, .QuadCount = static_cast<uint32_t>(expected.Quads.size())};
        CutIntoRuns(expected.Quads, batch, least, runs);
        EXPECT_EQ(runs, expected.Runs) << expected.Name;
    }
}

TEST(GuiRuns, ABatchIsCutWhereItLiesAndATurnedBoxKeepsItsArea) {
    GuiQuad turned{};
    const Vector2 corners[] = {{50, 0}, {100, 50}, {50, 100}, {0, 50}};  // A diamond of 5,000 pixels.
    for (size_t corner = 0; corner < turned.size(); ++corner) turned[corner].Position = corners[corner];
    const std::vector<GuiQuad> quads = {Square(10, PaintGlyph), turned, turned, Square(10, PaintGlyph)};
    std::vector<GuiRun> runs;
    CutIntoRuns(quads, {.FirstQuad = 1, .QuadCount = 2}, 10000.0f, runs);
    EXPECT_EQ(runs, (std::vector<GuiRun>{{1, 2, true}}));
    CutIntoRuns(quads, {.FirstQuad = 1, .QuadCount = 2}, 10001.0f, runs);
    EXPECT_EQ(runs, (std::vector<GuiRun>{{1, 2, false}}));
}

}  // namespace
}  // namespace OstrelKethra::Platform
