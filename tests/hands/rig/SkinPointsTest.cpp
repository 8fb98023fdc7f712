#include <gtest/gtest.h>

#include <thread>

#include "hands/diagnostics/GripMetrics.h"
#include "hands/rig/HandPose.h"
#include "hands/solver/FingerFit.h"
#include "platform/render/RenderStats.h"
#include "support/Characters.h"
#include "support/GripBoxes.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

class SkinPointsTest : public SceneTest, public testing::WithParamInterface<float> {};

// The solver sees each segment where the drawn skin has it, however the joints bend: its clearance of a rod that lies
// along the curled fingers is the one that the grip check measures on the skinned mesh.
TEST_P(SkinPointsTest, ASegmentsClearanceIsTheDrawnSkins) {
    const HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    const float curl = GetParam();
    for (int joint = 0; joint < HandRig::Count; ++joint)
        rig.Set(joint, curl * HandRig::MaxOf(joint), HandRig::PhalanxOf(joint) == Phalanx::Proximal ? 4.0f : 0.0f);

    GripTarget target;
    for (int finger = Finger::Index; finger <= Finger::Thumb; ++finger) {
        const int tip = HandRig::Id(finger, Phalanx::Distal);
        const Vector3 beside = rig.B(tip) + rig.PalmNormalW() * 0.012f;
        target.Capsules.push_back(
            {rig.A(HandRig::Id(finger, Phalanx::Proximal)) + rig.PalmNormalW() * 0.012f, beside, 0.004f});
    }
    HandPose pose(rig);
    pose.Capture();
    const GripMetrics::Result drawn = GripMetrics::Measure(&rig, &target, std::nullopt);
    ASSERT_TRUE(drawn.Valid);
    int compared = 0;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        if (drawn.Gap[joint] > 0.019f || HandRig::IsThumb(joint)) continue;  // Beyond the solver's reach.
        ++compared;
        EXPECT_NEAR(HandContact::SegContact(pose, target, joint), drawn.Gap[joint], 1e-4f) << HandRig::NameOf(joint);
    }
    EXPECT_GE(compared, 8);
}

// Passing over the patches that cannot hold the nearest point finds the point that measuring every one finds, on an
// item's surface and on the capsules beside it, however the fingers bend.
TEST_P(SkinPointsTest, TheNearestPatchesGiveTheNearestPoint) {
    const HandRig rig(SpawnCharacter(), false);
    ASSERT_TRUE(rig.Valid);
    Node* item = Node::Create("Grip");
    item->SetPosition(rig.Hand->Position() + rig.PalmNormalW() * 0.035f + rig.AlongW() * 0.06f);
    item->SetRotation(rig.Hand->Rotation());
    GripTarget target;
    target.Surface = GripSurface::Build(BoxTriangles({0.05f, 0.015f, 0.02f}));
    target.Space = item;
    target.Refresh();
    target.Capsules.push_back({rig.A(0) + rig.PalmNormalW() * 0.01f, rig.B(11) + rig.PalmNormalW() * 0.01f, 0.003f});

    HandPose pose(rig);
    pose.Snapshot();
    int touching = 0;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        for (const float flex : {0.0f, 0.5f, 1.0f}) {
            pose.Set(joint, GetParam() * HandRig::MaxOf(joint) * flex, 0.0f);
            float everyPoint = MaxFloat;
            for (const SkinPoint& point : rig.Skin[joint]->Points)
                everyPoint = Min(everyPoint, target.Distance(pose.PositionOf(point), 0.02f));
            EXPECT_EQ(HandContact::SegContact(pose, target, joint), everyPoint) << HandRig::NameOf(joint);
            touching += everyPoint < 0.003f ? 1 : 0;
        }
    }
    EXPECT_GT(touching, 3);
}

// A body's hands are solved on whichever thread is free, the main thread among them: on the thread that built the
// rig, the first measure of each segment's skin finds its room ready.
class SkinRoomTest : public SceneTest {};

TEST_F(SkinRoomTest, TheFirstMeasureOnTheThreadThatBuiltTheRigAllocatesNothing) {
    Animator& character = SpawnCharacter();
    std::int64_t allocated = -1;
    int measured = 0;
    std::thread fresh([&] {
        const HandRig rig(character, false);
        if (!rig.Valid) return;
        GripTarget target;
        target.Capsules.push_back(
            {rig.A(0) + rig.PalmNormalW() * 0.01f, rig.B(11) + rig.PalmNormalW() * 0.01f, 0.003f});
        HandPose pose(rig);
        pose.Capture();
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        for (int joint = 0; joint < HandRig::Count; ++joint) {
            if (rig.Skin[joint]->Empty()) continue;
            HandContact::SegContact(pose, target, joint);
            ++measured;
        }
        allocated = MemoryStats::BytesAllocatedByThisThread() - before;
    });
    fresh.join();
    EXPECT_GE(measured, 8);
    EXPECT_EQ(allocated, 0);
}

INSTANTIATE_TEST_SUITE_P(Curls, SkinPointsTest, testing::Values(0.0f, 0.4f, 0.8f));

}  // namespace
}  // namespace OstrelKethra::Testing
