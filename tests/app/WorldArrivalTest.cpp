#include "app/WorldArrival.h"

#include <chrono>
#include <string_view>
#include <thread>

#include "content/Content.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/BuildingSkins.h"
#include "meshes/skins/SurfaceBaker.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/system/CommandLine.h"
#include "settings/MobileQuality.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"
#include "worldview/WorldView.h"
#include "worldview/structures/looks/GradeLooks.h"
#include "worldview/structures/looks/LookWearers.h"

namespace OstrelKethra::Client {
namespace {

constexpr int FrameLimit = 6000;
constexpr int TierSamples = 4;
constexpr int PlasterSide = 512;  // Its full side, which a desktop's scene draws.
constexpr int ScreenRows = 720;
constexpr int FramesOfAFarBase = 200;

class WorldArrivalTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        RegisterContent();
        // A desktop's tier, which draws the surfaces at their full side, whatever renderer an earlier test found.
        CommandLine::Set({"-tier", "high"});
        ArtLibrary::ForgetInstance();  // Made once for the program's life, by whichever test came first.
        LooksPrewarm::Forget();        // Likewise the building surfaces, at the side that that test's tier baked.
        Server.Welcome({.DayTime = 0.5f});
    }
    void TearDown() override { CommandLine::Set({}); }

    static Node* World() {
        for (Node* root : Scene::Roots())
            if (root->Name() == "World") return root;
        return nullptr;
    }

    // The frames' clock stands still here, so the steps wait for the pool as long as it works.
    static int StepUntil(const std::function<bool()>& step, const std::function<bool()>& done) {
        int frames = 0;
        while (!done() && ++frames < FrameLimit) {
            if (step()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
    static int StepUntil(WorldArrival& arrival, const std::function<bool()>& done) {
        return StepUntil([&arrival] { return arrival.Step({}); }, done);
    }

    ScriptedServer Server;
    LastingArt Art;
};

TEST_F(WorldArrivalTest, MakesTheArtThenBuildsTheViewOverManyFramesWithTheSurfacesPacked) {
    WorldArrival arrival(Server.Client, Art, TierSamples);
    EXPECT_FALSE(arrival.Step({})) << "the art library's first part";

    const int beforeTheView = StepUntil(arrival, [] { return World() != nullptr; });
    ASSERT_NE(World(), nullptr);
    EXPECT_GT(beforeTheView, 6) << "the art library's parts come one a frame, and there are more than that";
    const ArtLibrary* art = ArtLibrary::Instance();
    ASSERT_TRUE(GradeLooks::HasGrades(art));

    int camerasSeenOn = 0;
    const int building = StepUntil(arrival, [&] {
        for (const Camera* camera : World()->GetComponentsInChildren<Camera>(Inactive::Include))
            camerasSeenOn += camera->Enabled();
        return false;
    });
    ASSERT_LT(building, FrameLimit);
    EXPECT_EQ(camerasSeenOn, 0) << "a half-built world was drawn";
    EXPECT_TRUE(LooksPrewarm::TakeBaked(art)) << "the building surfaces were not taken in";
    EXPECT_EQ(Texture::CompressionsRunning(), 0) << "the first frame would wait for the packing";

    WorldView* view = arrival.TakeView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetNode(), World());
    EXPECT_TRUE(view->Cam()->Enabled());
    view->GetNode()->DestroyNow();
}

TEST_F(WorldArrivalTest, ArtMadeAheadLeavesTheArrivalOnlyTheView) {
    Time::Advance(LastingArt::LongestPoolWait + 1.0f);  // The player stays in the menu a while before joining.
    const int making = StepUntil([this] { return Art.Make(FrameRoom()); }, [] { return false; });
    ASSERT_LT(making, FrameLimit);
    EXPECT_GT(making, 6) << "the art library's parts come one a frame, however long the menu stood";
    ASSERT_NE(ArtLibrary::Instance(), nullptr);
    EXPECT_TRUE(Art.Make(FrameRoom())) << "made once";

    WorldArrival arrival(Server.Client, Art, TierSamples);
    arrival.Step({});
    EXPECT_NE(World(), nullptr) << "the first step of the arrival builds the view";
}

// A desktop's tier, which draws the surfaces at their full side, and the low tier, which leaves out their largest
// level.
class WorldArrivalTierTest : public WorldArrivalTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WorldArrivalTest::SetUp();
        CommandLine::Set({"-tier", GetParam()});
        MobileQuality::Apply();
    }
    void TearDown() override {
        CommandLine::Set({"-tier", "high"});
        MobileQuality::Apply();
        WorldArrivalTest::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(Tiers, WorldArrivalTierTest, ::testing::Values("high", "low"));

// The world's first frame may be drawn with its building surfaces baked at a quarter of their full side, a level or two
// smaller than the tier draws them; they are baked again at the tier's side, on the same materials that every piece
// already built wears, once a piece stands near enough for the difference to show.
TEST_P(WorldArrivalTierTest, SurfacesBakedSmallerFirstAreWornAtTheScenesSideOnceAPieceComesNear) {
    BuildingSkins::BakeSmallerFirst(true);
    WorldArrival arrival(Server.Client, Art, TierSamples);
    ASSERT_LT(StepUntil(arrival, [] { return false; }), FrameLimit);
    BuildingSkins::BakeSmallerFirst(false);
    const ArtLibrary* art = ArtLibrary::Instance();
    const MaterialPtr plaster = GradeLooks::StonePlaster(nullptr);
    const MaterialPtr shingles = BuildingSkins::Get(BuildGrade::Wood, nullptr).Shingles;
    const auto side = [](const MaterialPtr& material) { return material->GetTexture("_BaseMap")->Width(); };
    const int sceneSide = BuildingSkins::SharpSide(PlasterSide);
    ASSERT_EQ(sceneSide, std::string_view(GetParam()) == "low" ? PlasterSide / 2 : PlasterSide);
    EXPECT_EQ(side(plaster), PlasterSide / 4);
    EXPECT_EQ(side(shingles), PlasterSide / 4) << "the cabin's surfaces have the plaster's side";

    const float reach = LookWearers::Reach(ScreenRows);
    StructureTable::Records pieces;
    pieces[1] = MakeStructure({.Id = 1, .Kind = StructureKind::Box, .X = 1.0f});
    pieces[2] = MakeStructure({.Id = 2, .Kind = StructureKind::Wall, .Grade = BuildGrade::Stone, .X = reach + 1.0f});
    const auto sharpened = [&] { return LooksPrewarm::Sharpened(art, pieces, Vector3(0, 0, 0), reach); };
    for (int frame = 0; frame < FramesOfAFarBase; ++frame) {
        ASSERT_FALSE(sharpened());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // Time for the pool to bake, were it asked to.
    }
    EXPECT_EQ(side(shingles), PlasterSide / 4) << "baked again for a box, or a wall beyond reach";

    pieces[2]->X = reach - 1.0f;
    ASSERT_LT(StepUntil(sharpened, [] { return false; }), FrameLimit);
    EXPECT_EQ(side(plaster), sceneSide);
    EXPECT_EQ(side(shingles), sceneSide) << "a stone base may be of wood again in front of the player";
    EXPECT_EQ(plaster, GradeLooks::StonePlaster(nullptr)) << "the material that the pieces wear is the same";
    arrival.TakeView()->GetNode()->DestroyNow();
}

TEST_F(WorldArrivalTest, AViewLeftHalfBuiltGoesWithTheArrival) {
    {
        WorldArrival arrival(Server.Client, Art, TierSamples);
        StepUntil(arrival, [] { return World() != nullptr; });
        ASSERT_NE(World(), nullptr);
        arrival.Step({});
    }
    EXPECT_EQ(World(), nullptr);
}

}  // namespace
}  // namespace OstrelKethra::Client
