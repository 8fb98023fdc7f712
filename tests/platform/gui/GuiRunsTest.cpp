/*
 * Checks on plain lists of quads, without drawing, how a GUI batch is divided among shaders.
 * CutIntoRuns splits a batch into runs of neighbouring quads, giving a cheaper shading its own run
 * only where it covers enough pixels. ShadingGroups works out an order that brings quads of one
 * shading together without changing what lies over what. Both answer with indices into the whole
 * list.
 */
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

constexpr GuiShading Whole = GuiShading::Whole, Tint = GuiShading::Tint, Shape = GuiShading::Shape;

TEST(GuiRuns, OnlyCheaperBoxesThatCoverEnoughGoToARunOfTheirOwn) {
    // Against the least area of 10,000 used below, one square of 100 is just enough and one of 10
    // adds only 100. So {small, big} passes as a run of 10,100, while a small box between texts
    // stays in their run.
    const GuiQuad big = Square(100), small = Square(10), text = Square(100, PaintGlyph), shape = Square(10, PaintShape);
    const GuiQuad panel = Square(100, PaintShape), maskedPicture = Square(100, PaintImage | PaintShape);
    struct Case {
        const char* Name;
        std::vector<GuiQuad> Quads;
        std::vector<GuiRun> Runs;
    };
    const Case cases[] = {
        {"all plain and large", {big, big}, {{0, 2, Tint}}},
        {"plain boxes that cover enough only together", {small, big}, {{0, 2, Tint}}},
        {"too small: one run with the text", {small, text, small, text}, {{0, 4, Whole}}},
        {"a backdrop, then text", {big, text, shape}, {{0, 1, Tint}, {1, 2, Whole}}},
        {"text, a backdrop, text", {text, big, small, text}, {{0, 1, Whole}, {1, 2, Tint}, {3, 1, Whole}}},
        {"rounded panels, then text", {panel, shape, text}, {{0, 2, Shape}, {2, 1, Whole}}},
        {"a plain backdrop and a panel: two runs", {big, panel}, {{0, 1, Tint}, {1, 1, Shape}}},
        {"a picture in a rounded frame takes the whole shader", {maskedPicture}, {{0, 1, Whole}}},
        {"small panels between texts", {text, shape, shape, text}, {{0, 4, Whole}}},
        {"nothing", {}, {}},
    };
    const float least = 100.0f * 100.0f;
    // Shared by all the cases, so each call must replace what the last one left; the empty case at
    // the end would fail otherwise.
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
    // Two diamonds cover exactly 10,000 pixels, which is enough, and one pixel more is not.
    // Measured by their bounding boxes they would come to 20,000 and pass both times. The run
    // starts at 1, its place in the whole list.
    CutIntoRuns(quads, {.FirstQuad = 1, .QuadCount = 2}, 10000.0f, runs);
    EXPECT_EQ(runs, (std::vector<GuiRun>{{1, 2, Tint}}));
    CutIntoRuns(quads, {.FirstQuad = 1, .QuadCount = 2}, 10001.0f, runs);
    EXPECT_EQ(runs, (std::vector<GuiRun>{{1, 2, Whole}}));
}

GuiQuad At(GuiQuad quad, float x, float y) {
    for (GuiVertex& corner : quad) corner.Position += Vector2{x, y};
    return quad;
}

// The batch reaches from the first index to the end of the list, so the quads before it must not
// appear in the order.
std::vector<uint32_t> Grouped(const std::vector<GuiQuad>& quads, uint32_t first = 0) {
    ShadingGroups groups;
    std::vector<uint32_t> order;
    groups.Order(quads, {.FirstQuad = first, .QuadCount = static_cast<uint32_t>(quads.size()) - first}, order);
    return order;
}

TEST(GuiRuns, QuadsOfOneShadingComeTogetherOnlyPastQuadsTheyDoNotTouch) {
    const GuiQuad picture = Square(50, PaintImage), box = Square(50, PaintShape), text = Square(20, PaintGlyph);
    struct Case {
        const char* Name;
        std::vector<GuiQuad> Quads;
        std::vector<uint32_t> Order;
    };
    // In the first case the second picture, at x = 100, may pass the box that ends at 50. In the
    // next the last box starts at 55, under the text's end at 60, so it may not pass the text to
    // join the first box. In the third the gaps are only half a pixel, which still counts as
    // touching.
    const Case cases[] = {
        {"two slots apart: pictures, then boxes",
         {At(picture, 0, 0), At(box, 0, 0), At(picture, 100, 0), At(box, 100, 0)},
         {0, 2, 1, 3}},
        {"a box over text over a box stays in its order", {At(box, 0, 0), At(text, 40, 0), At(box, 55, 0)}, {0, 1, 2}},
        {"quads within a pixel count as touching", {At(box, 0, 0), At(text, 50.5f, 0), At(box, 71, 0)}, {0, 1, 2}},
        {"a box under two texts waits for neither",
         {At(text, 0, 0), At(box, 0, 100), At(text, 100, 0), At(box, 100, 100)},
         {0, 2, 1, 3}},
        {"nothing", {}, {}},
    };
    for (const Case& expected : cases) EXPECT_EQ(Grouped(expected.Quads), expected.Order) << expected.Name;
}

TEST(GuiRuns, GroupingKeepsToItsBatchAndLeavesALongOneInOrder) {
    const GuiQuad text = Square(10, PaintGlyph), box = Square(10, PaintShape);
    // The text at index 0 is outside the batch and is left out, though it has the shading of the
    // two texts that come together.
    EXPECT_EQ(Grouped({text, At(text, 50, 0), At(box, 100, 0), At(text, 150, 0)}, 1), (std::vector<uint32_t>{1, 3, 2}));

    std::vector<GuiQuad> many;
    // Goes up to and including the limit, so the list is one quad too long. The quads are 10 wide
    // and 20 apart: none touch, and only their number can keep them in order.
    for (uint32_t index = 0; index <= ShadingGroups::MostQuads; ++index) {
        many.push_back(At(index % 2 ? box : text, 20.0f * static_cast<float>(index), 0));
    }
    const std::vector<uint32_t> order = Grouped(many);
    // Even a batch that is not regrouped must get a full order; the loop below also relies on the
    // size.
    ASSERT_EQ(order.size(), many.size());
    for (uint32_t index = 0; index < order.size(); ++index) EXPECT_EQ(order[index], index);
}

}  // namespace
}  // namespace OstrelKethra::Platform
