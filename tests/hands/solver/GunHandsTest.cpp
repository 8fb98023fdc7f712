#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/GunRests.h"
#include "hands/solver/HandContact.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;  // Metres, of a finger into the item or the other hand, and of a gap that should touch.
constexpr float Mm = 1000.0f;

// How far the fingers are from holding: the widest gap of a segment that should touch, or the deepest that any lies
// in the item or the other hand. The palm is the seat's to place and is left out: a hand moved here is not seated
// again.
struct Misfit {
    float Metres = 0.0f;
    std::string_view Part;
};

Misfit FingersOff(const GripMetrics::Result& held, const GripRequest& request) {
    const GripMetrics::Worst gap = GripMetrics::WorstGap(held, request);
    Misfit worst{gap.Gap, gap.Part};
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        if (-held.Gap[joint] > worst.Metres) worst = {-held.Gap[joint], HandRig::NameOf(joint)};
    }
    return worst;
}

std::string Named(const GunRest& gun) {
    return fmt::format("{} in {} person", OstrelKethra::NameOf(gun.Item), gun.Seen == View::First ? "first" : "third");
}

class GunHandsTest : public SceneTest {
protected:
    GunHandsTest() : main(SpawnCharacter(), false), support(SpawnCharacter(), true) {}

    // The gun at the origin with its first hand closed on it where that hand was recorded.
    GripTarget HoldWithFirstHand(const GunRest& gun) {
        GripTarget target;
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(gun.Item));
        target.Space = Node::Create("Gun");
        target.Refresh();
        HoldAt(main, gun.Main, {}, target);
        return target;
    }

    // Solved afresh with the hand this far from where it rests, and measured as the finger check does.
    static GripMetrics::Result HoldAt(HandRig& rig, const HandRest& hand, Vector3 offset, GripTarget& target) {
        rig.Hand->SetPosition(hand.Rest.Position + offset);
        rig.Hand->SetRotation(hand.Rest.Rotation.Normalized());
        HandPose pose(rig);
        pose.Snapshot();
        GripTarget solving = target;
        const HandAngles angles = HandContact::Solve(pose, solving, hand.Request);
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
        return GripMetrics::Measure(&rig, &target);
    }

    HandRig main;
    HandRig support;
};

// Where the finger check finds it, the second hand on every gun holds within its limits.
TEST_F(GunHandsTest, TheSecondHandOnEveryGunHoldsWithinTheLimitsWhereItRests) {
    ASSERT_TRUE(main.Valid && support.Valid);
    for (const GunRest& gun : GunRests) {
        GripTarget among = HoldWithFirstHand(gun);
        among.BlockWith(main);
        const GripMetrics::Result held = HoldAt(support, gun.Support, {}, among);
        const Misfit off = FingersOff(held, gun.Support.Request);
        EXPECT_LE(off.Metres, Limit) << Named(gun) << ", " << off.Part << ": " << held.ToString();
        RecordProperty(Named(gun), fmt::format("{:.1f} mm ({})", off.Metres * Mm, off.Part));
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
