#include "icons/PageLevels.h"

#include <gtest/gtest.h>

#include "platform/render/PictureMips.h"
#include "platform/render/RenderStats.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr int PageSide = 1024;

// Every pixel differs from its neighbours, up to the icon's edges, so that a texel taken from the wrong cell shows.
std::vector<Color32> Patterned(int side, int seed) {
    std::vector<Color32> icon(static_cast<std::size_t>(side) * side);
    for (std::size_t i = 0; i < icon.size(); ++i) {
        const auto byte = [&](int salt) {
            return static_cast<std::uint8_t>((i * 2654435761u + seed * 97 + salt) >> 7);
        };
        icon[i] = {byte(1), byte(2), byte(3), byte(4)};
    }
    return icon;
}

struct Levels {
    std::vector<std::vector<Color32>> Pictures;  // Level by level, from the largest.

    explicit Levels(int side) {
        for (; side >= 1; side /= 2) Pictures.emplace_back(static_cast<std::size_t>(side) * side);
    }
    int SideOf(int level) const { return PageSide >> level; }
    void Put(int level, int x, int y, int width, int height, std::span<const Color32> pixels) {
        for (int row = 0; row < height; ++row) {
            std::copy_n(pixels.begin() + row * width, width, Pictures[level].begin() + (y + row) * SideOf(level) + x);
        }
    }
};

// A page of icons as the driver would shrink it: the whole of each level halved again.
Levels MadeWhole(const std::vector<Color32>& page) {
    Levels whole(PageSide);
    whole.Pictures[0] = page;
    for (int level = 1; level < std::ssize(whole.Pictures); ++level) {
        const int side = whole.SideOf(level - 1);
        whole.Pictures[level] = HalvedPicture(whole.Pictures[level - 1], side, side, true);
    }
    return whole;
}

// As the pages lay them out: desktop icons and phone icons, each with a gutter of a sixteenth of its side.
TEST(PageLevelsTest, AnIconAtATimeGivesTheLevelsOfTheWholePage) {
    for (const int side : {192, 128}) {
        const int gutter = side / 16, stride = side + gutter, perRow = (PageSide + gutter) / stride;
        PageLevels levels(PageSide, gutter);
        Levels given(PageSide);
        // A full row, the start of the next and the last cell of the page: neighbours on every side.
        std::vector<int> cells;
        for (int cell = 0; cell <= perRow + 1; ++cell) cells.push_back(cell);
        cells.push_back(perRow * perRow - 1);
        for (const int cell : cells) {
            const int x = cell % perRow * stride, y = cell / perRow * stride;
            const std::vector<Color32> icon = Patterned(side, cell);
            given.Put(0, x, y, side, side, icon);
            for (const PageLevels::Rectangle& rectangle : levels.Add(x, y, side, icon))
                given.Put(rectangle.Level, rectangle.X, rectangle.Y, rectangle.Width, rectangle.Height,
                          rectangle.Pixels);
        }
        const Levels whole = MadeWhole(given.Pictures[0]);
        for (int level = 1; level < std::ssize(whole.Pictures); ++level)
            EXPECT_EQ(given.Pictures[level], whole.Pictures[level]) << "icons of " << side << ", level " << level;
    }
}

// Icons arrive one a frame for as long as a slow machine needs to render them all: after the first, a page's levels
// are made in the room it keeps, wherever on the page the icon lies.
TEST(PageLevelsTest, IconsAfterTheFirstAllocateNothing) {
    constexpr int Side = 192, Gutter = Side / 16, Stride = Side + Gutter, PerRow = (PageSide + Gutter) / Stride;
    PageLevels levels(PageSide, Gutter);
    const std::vector<Color32> icon = Patterned(Side, 1);
    levels.Add(0, 0, Side, icon);
    for (const int cell : {1, PerRow - 1, PerRow + 2, PerRow * PerRow - 1}) {
        const std::int64_t before = Platform::MemoryStats::BytesAllocatedByThisThread();
        levels.Add(cell % PerRow * Stride, cell / PerRow * Stride, Side, icon);
        EXPECT_EQ(Platform::MemoryStats::BytesAllocatedByThisThread() - before, 0) << "cell " << cell;
    }
}

TEST(PageLevelsTest, OnlyTheLevelsWhoseTexelsFitInTheGutterAreMadeFromTheIconAlone) {
    EXPECT_EQ(PageLevels(PageSide, 12).KeptLevel(), 3);
    EXPECT_EQ(PageLevels(PageSide, 8).KeptLevel(), 3);
    EXPECT_EQ(PageLevels(PageSide, 7).KeptLevel(), 2);
    EXPECT_EQ(PageLevels(PageSide, 0).KeptLevel(), 0);
}

}  // namespace
}  // namespace OstrelKethra::Client::Icons
