// A showcase out of the first frame's sight is built in the frames after it, and one in sight before it; of one in
// sight, the table items where all stand too far to be drawn, and the mannequins that the ground hides, are built
// after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "avatar/driver/PlayerAvatar.h"
#include "platform/render/Camera.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/pipeline/GroundOcclusion.h"
#include "shared/world/monuments/showcase/ShowcaseLayout.h"
#include "worldview/WorldViewFixture.h"
#include "worldview/monuments/TableItems.h"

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

    static int ItemExhibits() {
        return static_cast<int>(std::ranges::count(ShowcaseLayout::Exhibits(), ExhibitType::Item, &Exhibit::Type));
    }

    // Round the renderers of the table items' models that a join would take over, while any is left.
    std::optional<Bounds> JoinableOfItems() const {
        std::optional<Bounds> round;
        for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
            Node* model = View->GetNode()->FindDeep("Exhibit " + std::to_string(exhibit.Number));
            if (exhibit.Type != ExhibitType::Item || !model) continue;
            for (MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>()) {
                if (Client::TableItems::Joinable(*renderer)) Encapsulate(round, *renderer);
            }
        }
        return round;
    }

    // Round the renderer's vertices where they stand, closer than round its bounds turned.
    static void Encapsulate(std::optional<Bounds>& round, const MeshRenderer& renderer) {
        const Matrix4& toWorld = renderer.GetNode()->LocalToWorld();
        for (const Vector3& position : renderer.GetMesh()->Data().Positions) {
            const Vector3 at = toWorld.MultiplyPoint(position);
            round ? round->Encapsulate(at) : void(round = Bounds(at, Vector3::Zero));
        }
    }

    // Round what draws the picture, leaving out what only casts shadows.
    static Bounds DrawnBounds(Node& node) {
        std::optional<Bounds> round;
        for (MeshRenderer* renderer : node.GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->Shadows == ShadowMode::ShadowsOnly) continue;
            round ? round->Encapsulate(renderer->WorldBounds()) : void(round = renderer->WorldBounds());
        }
        return round.value_or(Bounds());
    }

    Node* Joined() const { return View->GetNode()->FindDeep("Table items"); }

    Vector3 FirstItem() const {
        const MonumentPlacement& place = Greeting.Monuments.front();
        const auto item = std::ranges::find(ShowcaseLayout::Exhibits(), ExhibitType::Item, &Exhibit::Type);
        return {place.X + item->X, place.Y + ShowcaseLayout::TableTop, place.Z + item->Z};
    }

    // Made with the first exhibit, which may be one that the server's own pieces show and that adds no node of its own.
    Node* Begun() const { return View->GetNode()->FindDeep("Showcase"); }

    // Made once the last exhibit is.
    Node* Labels() const { return View->GetNode()->FindDeep("Labels"); }

    std::vector<PlayerAvatar*> Mannequins() const {
        return Begun()->GetComponentsInChildren<PlayerAvatar>(Inactive::Include);
    }

    // Of the mannequins, those whose hands have their grip, and all.
    std::pair<int, int> GrippingMannequins() const {
        std::pair<int, int> count;
        for (PlayerAvatar* avatar : Mannequins()) {
            count.first += avatar->Grip() != nullptr;
            ++count.second;
        }
        return count;
    }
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
    EXPECT_EQ(Labels(), nullptr) << "the labels are finished once the last exhibit is built";

    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_GT(Exhibits() - TableItems(), 5) << "the mannequins";
    EXPECT_EQ(TableItems(), ItemExhibits()) << "every table item is made with the view, however far off";
}

// Models placed from the art come with their levels switched off; they too must leave the 400 m of the hall undrawn.
TEST_F(MidwayShowcaseTest, LeavesEveryTableItemUndrawnOnceTooSmallToMakeOut) {
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
        Node* model = View->GetNode()->FindDeep("Exhibit " + std::to_string(exhibit.Number));
        if (exhibit.Type != ExhibitType::Item || !model) continue;
        EXPECT_TRUE(std::ranges::any_of(model->GetComponentsInChildren<LodGroup>(), &LodGroup::Enabled))
            << exhibit.Name << " is drawn however far off";
    }
}

// Until then each item is drawn on its own, where it stands, so that none is missing while the join goes on.
TEST_F(MidwayShowcaseTest, JoinsItsTableItemsOnlyOnceTheCameraComesNearWithEveryItemWhereItStood) {
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    const std::optional<Bounds> single = JoinableOfItems();
    ASSERT_TRUE(single);
    Run(1.0f);
    EXPECT_EQ(Joined(), nullptr) << "joined 400 m off, where none is drawn";

    const Vector3 item = FirstItem();
    LookFrom(item + Vector3(0.0f, 1.5f, -6.0f), item);
    ASSERT_TRUE(RunUntil([&] { return Joined() != nullptr && !JoinableOfItems(); })) << "never joined";
    const Bounds joined = DrawnBounds(*Joined());
    EXPECT_LT(Vector3::Distance(joined.Min(), single->Min()), 1e-3f);
    EXPECT_LT(Vector3::Distance(joined.Max(), single->Max()), 1e-3f);
}

// The hands' grip is what a mannequin holds its demonstration's items with; far off it holds nothing.
TEST_F(MidwayShowcaseTest, GivesItsMannequinsTheirGripOnlyOnceTheCameraComesNear) {
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    Run(1.0f);
    const auto [farGripping, mannequins] = GrippingMannequins();
    EXPECT_GT(mannequins, 5);
    EXPECT_EQ(farGripping, 0) << "made 400 m off";

    for (PlayerAvatar* avatar : Mannequins()) {
        const Vector3 feet = avatar->GetNode()->Position();
        LookFrom(feet + Vector3(0.0f, 1.5f, -6.0f), feet);
        Run(FrameSeconds);
        EXPECT_NE(avatar->Grip(), nullptr) << "still without one 6 m off";
    }
    EXPECT_EQ(GrippingMannequins().first, mannequins);
}

TEST_F(MidwayInSightShowcaseTest, HasItsMannequinsBuiltBeforeTheFirstFrameAndItsTableItemsAfterIt) {
    EXPECT_GT(Exhibits(), 5);
    EXPECT_EQ(TableItems(), 0);
    EXPECT_EQ(View->GetNode()->FindDeep("Table items"), nullptr);
    EXPECT_EQ(Labels(), nullptr);

    const int mannequins = Exhibits();
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_EQ(Exhibits() - TableItems(), mannequins) << "a mannequin was built twice";
    EXPECT_EQ(TableItems(), ItemExhibits());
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
