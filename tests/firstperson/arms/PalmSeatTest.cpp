#include "firstperson/arms/character/PalmSeat.h"

#include <cmath>

#include "hands/solver/HandGrip.h"
#include "hands/surface/GripSurface.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "support/Characters.h"
#include "support/GripBoxes.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using Testing::SceneTest;

constexpr float Sunk = 0.005f;   // How far the palm's foremost skin is in the block.
constexpr float Press = 0.001f;  // How far the palm may stay in.

// A hand on a block wider than it, whose face lies across the palm.
class PalmSeatTest : public SceneTest {
protected:
    PalmSeatTest() : character(Testing::SpawnCharacter()), arm(character, false), rig(character, false) {
        HandGrip::Async = false;
        ViewArmsSwitches::SmoothSeat = false;
        const Vector3 normal = rig.PalmNormalW();
        grip = {arm.GripPoint(), arm.Hand->Rotation() * arm.GripRot};
        block = Node::Create("Block");
        block->SetPosition(grip.Position + normal * (Foremost() - Sunk + BlockHalf.Z));
        block->SetRotation(Quaternion::LookRotation(normal, rig.AcrossW()));
        fit = {.Surface = GripSurface::Build(BoxTriangles(BlockHalf)), .Space = block};
    }
    ~PalmSeatTest() override {
        HandGrip::Async = true;
        ViewArmsSwitches::SmoothSeat = true;
    }

    // How far the palm's skin reaches out of the grip point towards the item.
    float Foremost() const {
        float foremost = -Infinity;
        for (const Vector3 point : rig.PalmSkin)
            foremost =
                std::max(foremost, Vector3::Dot(arm.Hand->TransformVector(point - arm.GripPos), rig.PalmNormalW()));
        return foremost;
    }

    // The hand tips about the grip point, as its wrist eases or turns it off the wanted grip.
    void TipHand(float degrees) const {
        arm.Hand->SetRotation(Quaternion::AngleAxis(degrees, rig.AcrossW()) * arm.Hand->Rotation());
    }

    static constexpr Vector3 BlockHalf{0.12f, 0.12f, 0.05f};
    Animator& character;
    ArmSkeleton arm;
    HandRig rig;
    Pose grip;
    Node* block = nullptr;
    MeshFitRequest fit;
};

TEST_F(PalmSeatTest, AHandTurnedOnTheSameGripIsSeatedAsItNowLies) {
    ASSERT_TRUE(rig.Valid);
    PalmSeat seat(arm, rig);
    seat.Step(grip, fit);
    const float level = seat.Shown();
    ASSERT_NEAR(level, Sunk - Press, 0.0005f);

    TipHand(25.0f);
    seat.Step(grip, fit);
    PalmSeat fresh(arm, rig);
    fresh.Step(grip, fit);
    ASSERT_GT(std::abs(fresh.Shown() - level), 0.002f) << "tipped, the palm lies at another depth";
    EXPECT_NEAR(seat.Shown(), fresh.Shown(), 1e-4f);
}

// Grips a millimetre apart share a depth, worked out where the first of them lay. A grip that comes to rest elsewhere
// among them is seated again where it lies, as a hand that came straight there would be.
TEST_F(PalmSeatTest, AGripThatComesToRestIsSeatedWhereItLiesNotWhereItsDepthWasFirstWorkedOut) {
    ASSERT_TRUE(rig.Valid);
    // Across the block's face, within the millimetre that shares one depth.
    const float along = block->InverseTransformPoint(grip.Position).Z * 1000.0f;
    const float centre = std::round(along);
    const float restsAt = along < centre ? centre + 0.45f : centre - 0.45f;
    const Pose rest{grip.Position + rig.PalmNormalW() * ((restsAt - along) * 0.001f), grip.Rotation};

    PalmSeat seat(arm, rig);
    seat.Step(grip, fit);
    PalmSeat straight(arm, rig);
    straight.Step(rest, fit);
    ASSERT_GT(std::abs(straight.Shown() - seat.Shown()), 0.0004f) << "the two grips lie at other depths";

    for (int frame = 0; frame < 10; ++frame) {
        Platform::Time::Advance(1.0f / 60.0f);
        seat.Step(rest, fit);
    }
    EXPECT_NEAR(seat.Shown(), straight.Shown(), 1e-5f);
}

}  // namespace
}  // namespace OstrelKethra::Client
