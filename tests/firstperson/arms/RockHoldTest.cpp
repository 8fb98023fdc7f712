#include <gtest/gtest.h>

#include "firstperson/arms/ViewPoses.h"
#include "meshes/Models.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client {
namespace {

// The hand grips the rock at its centre, so the grip's radius is how far the palm stands from it: within the rock's
// reach as held, the palm rests on its faces rather than sinking in or standing off.
TEST(RockHoldTest, ThePalmRestsOnTheRockAsItIsDrawn) {
    const ViewPoses::HoldPose& pose = ViewPoses::For(ItemId::Rock);
    const Vector3 half = Models::Held(ItemId::Rock)->LocalBounds().Extents * pose.Scale;
    const float nearest = std::min({half.X, half.Y, half.Z});
    const float farthest = std::max({half.X, half.Y, half.Z});

    EXPECT_LT(pose.Right.Point.Length(), 1e-6f);
    EXPECT_GE(pose.Right.Radius, nearest * 0.85f);
    EXPECT_LE(pose.Right.Radius, farthest);
}

}  // namespace
}  // namespace OstrelKethra::Client
