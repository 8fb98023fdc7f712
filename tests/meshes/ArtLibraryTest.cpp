/*
 * Checks how the art library is found, built up part by part and drawn from. Sources are
 * registered with Resources under the name "ArtLibrary", and ArtLibrary keeps its lookup result, a
 * miss included, in state shared by the whole program. So a test that registers a new source calls
 * ForgetInstance before it expects that source to be seen. The remaining tests work on model
 * entries and on the fixture's own Art.
 */
#include "meshes/PropFixture.h"
#include "meshes/art/BuildSkin.h"
#include "meshes/art/ModelSpawn.h"
#include "platform/render/LodGroup.h"

namespace OstrelKethra::Client {
namespace {

using ArtLibraryTest = PropFixture;

TEST_F(ArtLibraryTest, AMissingLibraryIsNotAskedForAgain) {
    ArtLibrary::ForgetInstance();
    EXPECT_EQ(ArtLibrary::Instance(), nullptr);
    Art.BldWoodOut = Lit;
    Resources::Register<ArtLibrary>("ArtLibrary", [&] { return std::make_shared<ArtLibrary>(Art); });
    // The miss above is remembered, so registering a library changes nothing until the instance is
    // forgotten.
    EXPECT_FALSE(BuildingSkins::Photo());
    ArtLibrary::ForgetInstance();
    EXPECT_TRUE(BuildingSkins::Photo());
}

// A part that is done lets the next follow in the same call while there is room; one that waits for the pool ends it.
TEST_F(ArtLibraryTest, MakesPartsInOneCallUntilOneWaitsOrTheRoomIsGone) {
    std::vector<std::string> calls;
    bool painted = false;
    const auto part = [&calls](std::string name, const bool* pool = nullptr) {
        return [&calls, name, pool](ArtLibrary&, bool wait) {
            calls.push_back(name);
            // A part without a pool is done at once. One with a pool is done when its flag is set,
            // or when the caller is ready to wait.
            return wait || !pool || *pool;
        };
    };
    Resources::Register<ArtRecipe>("ArtLibrary", [&] {
        return std::make_shared<ArtRecipe>(ArtRecipe{{part("models"), part("landscape", &painted), part("skies")}});
    });
    ArtLibrary::ForgetInstance();
    const auto room = [] { return true; };
    const auto noRoom = [] { return false; };

    EXPECT_FALSE(ArtLibrary::MakeSome(room));  // Finds the recipe.
    EXPECT_FALSE(ArtLibrary::MakeSome(room));
    EXPECT_EQ(calls, (std::vector<std::string>{"models", "landscape"}));
    painted = true;
    EXPECT_FALSE(ArtLibrary::MakeSome(noRoom));
    // This call makes the last part and still returns false; it takes one more call to report the
    // library complete.
    EXPECT_FALSE(ArtLibrary::MakeSome(noRoom));
    EXPECT_EQ(calls, (std::vector<std::string>{"models", "landscape", "landscape", "skies"}));
    EXPECT_TRUE(ArtLibrary::MakeSome(noRoom));
    EXPECT_NE(ArtLibrary::Instance(), nullptr);
}

TEST_F(ArtLibraryTest, ChoosesModelsAndVeins) {
    Art.Rocks = {BoxModel("rock_face_1"), {}, BoxModel("boulder")};
    EXPECT_EQ(ArtLibrary::Pick(Art.Rocks, 0), &Art.Rocks[0]);
    EXPECT_EQ(ArtLibrary::Pick(Art.Rocks, 1), nullptr);
    // 3281063070 divides by three, so the negative key lands on entry 0. The remainder is taken
    // unsigned, which keeps the index in range.
    EXPECT_EQ(ArtLibrary::Pick(Art.Rocks, -2), &Art.Rocks[3281063070u % 3]);
    EXPECT_EQ(ArtLibrary::Pick(Art.Trees, 5), nullptr);
    ASSERT_EQ(Art.Closed(Art.Rocks).size(), 1u);
    EXPECT_EQ(Art.Closed(Art.Rocks)[0].Template->Name(), "boulder");

    Art.VeinBase = {nullptr, Lit};
    Art.VeinMetal = {NamedMaterial("unpaired"), NamedMaterial("metal")};
    EXPECT_EQ(Art.OreVariant(Lit, false), Art.VeinMetal[1]);
    EXPECT_EQ(Art.OreVariant(Lit, true), Lit);
    // The first vein base is null too, yet a null material must not match it and come back as
    // "unpaired".
    EXPECT_EQ(Art.OreVariant(nullptr, false), nullptr);
}

// The 64 radii act as four bands of sixteen directions. Half a direction before 0 blends radii 15
// and 0 into 7.5. Height 1 of 4 lies midway between the centres of bands 0 and 1, giving (0 + 16)
// / 2 = 8. Heights outside the bounds take the end band: 48 + 8 = 56.
TEST(ModelEntry, TheProfileWrapsRoundAndBlendsBetweenBands) {
    ModelEntry entry{.Bounds = {{0, 2, 0}, {1, 4, 1}}};
    EXPECT_EQ(entry.ProfileRadius(0, 0), -1);
    for (int i = 0; i < 64; ++i) entry.Profile.push_back(static_cast<float>(i));
    EXPECT_NEAR(entry.ProfileRadius(-TwoPi / 32, -9), 7.5f, 1e-3f);
    EXPECT_NEAR(entry.ProfileRadius(0, 1), 8, 1e-3f);
    EXPECT_NEAR(entry.ProfileRadius(Pi, 9), 56, 1e-3f);
}

// Four levels get a new last screen height and a third level without shadows, while two levels
// keep their 0.9. The template's renderers must stay as they were, since later copies are made
// from them.
TEST_F(ArtLibraryTest, PlacingTunesTheCopysLevelsOfDetail) {
    for (const int levelCount : {2, 4}) {
        const ModelEntry tree{.Template = Node::CreateTemplate("tree")};
        std::vector<LodLevel> levels;
        for (int i = 0; i < levelCount; ++i) levels.push_back({0.9f, {AddBox(tree.Template, "level")}});
        tree.Template->AddComponent<LodGroup>(levels);

        const auto* group =
            ModelSpawn::Place(tree, Parent, {}, {}, Vector3::One, ModelSpawn::TreeLods, true)->GetComponent<LodGroup>();
        EXPECT_TRUE(group->CrossFade);
        EXPECT_FLOAT_EQ(group->Levels().back().ScreenHeight, levelCount == 4 ? 0.006f : 0.9f);
        for (int i = 0; i < levelCount; ++i) {
            EXPECT_EQ(group->Levels()[i].Renderers[0]->Shadows, i == 2 ? ShadowMode::Off : ShadowMode::On);
            EXPECT_EQ(levels[i].Renderers[0]->Shadows, ShadowMode::On);
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
