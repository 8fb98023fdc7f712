/*
 * Adds icons of one colour to shared texture pages and checks where they land, by reading pixels
 * back through the returned rectangles and by comparing the texture pointers. Pages are made for
 * one icon size, and a full page leads to another.
 */
#include "icons/IconPages.h"

#include <gtest/gtest.h>

#include "platform/render/Texture.h"

namespace OstrelKethra::Client::Icons {
namespace {

std::vector<Color32> Filled(int side, Color32 colour) {
    return std::vector<Color32>(static_cast<std::size_t>(side * side), colour);
}

TEST(IconPagesTest, IconsShareAPageInCellsThatNeverTouch) {
    IconPages pages(192);
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const IconPages::Placed first = pages.Add(Filled(192, red));
    const IconPages::Placed second = pages.Add(Filled(192, blue));
    ASSERT_EQ(first.Tex, second.Tex);
    EXPECT_EQ(pages.PageCount(), 1);
    EXPECT_GE(pages.CellsPerPage(), 25);
    EXPECT_GT(second.Uv.X, first.Uv.XMax());

    // Each picture lands where its rectangle says, and the gutter between them stays clear.
    const Texture& page = *first.Tex;
    // The row is cut to a whole number before it is multiplied by the width; otherwise a fraction
    // of a row would shift the column.
    const auto pixelAt = [&](float u, float v) {
        return page.Pixels32()[static_cast<std::size_t>(v * page.Height()) * page.Width() +
                               static_cast<std::size_t>(u * page.Width())];
    };
    EXPECT_EQ(pixelAt(first.Uv.Center().X, first.Uv.Center().Y), red);
    EXPECT_EQ(pixelAt(second.Uv.Center().X, second.Uv.Center().Y), blue);
    EXPECT_EQ(pixelAt((first.Uv.XMax() + second.Uv.X) / 2.0f, first.Uv.Center().Y).A, 0);
}

TEST(IconPagesTest, AFullPageOpensAnotherAndAWrongSizeIsRefused) {
    IconPages pages(512);
    const std::vector<Color32> icon = Filled(512, {9, 9, 9, 255});
    std::vector<const Texture*> seen;
    // One icon more than a page holds: with 4 cells it would add 5, so that seen[3] is the last on
    // the first page and seen[4] opens the second.
    for (int i = 0; i <= pages.CellsPerPage(); ++i) seen.push_back(pages.Add(icon).Tex);
    EXPECT_EQ(pages.PageCount(), 2);
    EXPECT_EQ(seen.front(), seen[seen.size() - 2]);
    EXPECT_NE(seen.front(), seen.back());
    EXPECT_THROW(pages.Add(Filled(64, {})), std::invalid_argument);
}

}  // namespace
}  // namespace OstrelKethra::Client::Icons
