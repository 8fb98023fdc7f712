// A showcase out of the first frame's sight is built in the frames after it, and one in sight before it; of one in
// sight, the table items where all stand too far to be drawn, and the mannequins that the ground hides, are built
// after it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/render/Camera.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "worldview/WorldViewFixture.h"

namespace OstrelKethra::Client {
namespace {

class ShowcaseLaterTest : public WorldViewFixture {
protected:
    // Built a step at a time, as in a window; the frames' clock stands still, so the steps wait for the pool.
    void SetUp() override {
        RegisterContent();
        Server.Welcome(Greeting);
        View = Node::Create("World")->AddComponent<WorldView>();
        View->BuildUnseenLater = true;
        while (!View->Build(Server.Client)) {
            // The view's camera is reached through its parts only once they are built.
            Camera* camera = View->GetNode()->GetComponentInChildren<Camera>();
            if (!GroundOccludes() && camera && camera->Ground) camera->Ground->Enabled = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Whether the camera leaves out of its view what the ground hides.
    virtual bool GroundOccludes() const { return true; }

    void PlaceShowcase(float metresAway) { Greeting.Monuments = {{MonumentKind::Showcase, metresAway, 0.0f, 0.0f}}; }

    int Exhibits() const {
        int count = 0;
        View->GetNode()->ForEachNode([&count](Node& node) { count += node.Name().starts_with("Exhibit"); });
        return count;
    }

    // The table items' models, each named after its exhibit.
    int TableItems() const {
        int count = 0;
        for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
            const std::string name = "Exhibit " + std::to_string(exhibit.Number);
            count += exhibit.Type == ExhibitType::Item && View->GetNode()->FindDeep(name) != nullptr;
        }
        return count;
    }

    // Made with the first exhibit, which may be one that the server's own pieces show and that adds no node of its own.
    Node* Begun() const { return View->GetNode()->FindDeep("Showcase"); }

    // Made once the last exhibit is.
    Node* Labels() const { return View->GetNode()->FindDeep("Labels"); }
};

class NearShowcaseTest : public ShowcaseLaterTest {
protected:
    NearShowcaseTest() { PlaceShowcase(0.0f); }
};

class MidwayShowcaseTest : public ShowcaseLaterTest {
protected:
    MidwayShowcaseTest() { PlaceShowcase(400.0f); }
};

// The ground, which hides the midway showcase's mannequins from where the player stands, hides nothing.
class MidwayInSightShowcaseTest : public MidwayShowcaseTest {
protected:
    bool GroundOccludes() const override { return false; }
};

class FarShowcaseTest : public ShowcaseLaterTest {
protected:
    FarShowcaseTest() { PlaceShowcase(1800.0f); }
};

TEST_F(NearShowcaseTest, IsBuiltBeforeTheFirstFrame) {
    EXPECT_GT(Exhibits(), 20);
    EXPECT_NE(Labels(), nullptr);
}

TEST_F(MidwayShowcaseTest, IsBuiltAfterTheFirstFrameWhereTheGroundHidesItsMannequinsAndItsItemsStandTooFar) {
    ASSERT_GT(View->Cam()->FarPlane, 500.0f) << "the showcase would stand out of sight";
    EXPECT_NE(Begun(), nullptr) << "its plants are built before the first frame";
    EXPECT_EQ(Exhibits(), 0);
    EXPECT_EQ(Labels(), nullptr) << "the labels are finished once the table items are joined";

    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_GT(Exhibits() - TableItems(), 5) << "the mannequins";
    EXPECT_GT(TableItems(), 20);
    EXPECT_NE(View->GetNode()->FindDeep("Table items"), nullptr);
}

TEST_F(MidwayInSightShowcaseTest, HasItsMannequinsBuiltBeforeTheFirstFrameAndItsTableItemsAfterIt) {
    EXPECT_GT(Exhibits(), 5);
    EXPECT_EQ(TableItems(), 0);
    EXPECT_EQ(View->GetNode()->FindDeep("Table items"), nullptr);
    EXPECT_EQ(Labels(), nullptr);

    const int mannequins = Exhibits();
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_EQ(Exhibits() - TableItems(), mannequins) << "a mannequin was built twice";
    EXPECT_GT(TableItems(), 20);
}

TEST_F(FarShowcaseTest, IsBuiltOverTheFramesAfterTheFirst) {
    ASSERT_LT(View->Cam()->FarPlane, 1700.0f) << "the showcase would stand in sight";
    EXPECT_EQ(Begun(), nullptr);

    Run(FrameSeconds);
    EXPECT_NE(Begun(), nullptr) << "nothing was built in the world's first frame";
    EXPECT_EQ(Labels(), nullptr) << "all was built in one frame";
    const int afterOneFrame = Exhibits();

    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_GT(Exhibits(), afterOneFrame);
}

}  // namespace
}  // namespace OstrelKethra::Client
