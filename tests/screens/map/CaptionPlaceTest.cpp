/*
 * Checks where PlaceCaption puts a map caption, from rectangles already taken: the first clear
 * place wins, and with none clear the one covered least.
 */
#include "screens/map/CaptionPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace OstrelKethra::Client {
namespace {

// A grave at (100, 100) with a 20 px icon and a caption 80 by 16 px.
constexpr CaptionSpot Grave{.At = {100, 100}, .Icon = Rect{90, 90, 20, 20}, .Size = {80, 16}, .Below = 14, .Gap = 4};
// Centred below the point: 100 - 80 / 2 = 60 and 100 + 14 = 114.
constexpr Rect Below{60, 114, 80, 16};
constexpr Rect Above{60, 74, 80, 16};
// Icon's right edge 110 plus the gap 4 gives 114.
constexpr Rect Right{114, 92, 80, 16};
constexpr Rect Left{6, 92, 80, 16};

TEST(CaptionPlace, HangsBelowUnlessSomethingLiesThereThenTriesAboveAndBeside) {
    const Rect arrowBelow{70, 118, 20, 20}, ruinAbove{70, 78, 12, 10}, ruinRight{150, 96, 16, 16};
    const std::vector<std::pair<std::vector<Rect>, Rect>> cases{
        {{}, Below},
        {{arrowBelow}, Above},
        {{arrowBelow, ruinAbove}, Right},
        {{arrowBelow, ruinAbove, ruinRight}, Left},
    };
    for (const auto& [taken, expected] : cases) EXPECT_EQ(PlaceCaption(Grave, taken), expected) << taken.size();
}

TEST(CaptionPlace, TriesHalfOffToTheSidesAndElseTakesThePlaceThatCoversLeast) {
    // The first rectangle spans x 60 to 90, so Below shifted right by half its width, to x = 100,
    // is clear.
    const std::vector<Rect> crowded{{60, 114, 30, 16}, Above, Right, Left};
    EXPECT_EQ(PlaceCaption(Grave, crowded), (Rect{100, 114, 80, 16}));
    const std::vector<Rect> everywhere{{0, 0, 200, 200}};
    EXPECT_EQ(PlaceCaption(Grave, everywhere), Below);
    // Right and Left both lose their top 8 rows, but the last rectangle covers part of Left too.
    const std::vector<Rect> mostlyBelow{{0, 110, 200, 30}, {0, 60, 200, 40}, {0, 100, 30, 10}};
    EXPECT_EQ(PlaceCaption(Grave, mostlyBelow), Right);  // Half of it clear, more than anywhere else.
}

}  // namespace
}  // namespace OstrelKethra::Client
