// A showcase out of the first frame's sight is built in the frames after it, and one in sight before it; of one in
// sight, the mannequins that the ground hides are built after it. Table items too far to be drawn are made only once
// the camera comes within sight of them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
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

    static int ItemExhibits() {
        return static_cast<int>(std::ranges::count(ShowcaseLayout::Exhibits(), ExhibitType::Item, &Exhibit::Type));
    }

    // Brings the camera toward the first item 5 m a frame from 400 m off until every table item is made, looking at
    // what there is after each frame, and gives how many were made in the first frame that made any: 0 where not all
    // were made on the way.
    int ApproachUntilItemsMade(const std::function<void()>& eachFrame = [] {}) {
        const Vector3 item = FirstItem();
        int first = 0;
        for (float away = 400.0f; away > 6.0f; away -= 5.0f) {
            LookFrom(item + Vector3(0.0f, 1.5f, -away), item);
            Run(FrameSeconds);
            eachFrame();
            if (first == 0) first = TableItems();
            if (TableItems() == ItemExhibits()) return first;
        }
        return 0;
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
    EXPECT_EQ(TableItems(), 0) << "made 400 m off, where none is drawn";

    const int madeFirst = ApproachUntilItemsMade();
    EXPECT_GT(madeFirst, 0);
    EXPECT_LT(madeFirst, ItemExhibits()) << "all made as the first came within sight";
    EXPECT_GT(TableItems(), 20);
}

// Models placed from the art come with their levels switched off; they too must leave the 400 m of the hall undrawn.
TEST_F(MidwayShowcaseTest, LeavesEveryTableItemUndrawnOnceTooSmallToMakeOut) {
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    std::set<std::string> drawnFarOff;
    ASSERT_GT(ApproachUntilItemsMade([&] {
                  for (const Exhibit& exhibit : ShowcaseLayout::Exhibits()) {
                      Node* model = View->GetNode()->FindDeep("Exhibit " + std::to_string(exhibit.Number));
                      if (exhibit.Type != ExhibitType::Item || !model) continue;
                      if (std::ranges::none_of(model->GetComponentsInChildren<LodGroup>(), &LodGroup::Enabled))
                          drawnFarOff.insert(exhibit.Name);
                  }
              }),
              0);
    EXPECT_TRUE(drawnFarOff.empty()) << *drawnFarOff.begin() << " is drawn however far off";
}

// Until then each item is drawn on its own, where it stands, so that none is missing while the join goes on.
TEST_F(MidwayShowcaseTest, JoinsItsTableItemsOnlyOnceTheCameraComesNearWithEveryItemWhereItStood) {
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    std::optional<Bounds> single;
    bool joinedEarly = false;
    ASSERT_GT(ApproachUntilItemsMade([&] {
                  const std::optional<Bounds> now = JoinableOfItems();
                  if (now) single ? single->Encapsulate(*now) : void(single = now);
                  joinedEarly |= Joined() != nullptr && TableItems() < ItemExhibits();
              }),
              0);
    ASSERT_TRUE(single);
    EXPECT_FALSE(joinedEarly) << "joined before every item was made";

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

TEST_F(MidwayInSightShowcaseTest, HasItsMannequinsBuiltBeforeTheFirstFrameAndItsTableItemsOnlyOnceNear) {
    EXPECT_GT(Exhibits(), 5);
    EXPECT_EQ(TableItems(), 0);
    EXPECT_EQ(View->GetNode()->FindDeep("Table items"), nullptr);
    EXPECT_EQ(Labels(), nullptr);

    const int mannequins = Exhibits();
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_EQ(Exhibits(), mannequins) << "a mannequin was built twice, or an item far off";
    ASSERT_GT(ApproachUntilItemsMade(), 0);
    EXPECT_GT(TableItems(), 20);
}

// Its table items wait for the camera, so what is left may take no more than a frame.
TEST_F(FarShowcaseTest, IsBuiltInTheFramesAfterTheFirst) {
    ASSERT_LT(View->Cam()->FarPlane, 1700.0f) << "the showcase would stand in sight";
    EXPECT_EQ(Begun(), nullptr);

    Run(FrameSeconds);
    EXPECT_NE(Begun(), nullptr) << "nothing was built in the world's first frame";
    ASSERT_TRUE(RunUntil([&] { return Labels() != nullptr; }));
    EXPECT_GT(Exhibits(), 5) << "the mannequins";
    EXPECT_EQ(TableItems(), 0) << "made 1,800 m off";
}

}  // namespace
}  // namespace OstrelKethra::Client
