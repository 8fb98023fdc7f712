#include "firstperson/arms/ViewArms.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "support/Characters.h"
#include "support/GripBoxes.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using Testing::SceneTest;

constexpr Vector3 Shoulders{0.0f, -0.29f, -0.02f};
constexpr Vector3 At{0.12f, -0.2f, 0.3f};

class GripTurnTest : public SceneTest {
protected:
    GripTurnTest() {
        Testing::Characters();
        eye = Node::Create("Eye");
        item = Node::Create("Grip");
        item->SetParent(eye);
        surface = GripSurface::Build(BoxTriangles({0.015f, 0.045f, 0.019f}));
        ViewArmsSwitches::SmoothTurn = false;
    }
    ~GripTurnTest() override { ViewArmsSwitches::SmoothTurn = true; }

    // Degrees between the right hand's fingers and the handle, once the hand has taken a grip that bends the wrist.
    // `blend` 1 has the index finger on the trigger, where the hand keeps the grip's rotation exactly.
    float FingersToHandle(Vector3 handle, bool turnsSideways, float blend) {
        ViewArms* arms = ViewArms::Create(0, eye, 0);
        if (!arms) return NAN;
        arms->FitShoulders(Shoulders);
        item->SetLocalPosition(At);
        MeshFitRequest fit{.Surface = surface, .Space = item, .Blend = blend, .TurnsSideways = turnsSideways};
        fit.A.Index = IndexMode::Rest;
        fit.B.Index = IndexMode::Trigger;
        arms->SetMeshFit(false, fit);
        arms->SetHandsShaped({.Grip = Pose{At, Quaternion::LookRotation(handle, Vector3::Back)}}, {});
        const Vector3 fingers = arms->RigOf(false).AlongW();
        return Vector3::Angle(fingers, eye->TransformDirection(handle));
    }

    Node* eye = nullptr;
    Node* item = nullptr;
    GripSurfacePtr surface;
};

// A long gun's firing hand eases a bent wrist by flexing it only: turned in its palm's plane, the fingers' roots
// would dig into the gun under the trigger guard. Other hands still turn sideways on the grip.
TEST_F(GripTurnTest, AHandBarredFromTurningSidewaysKeepsTheWristsSidewaysBend) {
    if (!ViewArms::Create(0, eye, 0)) GTEST_SKIP() << "no character arms";
    // Handles slanted so that the wrist would bend sideways, one each way.
    for (const Vector3 handle : {Vector3(0.6f, 0.8f, 0.0f), Vector3(-0.5f, 0.8f, 0.3f)}) {
        const Vector3 axis = handle.Normalized();
        const float exact = FingersToHandle(axis, true, 1.0f);
        EXPECT_GT(std::abs(FingersToHandle(axis, true, 0.0f) - exact), 5.0f) << "the turn is allowed here";
        EXPECT_NEAR(FingersToHandle(axis, false, 0.0f), exact, 0.5f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
