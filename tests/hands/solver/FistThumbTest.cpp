#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/Tasks.h"
#include "content/weapons/WeaponContent.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/HandContact.h"
#include "hands/solver/PlacedHand.h"
#include "hands/surface/GripSurface.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.003f;  // Metres, of any skin into the item, and of a gap that should touch.
constexpr float Spare = 0.001f;  // What the thumb's tip keeps of the limit.
constexpr float SwayStep = 0.0005f;
constexpr int SwaySteps = 2;  // Each way across and up; half as many along.
constexpr float Mm = 1000.0f;

// Where a body's fist came to rest on what it squeezes, and the item's place, in the world, as the grip check finds
// them, with the right hand already closed on the item where the fist is the left.
struct FistRest {
    std::string_view Name;
    ItemId Item;
    Pose Place;
    Pose Hand;
    bool Left = false;
    std::optional<Pose> RightHand;
};

// As a body's hand squeezes a haft.
constexpr GripRequest Squeezing{.Squeeze = 0.0015f, .CurlsTips = true};

// clang-format off
const FistRest FistRests[] = {
    {"third-person chainsaw's front handle", ItemId::Chainsaw, {{83.989693f, 6.717161f, -257.743469f}, {-0.099174f, -0.574024f, -0.801245f, -0.136636f}}, {{84.008415f, 6.720304f, -257.602783f}, {-0.662697f, 0.355823f, 0.642138f, -0.147925f}}, true, Pose{{84.044838f, 6.695781f, -257.789093f}, {-0.424984f, -0.478907f, -0.724011f, 0.256606f}}},
    {"third-person machete", ItemId::Machete, {{84.210251f, 6.594471f, -257.750305f}, {-0.285182f, -0.047945f, 0.014285f, 0.957167f}}, {{84.240601f, 6.636724f, -257.807465f}, {-0.205971f, -0.296591f, -0.646440f, 0.672105f}}},
    {"third-person rock", ItemId::Rock, {{84.210258f, 6.600571f, -257.755096f}, {0.541113f, -0.720230f, -0.010457f, 0.434001f}}, {{84.306831f, 6.655615f, -257.801636f}, {-0.209908f, -0.300376f, -0.644690f, 0.670886f}}},
};
// clang-format on

std::vector<Vector3> SwayOffsets() {
    std::vector<Vector3> offsets;
    for (int across = -SwaySteps; across <= SwaySteps; ++across) {
        for (int up = -SwaySteps; up <= SwaySteps; ++up) {
            for (int along = -SwaySteps; along <= SwaySteps; along += 2)
                offsets.push_back(Vector3(across, up, along) * SwayStep);
        }
    }
    return offsets;
}

std::string Millimetres(Vector3 offset) {
    return fmt::format("({}, {}, {}) mm", offset.X * Mm, offset.Y * Mm, offset.Z * Mm);
}

class FistThumbTest : public SceneTest {
protected:
    FistThumbTest() : right(SpawnCharacter(), false), left(SpawnCharacter(), true) { RegisterWeaponContent(); }

    // The item where it was found, among the right hand's fingers where the fist is the left.
    GripTarget Held(const FistRest& fist) {
        GripTarget target;
        target.Surface = GripSurface::Build(GripSurface::TrianglesOf(fist.Item));
        target.Space = Node::Create("Held");
        target.Space->SetPosition(fist.Place.Position);
        target.Space->SetRotation(fist.Place.Rotation.Normalized());
        target.Refresh();
        if (!fist.RightHand) return target;
        PlaceHand(right, *fist.RightHand);
        HandPose pose(right);
        pose.Snapshot();
        GripTarget solving = target;
        Pose(right, HandContact::Solve(pose, solving, Squeezing));
        target.BlockWith(right);
        return target;
    }

    static void Pose(HandRig& rig, const HandAngles& angles) {
        for (int joint = 0; joint < HandRig::Count; ++joint) rig.Set(joint, angles.Flex[joint], angles.Side[joint]);
    }

    HandRig& RigOf(const FistRest& fist) { return fist.Left ? left : right; }

    // The fist solved afresh at each place, all at once: each solve takes a copy of the hand where it is.
    std::vector<HandAngles> SolvedAround(const FistRest& fist, const GripTarget& held,
                                         const std::vector<Vector3>& offsets) {
        HandRig& rig = RigOf(fist);
        std::vector<Matrix4> places;
        for (const Vector3 offset : offsets) {
            PlaceHand(rig, {fist.Hand.Position + offset, fist.Hand.Rotation});
            places.push_back(rig.Hand->LocalToWorld());
        }
        std::vector<HandAngles> solved(offsets.size());
        ParallelFor(static_cast<int>(offsets.size()), [&](int place) {
            HandPose pose(rig);
            pose.SnapshotAt(places[place]);
            GripTarget solving = held;
            solved[place] = HandContact::Solve(pose, solving, Squeezing);
        });
        return solved;
    }

    HandRig right;
    HandRig left;
};

// A body's fist sways on what it squeezes by up to a millimetre each way. Where its thumb lies along the haft with the
// root's flex and the tip's at their limits, its middle straight, the tip stood off by as much as the search let it
// when nothing rested: round the chainsaw's front handle 2.8 mm off where the second hand rests and up to 4.5 mm at 23
// of the 75 places round it, and round the machete's haft up to 4.1 mm at 18 of them, most where the palm lies closer.
// Bent a little at the middle, the thumb now rests its tip within the limits with a millimetre to spare, and no part of
// the hand sinks in or stands off beyond them. Round the rock, with the game's own stone rather than a stand-in, the
// fist holds so too: its thumb's root stands at most 2.7 mm off and its tip 1.6.
TEST_F(FistThumbTest, AFistsThumbTipRestsWithRoomToSpareWhereverTheHandSways) {
    ASSERT_TRUE(right.Valid && left.Valid);
    const std::vector<Vector3> offsets = SwayOffsets();
    for (const FistRest& fist : FistRests) {
        GripTarget held = Held(fist);
        const std::vector<HandAngles> solved = SolvedAround(fist, held, offsets);
        HandRig& rig = RigOf(fist);
        float worstTip = 0.0f;
        for (std::size_t place = 0; place < offsets.size(); ++place) {
            PlaceHand(rig, {fist.Hand.Position + offsets[place], fist.Hand.Rotation});
            Pose(rig, solved[place]);
            const GripMetrics::Result hold = GripMetrics::Measure(&rig, &held);
            const float tip = hold.Gap[HandRig::Id(Finger::Thumb, Phalanx::Distal)];
            const std::string at = fmt::format("{} at {}: {}", fist.Name, Millimetres(offsets[place]), hold.ToString());
            EXPECT_LE(tip, Limit - Spare) << at;
            EXPECT_LE(Max(GripMetrics::WorstGap(hold, Squeezing).Gap, hold.Pen), Limit) << at;
            worstTip = Max(worstTip, tip);
        }
        RecordProperty(std::string(fist.Name), fmt::format("thumb tip {:.1f} mm", worstTip * Mm));
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
