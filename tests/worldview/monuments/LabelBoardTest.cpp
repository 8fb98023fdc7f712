/*
 * Checks how a board of floating labels is drawn, by reading back the mesh it makes. Each test
 * adds labels with a number and a name, calls Finish once to hang the board under the hall, then
 * calls Update with an eye position and inspects the corners, the count shown or the renderer. The
 * eye is passed to Update by hand, so moving the viewer needs no camera or frame; only the draw
 * call test steps frames.
 */
#include "worldview/monuments/LabelBoard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Renderer.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using Testing::StepFrame;

class LabelBoardTest : public Testing::SceneTest {
protected:
    // Valid only after Board.Finish, which puts the renderer under the hall; before it the lookup
    // has nothing to dereference.
    const Mesh& Drawn() const { return *Hall->GetComponentInChildren<MeshRenderer>()->GetMesh(); }
    // Four corners to a glyph and four more to its shadow, in drawing order, so the front belongs
    // to the farthest label drawn and the back to the nearest.
    const std::vector<Vector3>& Corners() const { return Drawn().Data().Positions; }

    Handle<Node> Hall = Node::Create("Hall");
    Camera* Eye = Testing::AddCamera({}, Vector3::Forward);
    LabelBoard Board;
};

TEST_F(LabelBoardTest, TheLabelsInRangeAreOneDrawFromTheFarthestToTheNearest) {
    // On a spiral round the eye, from 10 m out to 76 m, each on a bearing of its own.
    for (int i = 0; i < 40; ++i) {
        const float bearing = (-170.0f + 8.7f * i) * DegToRad, distance = 10.0f + 1.7f * i;
        Board.Add({distance * std::sin(bearing), 0.0f, distance * std::cos(bearing)}, std::to_string(i), "Валун",
                  false);
    }
    Board.Finish(Hall.Get());
    Board.Update({});
    StepFrame();
    EXPECT_EQ(StepFrame().DrawCalls, 1);
    // Label 35 stands at 10 + 1.7 * 35 = 69.5 m and label 36 at 71.2 m, so 0 to 35 are shown.
    EXPECT_EQ(Board.ShownCount(), 36);  // Those under 70 m.
    EXPECT_GT(Corners().front().Flat().Length(), 65.0f);
    EXPECT_LT(Corners().back().Flat().Length(), 11.0f);
}

TEST_F(LabelBoardTest, ALabelThatANearerOneCoversFromTheEyeIsLeftOut) {
    Board.Add({0, 0, 5}, "1", "Деревянная стена", false);
    Board.Add({0, 0.5f, 25}, "111", "Крыша", false);
    Board.Finish(Hall.Get());
    Board.Update({});
    const std::size_t nearOnly = Corners().size();
    EXPECT_EQ(nearOnly, (1 + 15) * 2 * 4u);  // The near label's glyphs but the space, each with its shadow.
    // The farthest label drawn comes first, so a first corner short of 6 m means the one at 25 m
    // is absent.
    EXPECT_LT(Corners().front().Z, 6.0f);
    Board.Update({-4, 0, 0});  // From aside the two stand apart.
    EXPECT_EQ(Corners().size(), nearOnly + (3 + 5) * 2 * 4u);
}

TEST_F(LabelBoardTest, ANameTooSmallToReadIsLeftOutAndTheNumberAfterIt) {
    Board.Add({0, 0, 0}, "7", "Валун", true);
    Board.Finish(Hall.Get());
    const auto cornersFrom = [&](float distance) {
        Board.Update({0, 0, -distance});
        return Corners().size();
    };
    const std::size_t both = cornersFrom(10.0f);  // The small name reads within 16.5 m, its number within 48 m.
    const std::size_t number = cornersFrom(30.0f);
    EXPECT_EQ(number, 2 * 4u);  // One glyph and its shadow.
    EXPECT_EQ(both, number + 5 * 2 * 4u);
    // The label is still within 70 m here; it goes because even its number is too small past 48 m.
    EXPECT_EQ(cornersFrom(60.0f), 0u);
    EXPECT_TRUE(Hall->GetComponentInChildren<MeshRenderer>()->ForceRenderingOff);
}

TEST_F(LabelBoardTest, ALabelFacesTheCameraUprightAndKeepsItsTurnStraightBelowIt) {
    Board.Add({0, 5, 10}, "12", "Пень", false);
    Board.Finish(Hall.Get());
    Board.Update({0, 5, 0});
    // A copy, because Corners() refers to the mesh's own data, which the next Update may rewrite.
    const std::vector<Vector3> facingNorth = Corners();
    for (const Vector3& corner : facingNorth) EXPECT_NEAR(corner.Z, 10.0f, 0.03f);  // Its shadow a step behind.
    // Straight below, the level direction to the eye has no length and gives no bearing, so the
    // last turn must stay, exactly.
    Board.Update({0, 0, 10});
    ASSERT_EQ(Corners().size(), facingNorth.size());
    for (std::size_t i = 0; i < facingNorth.size(); ++i) EXPECT_EQ(Corners()[i], facingNorth[i]);
    Board.Update({10, 5, 10});
    for (const Vector3& corner : Corners()) EXPECT_NEAR(corner.X, 0.0f, 0.03f);
}

TEST_F(LabelBoardTest, TheSheetIsPaintedOnlyOnceALabelFirstComesWithinRange) {
    Board.Add({0.0f, 0.0f, 10.0f}, "7", "Ель", false);
    Board.Finish(Hall.Get());
    const Material& material = *Hall->GetComponentInChildren<MeshRenderer>()->GetMaterial(0);
    Board.Update({0.0f, 0.0f, -80.0f});
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(Board.ShownCount(), 0);

    // 60 m off, against 90 m before.
    Board.Update({0.0f, 0.0f, -50.0f});
    EXPECT_NE(material.GetTexture("_MainTex"), nullptr);
    ASSERT_EQ(Board.ShownCount(), 1);
    EXPECT_FALSE(Corners().empty());
}

TEST_F(LabelBoardTest, WalkingAndTurningAmongTheLabelsAllocatesNothing) {
    for (int i = 0; i < 60; ++i) Board.Add({i * 1.5f, 0.0f, 5.0f}, std::to_string(i + 100), "Деревянная стена", false);
    Board.Finish(Hall.Get());
    // From here only labels 0 to 46 are within 70 m, yet the walk later shows all 60, so room for
    // them must exist already.
    Board.Update({0, 1, 0});  // The sheet's picture is painted as the first label comes near.
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    for (int step = 0; step < 50; ++step) Board.Update({step * 2.0f, 1.0f, -step * 0.5f});
    Board.Update({45.0f, 1.0f, 0.0f});
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread() - before, 0);
    EXPECT_EQ(Board.ShownCount(), 60);  // All at once.
}

}  // namespace
}  // namespace OstrelKethra::Client
