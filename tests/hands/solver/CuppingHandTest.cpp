#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/PlacedHand.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;  // Metres, of any skin into the item or the other hand, and of a gap that should touch.
constexpr float RestStep = 0.0005f;
constexpr int RestSteps = 2;  // Each way along the item's width and height; half as many along it.

// The first-person second hand on the flare gun, cupping the first hand, in the gun's frame: where it comes to rest,
// and the first hand's finger segments it closes among (ends in metres, and girth).
const Pose CuppingHand{{-0.06736f, -0.15515f, -0.05946f}, {0.03102f, -0.09428f, -0.99494f, 0.01547f}};
const std::array<GripCapsule, HandRig::Count> FirstHand{{
    {{0.03827f, -0.04964f, -0.04645f}, {0.02098f, -0.04196f, -0.00652f}, 0.01045f},    // index root
    {{0.02098f, -0.04196f, -0.00652f}, {0.00956f, -0.03778f, 0.01545f}, 0.00929f},     // index middle
    {{0.00956f, -0.03777f, 0.01545f}, {-0.00166f, -0.03402f, 0.03530f}, 0.00824f},     // index tip
    {{0.03929f, -0.07080f, -0.04477f}, {0.01151f, -0.07017f, -0.00514f}, 0.01054f},    // middle root
    {{0.01151f, -0.07016f, -0.00514f}, {-0.01625f, -0.07046f, -0.01355f}, 0.00938f},   // middle middle
    {{-0.01625f, -0.07047f, -0.01355f}, {-0.02783f, -0.07097f, -0.03457f}, 0.00832f},  // middle tip
    {{0.03952f, -0.09113f, -0.04824f}, {0.01288f, -0.09339f, -0.01189f}, 0.01003f},    // ring root
    {{0.01288f, -0.09337f, -0.01186f}, {-0.01377f, -0.09285f, -0.01668f}, 0.00894f},   // ring middle
    {{-0.01377f, -0.09285f, -0.01668f}, {-0.02786f, -0.09145f, -0.03551f}, 0.00793f},  // ring tip
    {{0.03722f, -0.10976f, -0.05477f}, {0.01738f, -0.11404f, -0.02505f}, 0.00927f},    // little root
    {{0.01738f, -0.11403f, -0.02502f}, {0.00182f, -0.11590f, -0.01135f}, 0.00825f},    // little middle
    {{0.00182f, -0.11590f, -0.01135f}, {-0.01595f, -0.11370f, -0.02289f}, 0.00732f},   // little tip
    {{0.01529f, -0.06130f, -0.10968f}, {-0.02179f, -0.05157f, -0.08570f}, 0.01687f},   // thumb root
    {{-0.02179f, -0.05157f, -0.08570f}, {-0.03097f, -0.07159f, -0.06141f}, 0.01139f},  // thumb middle
    {{-0.03097f, -0.07159f, -0.06140f}, {-0.03901f, -0.08990f, -0.03945f}, 0.00982f},  // thumb tip
}};
constexpr GripRequest Cupping{.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along};

class CuppingHandTest : public SceneTest {
protected:
    CuppingHandTest() : rig(SpawnCharacter(), true) {
        gun.Surface = GripSurface::Build(GripSurface::TrianglesOf(ItemId::FlareGun));
        gun.Space = Node::Create("FlareGun");
        gun.Refresh();
        gun.Capsules.assign(FirstHand.begin(), FirstHand.end());
    }

    // Solved afresh with the hand this far from where it rests, and measured as the finger check does.
    GripMetrics::Result HoldAt(Vector3 offset) {
        PlaceHand(rig, {CuppingHand.Position + offset, CuppingHand.Rotation});
        HandPose pose(rig);
        pose.Snapshot();
        GripTarget solving = gun;
        const HandAngles angles = HandContact::Solve(pose, solving, Cupping);
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
        return GripMetrics::Measure(&rig, &gun);
    }

    HandRig rig;
    GripTarget gun;
};

// Where the hand comes to rest turns on frame times and on when its seat was worked out, by up to a millimetre either
// way. At every place of a lattice round where the arms hold it, the hand keeps every segment within the finger
// check's limits; held 3 mm further back along the gun, the ball of its thumb sank up to 4 mm into the first hand's
// fingers at some of them.
TEST_F(CuppingHandTest, TheFlareGunsSecondHandHoldsWithinTheLimitsWhereverItComesToRest) {
    ASSERT_TRUE(rig.Valid && gun.Surface);
    float worst = 0.0f;
    std::string worstAt;
    for (int across = -RestSteps; across <= RestSteps; ++across) {
        for (int up = -RestSteps; up <= RestSteps; ++up) {
            for (int along = -RestSteps; along <= RestSteps; along += 2) {
                const Vector3 offset = Vector3(across, up, along) * RestStep;
                const GripMetrics::Result held = HoldAt(offset);
                const GripMetrics::Worst gap = GripMetrics::WorstGap(held, Cupping);
                const std::string at =
                    fmt::format("({}, {}, {}) mm: ", offset.X * 1000.0f, offset.Y * 1000.0f, offset.Z * 1000.0f) +
                    held.ToString();
                EXPECT_LE(held.Pen, Limit) << held.PenAt << " at " << at;
                EXPECT_LE(gap.Gap, Limit) << gap.Part << " at " << at;
                if (Max(held.Pen, gap.Gap) <= worst) continue;
                worst = Max(held.Pen, gap.Gap);
                worstAt = at;
            }
        }
    }
    RecordProperty("worst", fmt::format("{:.1f} mm at {}", worst * 1000.0f, worstAt));
}

}  // namespace
}  // namespace OstrelKethra::Testing
