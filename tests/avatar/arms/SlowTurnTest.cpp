// A player easing the view round with a long gun at the hip: the look turned slowly from level, at a few rates, to
// each corner 40 degrees aside of the hips and 40 degrees up or down, standing, jogging and at a sprint, then held
// there. The holding elbow follows the look without jumping, and the arm keeps out of the trunk and the stock out of
// the arm on the way and at rest.
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "avatar/arms/LongGunHold.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;
constexpr int HeldFrames = 60;            // At the corner, once the look has come round.
constexpr float TrunkAtMost = 0.002f;     // Metres of the holding arm in the trunk at rest...
constexpr float TouchingAtMost = 0.001f;  // ...and of a stock clear of the arm that may still lie in its surface.

struct Corner {
    float OffHips = 0.0f;  // Degrees to the right.
    float Pitch = 0.0f;    // Degrees down.
};

// The most of each over the turn and the hold after it, in metres.
struct Turned {
    float ElbowMove = 0.0f;     // In a frame...
    float WristThen = 0.0f;     // ...and the wrist's move in that frame.
    float BeyondWrist = 0.0f;   // The elbow's move in a frame beyond the wrist's: its swing about the arm.
    float InTrunk = 0.0f;       // Of the holding arm.
    float InArm = 0.0f;         // Of the stock in the holding upper arm.
    float LongestInArm = 0.0f;  // Seconds, of the longest stretch with the stock in the arm.
    bool ClearAtRest = false;   // Neither, once the look has come round.
};

// Settled looking level at `speed` metres a second, then turned at `rate` degrees a second both aside and up or down,
// the two arriving together.
// `shown`, when given, is called after each frame with its number and the stock's depth in the arm.
Turned TurnSlowly(HoldStage& stage, float speed, Corner corner, float rate,
                  const std::function<void(int, float)>& shown = {}) {
    Hold(stage, 0.0f, speed);
    const float farthest = Max(std::abs(corner.OffHips), std::abs(corner.Pitch));
    const int turnFrames = static_cast<int>(std::ceil(farthest / (rate * Frame)));
    Turned turned;
    const HandFrame& arm = *stage.Arms.RightHand;
    Vector3 elbow = arm.Lower->Position();
    Vector3 wrist = arm.Hand->Position();
    int inArmFrames = 0;
    for (int frame = 1; frame <= turnFrames + HeldFrames; ++frame) {
        const float share = Min(static_cast<float>(frame) / static_cast<float>(turnFrames), 1.0f);
        stage.LookOffHips = corner.OffHips * share;
        HoldState st = stage.Standing(0.0f);
        st.Speed = speed;
        st.Pitch = corner.Pitch * share;
        stage.PoseOver(st, Frame);
        const float elbowMove = Vector3::Distance(arm.Lower->Position(), elbow);
        const float wristMove = Vector3::Distance(arm.Hand->Position(), wrist);
        if (elbowMove > turned.ElbowMove) {
            turned.ElbowMove = elbowMove;
            turned.WristThen = wristMove;
        }
        turned.BeyondWrist = Max(turned.BeyondWrist, elbowMove - wristMove);
        const float inArm = InHoldingArm(stage.Arms, stage.Hold->Body);
        turned.InArm = Max(turned.InArm, inArm);
        inArmFrames = inArm > TouchingAtMost ? inArmFrames + 1 : 0;
        turned.LongestInArm = Max(turned.LongestInArm, static_cast<float>(inArmFrames) * Frame);
        turned.InTrunk = Max(turned.InTrunk, arm.InTrunk);
        turned.ClearAtRest = arm.InTrunk <= TrunkAtMost && inArm <= TouchingAtMost;
        elbow = arm.Lower->Position();
        wrist = arm.Hand->Position();
        if (shown) shown(frame, inArm);
    }
    return turned;
}

class SlowTurnTest : public SceneTest {
protected:
    HoldStage stage;
};

// Sprinting and looking down, the look turned 5 degrees a second from the hips to 40 degrees left of them: with its
// stock 0.38 m long, the submachine gun's stock lay between the holding upper arm and the chest there, and the elbow's
// best swing crossed from one side of it to the other. Eased alone, the elbow swung across three times on the way, by
// up to 28 mm in a frame, and later crossed once, lying 10.9 mm in the trunk before it did and then taking 0.22 s
// across the stock. With the stock 6 cm shorter the arm stays clear of it all the way round: the elbow follows the
// look without jumping, out of the trunk.
TEST_F(SlowTurnTest, TurnedSlowlyIntoALookDownAsideTheSubmachineGunsElbowFollowsWithoutJumping) {
    constexpr float MostMove = 0.006f;     // Metres the elbow may move in a frame.
    constexpr float MostInTrunk = 0.002f;  // Metres.
    constexpr float LongestInArm = 0.17f;  // Seconds of the stock in the arm.
    stage.Give(ItemId::Smg);
    const Turned turned = TurnSlowly(stage, 7.0f, {.OffHips = -40.0f, .Pitch = 40.0f}, 5.0f);
    EXPECT_LE(turned.ElbowMove, MostMove) << "the elbow moved " << turned.ElbowMove * 1000.0f << " mm in a frame";
    EXPECT_LE(turned.InTrunk, MostInTrunk) << "the arm lay " << turned.InTrunk * 1000.0f << " mm in the trunk";
    EXPECT_LE(turned.LongestInArm, LongestInArm) << "the stock lay in the arm for " << turned.LongestInArm << " s";
    EXPECT_TRUE(turned.ClearAtRest);
}

// Every long gun, at each rate, to each corner and at each pace: the elbow never swings about the arm much faster than
// it may of itself, and where it crosses a stock it does so once, quickly. Printed: the table of the worst of each.
// Turned back half-way, eased into a narrow gap and drawn back across by stale samples, the drum-fed gun's elbow lay
// in its stock for up to 0.68 s; later, at 20 degrees a second, its wide stock still swept into the arm as the look
// turned, and the elbow took 0.47 s across it. With the submachine guns' stocks shortened, only the assault rifle's
// elbow crosses its stock, at a sprint looking down and aside, for 0.03 s.
TEST_F(SlowTurnTest, EveryLongGunTurnedSlowlyToEachCornerSwingsItsElbowWithoutJumping) {
    constexpr float MostBeyondWrist = 0.008f;  // Metres the elbow may move in a frame beyond the wrist's move.
    constexpr float LongestInArm = 0.5f;       // Seconds of the stock in the arm.
    std::string table;
    for (const ItemId gun : StockedGuns()) {
        for (const float rate : {2.0f, 5.0f, 20.0f}) {
            for (const float speed : {0.0f, 4.5f, 7.0f}) {
                for (const Corner corner :
                     {Corner{-40.0f, -40.0f}, Corner{-40.0f, 40.0f}, Corner{40.0f, -40.0f}, Corner{40.0f, 40.0f}}) {
                    HoldStage fresh;
                    fresh.Give(gun);
                    const Turned turned = TurnSlowly(fresh, speed, corner, rate);
                    const std::string line = fmt::format(
                        "{:12} {:4.1f}°/s {:.1f} m/s to {:+3.0f}° off the hips, pitch {:+3.0f}°: the elbow moved at "
                        "most {:5.1f} mm in a frame (the wrist {:5.1f}), {:5.1f} mm beyond the wrist; the arm {:5.1f} "
                        "mm in the trunk, the stock {:5.1f} mm in the arm for {:4.2f} s{}\n",
                        NameOf(gun), rate, speed, corner.OffHips, corner.Pitch, turned.ElbowMove * 1000.0f,
                        turned.WristThen * 1000.0f, turned.BeyondWrist * 1000.0f, turned.InTrunk * 1000.0f,
                        turned.InArm * 1000.0f, turned.LongestInArm, turned.ClearAtRest ? "" : "; not clear at rest");
                    EXPECT_LE(turned.BeyondWrist, MostBeyondWrist) << line;
                    EXPECT_LE(turned.LongestInArm, LongestInArm) << line;
                    table += line;
                }
            }
        }
    }
    std::printf("%s", table.c_str());
}

using SlowTurnPictures = RenderTest;

// The submachine gun's turn into the look down and aside at a sprint, from the front and the right side: a quarter,
// half and three quarters of the way round, and at rest, with how deep the stock lies in the holding arm.
TEST_F(SlowTurnPictures, TheSubmachineGunTurnedIntoALookDownAside) {
    if (!PicturesWanted()) GTEST_SKIP();
    constexpr Corner LookDownAside{.OffHips = -40.0f, .Pitch = 40.0f};
    constexpr float Rate = 5.0f;
    const float farthest = Max(std::abs(LookDownAside.OffHips), std::abs(LookDownAside.Pitch));
    const int turnFrames = static_cast<int>(std::ceil(farthest / (Rate * Frame)));
    const std::pair<int, const char*> moments[]{{turnFrames / 4, "a quarter round"},
                                                {turnFrames / 2, "half round"},
                                                {turnFrames * 3 / 4, "three quarters round"}};
    ContactSheet sheet(4);
    HoldStage stage;
    stage.Give(ItemId::Smg);
    const auto photograph = [&](const char* moment, float depth) {
        const Bounds around(stage.Figure.Bone(Platform::HumanBone::Chest)->Position() + Vector3(0.0f, 0.05f, 0.1f),
                            Vector3::Uniform(0.9f));
        for (const auto& [side, yaw] : {std::pair{"front", 200.0f}, std::pair{"side", 270.0f}}) {
            sheet.Add(fmt::format("{}: stock {:.1f} mm in the arm, {}", moment, depth * 1000.0f, side),
                      Photograph(*stage.Figure.GetNode(),
                                 {.Width = 300, .Height = 300, .Yaw = yaw, .Pitch = 5.0f, .Frame = around}));
        }
    };
    float last = 0.0f;
    TurnSlowly(stage, 7.0f, LookDownAside, Rate, [&](int frame, float depth) {
        last = depth;
        for (const auto& [at, moment] : moments)
            if (at == frame) photograph(moment, depth);
    });
    photograph("at rest", last);
    sheet.Save("avatar_slow_turn_smg");
}

}  // namespace
}  // namespace OstrelKethra::Testing
