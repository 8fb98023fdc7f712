/*
 * Checks that MapPicture::Make hands back the same texture for equal ground and size, and a
 * different one when the heights or the size differ, by comparing the returned pointers.
 */
#include <gtest/gtest.h>

#include "screens/map/MapPicture.h"
#include "shared/world/terrain/GroundCover.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr int Size = 32;

// The cover is built anew in each call, so equal pointers cannot come from passing the same cover
// object.
TexturePtr PictureOf(const HeightField& field) {
    const GroundCover cover(field, {});
    return MapPicture::Make({field, MapBake::Layers::Of(cover), {}, Size});
}

TEST(MapPicture, AConnectionToTheSameIslandTakesThePictureMadeBeforeAndAnotherIslandGetsItsOwn) {
    const HeightField hills([](float x, float z) { return 4.0f + 0.01f * x - 0.02f * z; });
    const TexturePtr first = PictureOf(hills);
    ASSERT_TRUE(first);
    // The copy is another object with equal heights, so a match by address would fail here.
    EXPECT_EQ(PictureOf(*hills.Copy()), first) << "the same heights, cover and sites";

    std::unique_ptr<HeightField> raised = hills.Copy();
    raised->Flatten(-20.0f, -20.0f, 20.0f, 20.0f, 9.0f, 4.0f);
    const TexturePtr other = PictureOf(*raised);
    EXPECT_NE(other, first);

    EXPECT_EQ(PictureOf(hills), first) << "back and forth between two islands";

    const GroundCover cover(hills, {});
    EXPECT_NE(MapPicture::Make({hills, MapBake::Layers::Of(cover), {}, 2 * Size}), first) << "another size";
}

}  // namespace
}  // namespace OstrelKethra::Client
