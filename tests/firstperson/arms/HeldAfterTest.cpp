#include "firstperson/arms/ViewArms.h"

#include <optional>

#include "EyeArmsTest.h"
#include "hands/solver/HandGrip.h"
#include "platform/scene/Time.h"
#include "support/GripBoxes.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vector3 At{0.12f, -0.2f, 0.3f};
constexpr float Frame = 1.0f / 60.0f;
constexpr int SettleFrames = 240;

// How a hand comes to rest on an item, held alone or after another one.
class HeldAfterTest : public EyeArmsTest {
protected:
    HeldAfterTest() {
        item = Node::Create("Item");
        item->SetParent(eye);
        item->SetLocalPosition(At);
        HandGrip::Async = false;
    }
    ~HeldAfterTest() override { HandGrip::Async = true; }

    // Holds the item for a while, and returns where the hand came to rest.
    Vector3 Hold(ViewArms& arms, const GripSurfacePtr& surface, Quaternion grip) const {
        for (int frame = 0; frame < SettleFrames; ++frame) {
            Time::Advance(Frame);
            arms.SetMeshFit(false, {.Surface = surface, .Space = item, .TurnsOnGrip = true});
            arms.SetHandsShaped({.Grip = Pose{At, grip}}, {});
        }
        return arms.RigOf(false).Hand->Position();
    }

    std::optional<Vector3> HandAfter(std::optional<Quaternion> before, Quaternion grip) {
        ViewArms* arms = FittedArms();
        if (!arms) return std::nullopt;
        if (before) Hold(*arms, box, *before);
        return Hold(*arms, slab, grip);
    }

    Node* item = nullptr;
    GripSurfacePtr box = GripSurface::Build(BoxTriangles({0.015f, 0.045f, 0.019f}));
    GripSurfacePtr slab = GripSurface::Build(BoxTriangles({0.03f, 0.02f, 0.04f}));
};

// Raised to the face, the arm has more than one elbow it could settle in. Which one may not hang on the last item's.
TEST_F(HeldAfterTest, AnItemIsHeldAsIfNothingHadBeenHeldBefore) {
    const Quaternion grip = Quaternion::LookRotation(Vector3::Up, Vector3::Back);
    const std::optional<Vector3> alone = HandAfter(std::nullopt, grip);
    if (!alone) GTEST_SKIP() << "no character arms";

    for (const Vector3 handleBefore : {Vector3::Forward, Vector3::Right, Vector3(1.0f, 1.0f, 0.0f).Normalized()}) {
        const std::optional<Vector3> after = HandAfter(Quaternion::LookRotation(handleBefore, Vector3::Up), grip);
        ASSERT_TRUE(after);
        EXPECT_LT(Vector3::Distance(*after, *alone), 0.001f)
            << "after a handle along " << handleBefore.X << " " << handleBefore.Y << " " << handleBefore.Z;
    }
}

}  // namespace
}  // namespace OstrelKethra::Client
