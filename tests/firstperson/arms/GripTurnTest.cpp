#include "firstperson/arms/ViewArms.h"

#include <cmath>
#include <optional>

#include "EyeArmsTest.h"
#include "support/GripBoxes.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 At{0.12f, -0.2f, 0.3f};

class GripTurnTest : public EyeArmsTest {
protected:
    GripTurnTest() {
        item = Node::Create("Grip");
        item->SetParent(eye);
        surface = GripSurface::Build(BoxTriangles({0.015f, 0.045f, 0.019f}));
        ViewArmsSwitches::SmoothTurn = false;
    }
    ~GripTurnTest() override { ViewArmsSwitches::SmoothTurn = true; }

    // The right hand's rotation once it has taken a grip that bends the wrist. `blend` 1 has the index finger on the
    // trigger, where the hand keeps the grip's rotation exactly.
    std::optional<Quaternion> HandOn(Vector3 handle, bool turnsOnGrip, float blend, IndexMode index = IndexMode::Rest) {
        ViewArms* arms = FittedArms();
        if (!arms) return std::nullopt;
        item->SetLocalPosition(At);
        MeshFitRequest fit{.Surface = surface, .Space = item, .Blend = blend, .TurnsOnGrip = turnsOnGrip};
        fit.A.Index = index;
        fit.B.Index = IndexMode::Trigger;
        arms->SetMeshFit(false, fit);
        arms->SetHandsShaped({.Grip = Pose{At, Quaternion::LookRotation(handle, Vector3::Back)}}, {});
        return arms->RigOf(false).Hand->Rotation();
    }

    // Degrees that the hand turned on the grip, against the exact hold.
    float TurnOnGrip(Vector3 handle, bool turnsOnGrip, IndexMode index = IndexMode::Rest) {
        return Quaternion::Angle(*HandOn(handle, turnsOnGrip, 0.0f, index), *HandOn(handle, true, 1.0f));
    }

    Node* item = nullptr;
    GripSurfacePtr surface;
};

// A long gun's firing hand keeps the grip as placed however bent the wrist: turned in its palm's plane the fingers'
// roots dig into the gun under the trigger guard, and turned about its knuckles they leave the grip. Other hands still
// turn on the grip.
TEST_F(GripTurnTest, AHandBarredFromTurningOnTheGripKeepsItsHold) {
    if (!HandOn(Vector3::Up, true, 0.0f)) GTEST_SKIP() << "no character arms";
    // Handles slanted so that the wrist would bend: sideways one way and the other, and forwards.
    for (const Vector3 handle : {Vector3(0.6f, 0.8f, 0.0f), Vector3(-0.5f, 0.8f, 0.3f), Vector3(0.0f, 0.6f, 0.8f)}) {
        const Vector3 axis = handle.Normalized();
        EXPECT_GT(TurnOnGrip(axis, true), 5.0f) << "the turn is allowed here";
        EXPECT_LT(TurnOnGrip(axis, false), 0.5f);
    }
}

// A hand wrapped round a box or a bottle neither eases its wrist on it nor rolls about it as about a handle: turned,
// its palm came to lie on an edge and the box's corner went into the hand.
TEST_F(GripTurnTest, AHandRoundWhatFillsItKeepsItsHold) {
    if (!HandOn(Vector3::Up, true, 0.0f)) GTEST_SKIP() << "no character arms";
    for (const Vector3 handle : {Vector3(0.6f, 0.8f, 0.0f), Vector3(-0.5f, 0.8f, 0.3f), Vector3(0.0f, 0.6f, 0.8f)}) {
        const Vector3 axis = handle.Normalized();
        EXPECT_GT(TurnOnGrip(axis, true, IndexMode::Wrap), 5.0f) << "the turn is allowed here";
        EXPECT_LT(TurnOnGrip(axis, false, IndexMode::Wrap), 0.5f);
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
