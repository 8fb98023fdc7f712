// The scene's pictures are packed into blocks on the worker pool, leaving out the levels that the tier skips, while the
// main thread may change the tier. Built with the thread checker, this is where reading the tier would race.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Tasks.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"

namespace OstrelKethra::Platform {
namespace {

TEST(ScenePackingTest, PicturesPackedOnThePoolWhileTheTierChangesAreAllPacked) {
    constexpr int Side = 256;
    constexpr int Pictures = 8;
    std::vector<Task<TexturePtr>> packing;
    for (int picture = 0; picture < Pictures; ++picture) {
        packing.push_back(RunTask([] {
            const TexturePtr texture =
                Texture::CreateForDrawing({.Width = Side,
                                           .Height = Side,
                                           .Mips = true,
                                           .Compression = TextureCompression::Opaque,
                                           .SceneOnly = true},
                                          std::vector<Color32>(Side * Side, Color32{120, 90, 60, 255}));
            texture->FinishCompressing();
            return texture;
        }));
    }
    for (int change = 0; !std::ranges::all_of(packing, &Task<TexturePtr>::IsDone); ++change)
        QualitySettings::Current().SceneMipsSkipped = change % 2;
    QualitySettings::Current().SceneMipsSkipped = 0;
    for (Task<TexturePtr>& picture : packing) EXPECT_FALSE(picture.Get()->Compressing());
}

}  // namespace
}  // namespace OstrelKethra::Platform
