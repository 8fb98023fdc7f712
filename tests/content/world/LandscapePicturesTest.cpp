// Where the scene leaves out its pictures' largest level, the landscape's coarse pictures are painted at the side that
// it draws them, and show there as the full picture does; those with detail finer than a pixel of that side keep it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>

#include "content/world/ArtSections.h"
#include "content/world/landscape/GroundLayers.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

std::map<std::string, int> SidesByName(int levelsSkipped) {
    std::map<std::string, int> sides;
    const Task<LandscapePictures> painting = PaintLandscape(levelsSkipped);
    for (const TexturePtr& picture : painting.Get()) sides[picture->Name] = picture->Width();
    return sides;
}

TEST(LandscapePictures, OnlyTheCoarseArePaintedAtTheDrawnSide) {
    const std::map<std::string, int> full = {
        {"Turf", 512},   {"Forest floor", 512},        {"Sand", 512},         {"Bedrock", 512}, {"Dirt", 512},
        {"Clouds", 512}, {"Landscape variation", 256}, {"Grass blades", 256}, {"Waves", 256},
    };
    std::map<std::string, int> drawn = full;
    drawn["Dirt"] = 256;
    drawn["Clouds"] = 256;
    drawn["Grass blades"] = 128;
    EXPECT_EQ(SidesByName(0), full);
    EXPECT_EQ(SidesByName(1), drawn);

    // Painted smaller first, only those that came out smaller are painted again, at the full side.
    std::map<std::string, int> repainted;
    const Task<LandscapePictures> repainting = RepaintLandscape(1, 0);
    for (const TexturePtr& picture : repainting.Get()) {
        if (picture) repainted[picture->Name] = picture->Width();
    }
    EXPECT_EQ(repainted, (std::map<std::string, int>{{"Dirt", 512}, {"Clouds", 512}, {"Grass blades", 256}}));
    EXPECT_EQ(RepaintLandscape(1, 1).Get(), LandscapePictures(full.size())) << "nothing to paint again";
}

// The mean steepness of a layer's slope channels (128 stands for flat), each pixel the mean of a block of `block` by
// `block` pixels: a layer halved, as its next level is made, is read with blocks of two.
double MeanSlope(const Texture& layer, int block) {
    const std::span<const Color32> pixels = layer.Pixels32();
    const int side = layer.Width();
    double sum = 0;
    for (int y = 0; y < side; y += block) {
        for (int x = 0; x < side; x += block) {
            double across = 0, along = 0;
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    const Color32 pixel = pixels[static_cast<std::size_t>((y + dy) * side + x + dx)];
                    across += pixel.B - 128;
                    along += pixel.A - 128;
                }
            }
            sum += std::abs(across) + std::abs(along);
        }
    }
    return sum / (2.0 * static_cast<double>(pixels.size()));
}

// A rise is measured between neighbouring pixels, which lie twice as far apart at half the side: painted there, a
// layer is about as steep as the full layer halved (the pebbles' edges, sharper than a pixel of the half side, come
// out a little softer; measured twice as steep, it would be twice as steep).
TEST(LandscapePictures, ALayerAtHalfTheSideIsAsSteepAsTheFullOneHalved) {
    const TexturePtr full = GroundLayers::Dirt(PaintSide(GroundLayers::FullSide, 0));
    const TexturePtr half = GroundLayers::Dirt(PaintSide(GroundLayers::FullSide, 1));
    ASSERT_EQ(half->Width(), GroundLayers::FullSide / 2);
    ASSERT_FALSE(full->Pixels32().empty());
    const double halved = MeanSlope(*full, 2);
    EXPECT_NEAR(MeanSlope(*half, 1), halved, 0.15 * halved);
}

}  // namespace
}  // namespace OstrelKethra::Client::WorldArt
