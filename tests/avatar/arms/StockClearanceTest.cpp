// Where a long gun's stock lies against the arm that holds it, at the hip and aimed, standing and sprinting, looking
// aside of the hips and up and down: how deep it lies in that upper arm and where its butt sits before the shoulder.
// Judged: an aimed butt, looking level, sits in the shoulder's pocket, and at the hip and halfway up the stock lies
// clear of the holding upper arm, standing or sprinting, however the body turns and looks. Measured and printed, not
// yet judged: how deep an aimed stock lies in that arm, where the long rifle's, the machine gun's and the assault
// rifle's reach nearly straight along their stocks, which lie in the upper arm however the elbow swings, and how deep
// that arm lies in the trunk.
#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/arms/LongGunHold.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Metres an aimed butt may lie from the holding shoulder joint: outboard of it, above or below it, and before it
// (never behind).
constexpr float FarthestOut = 0.06f;
constexpr float HighestOrLowest = 0.12f;
constexpr float FarthestAhead = 0.2f;
constexpr float TouchingAtMost = 0.001f;  // Metres of a stock clear of the arm that may still lie in its surface.

std::string Line(ItemId gun, float aim, float speed, float off, float pitch, const Placed& placed) {
    return fmt::format(
        "{:12} aim {:.1f} {:.1f} m/s, looking {:+3.0f}° off the hips, pitch {:+3.0f}°: {:4.1f} mm in the arm, the arm "
        "{:5.1f} mm in the trunk, butt {:+.3f} out {:+.3f} up {:+.3f} ahead m{}\n",
        NameOf(gun), aim, speed, off, pitch, placed.InArm * 1000.0f, placed.InTrunk * 1000.0f, placed.Butt.X,
        placed.Butt.Y, placed.Butt.Z, placed.Supported ? "" : ", second hand off");
}

class StockClearanceTest : public SceneTest {
protected:
    HoldStage stage;
};

TEST_F(StockClearanceTest, AnAimedButtSitsInTheShoulderPocket) {
    for (const ItemId gun : StockedGuns()) {
        stage.Give(gun);
        for (const float speed : {0.0f, 4.5f, 7.0f}) {
            const Placed placed = Hold(stage, 1.0f, speed);
            const std::string what = Line(gun, 1.0f, speed, 0.0f, 0.0f, placed);
            EXPECT_TRUE(placed.Supported) << what;
            EXPECT_LE(placed.Butt.X, FarthestOut) << what;
            EXPECT_LE(std::abs(placed.Butt.Y), HighestOrLowest) << what;
            EXPECT_GE(placed.Butt.Z, 0.0f) << what;
            EXPECT_LE(placed.Butt.Z, FarthestAhead) << what;
        }
    }
}

// Standing and at a sprint, looking aside of the hips and up and down. The second hand keeps its hold on the fore-end
// while the stock turns.
TEST_F(StockClearanceTest, AtTheHipTheStockClearsTheArmThatHoldsIt) {
    for (const ItemId gun : StockedGuns()) {
        stage.Give(gun);
        for (const float off : {-40.0f, 0.0f, 40.0f}) {
            for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
                for (const float speed : {0.0f, 7.0f}) {
                    const Placed placed = Hold(stage, 0.0f, speed, off, pitch);
                    const std::string line = Line(gun, 0.0f, speed, off, pitch, placed);
                    EXPECT_LE(placed.InArm, TouchingAtMost) << line;
                    EXPECT_TRUE(placed.Supported) << line;
                }
            }
        }
    }
}

// At the hip and sprinting, looking up and aside of the hips, a gun shown from the first frame it is held, as by a
// body that comes into view, lies as it does brought there from a level look: the holding arm no deeper in the trunk,
// nor the stock deeper in that arm. Looking down, the crossbow's arm still lies in the trunk sprinting shown so.
TEST_F(StockClearanceTest, FirstHeldLookingUpTheArmLiesAsWhenBroughtFromALevelLook) {
    constexpr float DeeperAtMost = 0.002f;
    for (const ItemId gun : StockedGuns()) {
        for (const float speed : {0.0f, 7.0f}) {
            for (const float off : {-40.0f, 40.0f}) {
                for (const float pitch : {-40.0f, -20.0f}) {
                    HoldStage first;
                    first.Give(gun);
                    const Placed shown = Hold(first, 0.0f, speed, off, pitch);
                    stage.Give(gun);
                    Hold(stage, 0.0f, speed);
                    const Placed brought = Hold(stage, 0.0f, speed, off, pitch);
                    const std::string line = Line(gun, 0.0f, speed, off, pitch, shown) +
                                             "brought from level: " + Line(gun, 0.0f, speed, off, pitch, brought);
                    EXPECT_LE(shown.InTrunk, brought.InTrunk + DeeperAtMost) << line;
                    EXPECT_LE(shown.InArm, brought.InArm + TouchingAtMost) << line;
                }
            }
        }
    }
}

// Sprinting and looking down to the left, the submachine gun's stock lies between the holding upper arm and the chest,
// and the trunk stops the wrist turning it off the arm either way. Shown so, the upper arm lay 34 mm inside the chest;
// brought there from a level look, the stock lay 18 mm inside that arm. The elbow swings clear of both, however it
// comes there.
TEST_F(StockClearanceTest, SprintingLookingDownAsideTheSubmachineGunsArmKeepsOutOfTheChestAndItsStock) {
    constexpr float TrunkAtMost = 0.002f;
    HoldStage first;
    first.Give(ItemId::Smg);
    const Placed shown = Hold(first, 0.0f, 7.0f, -40.0f, 40.0f);
    stage.Give(ItemId::Smg);
    Hold(stage, 0.0f, 7.0f);
    const Placed brought = Hold(stage, 0.0f, 7.0f, -40.0f, 40.0f);
    for (const Placed& placed : {shown, brought}) {
        const std::string line = Line(ItemId::Smg, 0.0f, 7.0f, -40.0f, 40.0f, placed);
        EXPECT_LE(placed.InTrunk, TrunkAtMost) << line;
        EXPECT_LE(placed.InArm, TouchingAtMost) << line;
    }
}

// Sprinting and looking down, the look turned slowly from the hips to 40 degrees left of them, the way a player eases
// the view round, then held there: the submachine gun's holding elbow comes to rest clear of the chest and of the
// stock. Before the elbow tried its swings, it jumped 31 mm in a frame every fifth of a second, the stock 22 mm inside
// the arm at every other swing; with its swings tried, it still jumped 2.3 mm every fifth frame, clear of both.
TEST_F(StockClearanceTest, TurnedSlowlyIntoALookDownAsideTheSubmachineGunsElbowComesToRestClear) {
    constexpr float Frame = 1.0f / 60.0f;
    constexpr float TurnRate = 5.0f;  // Degrees a second.
    constexpr float LookLeft = -40.0f;
    constexpr float Pitch = 40.0f;
    constexpr int HeldFrames = 60;
    constexpr float MostMove = 0.002f;  // Metres the elbow may move in a held frame.
    constexpr float TrunkAtMost = 0.002f;
    stage.Give(ItemId::Smg);
    Hold(stage, 0.0f, 7.0f, 0.0f, Pitch);
    const auto pose = [&](float off) {
        stage.LookOffHips = off;
        HoldState st = stage.Standing(0.0f);
        st.Speed = 7.0f;
        st.Pitch = Pitch;
        stage.PoseOver(st, Frame);
    };
    for (float off = 0.0f; off > LookLeft; off -= TurnRate * Frame) pose(off);
    float largest = 0.0f;
    Vector3 elbow = stage.Arms.RightHand->Lower->Position();
    for (int frame = 0; frame < HeldFrames; ++frame) {
        pose(LookLeft);
        const Vector3 now = stage.Arms.RightHand->Lower->Position();
        largest = Max(largest, Vector3::Distance(now, elbow));
        elbow = now;
    }
    EXPECT_LE(largest, MostMove) << "the elbow moved " << largest * 1000.0f << " mm in a frame";
    EXPECT_LE(stage.Arms.RightHand->InTrunk, TrunkAtMost);
    EXPECT_LE(InHoldingArm(stage.Arms, stage.Hold->Body), TouchingAtMost);
}

// Where the look lies: to the right of the hips, further to the right ahead of the trunk, and below the level, in
// degrees.
struct Look {
    float OffHips = 0.0f;
    float AheadOfTrunk = 0.0f;
    float Pitch = 0.0f;
};

// Raised from the hip as fast as a body raises it, then held aimed and still, frame by frame: the most the holding
// elbow moves in a frame once a second has passed since the raise, in metres. Brought within the second hand's reach,
// the gun eases back towards its hold over that second as far as the body lets it, and the elbow follows.
float ElbowMoveHeldStill(HoldStage& stage, float speed, Look look) {
    constexpr float Frame = 1.0f / 60.0f;
    constexpr float RaiseRate = 5.0f;  // Of the aim, per second.
    constexpr int JudgedFrom = 72;     // Frames from the start of the raise, which takes 12...
    constexpr int JudgedFrames = 24;   // ...and then judged over these.
    stage.LookOffHips = look.OffHips;
    stage.LookAheadOfTrunk = look.AheadOfTrunk;
    const auto held = [&](float aim) {
        HoldState st = stage.Standing(aim);
        st.Speed = speed;
        st.Pitch = look.Pitch;
        return st;
    };
    stage.Blade = BladeFor(0.0f);
    for (int frame = 0; frame < SettleFrames; ++frame) stage.Pose(held(0.0f));
    float aim = 0.0f;
    float largest = 0.0f;
    Vector3 elbow = stage.Arms.RightHand->Lower->Position();
    for (int frame = 0; frame < JudgedFrom + JudgedFrames; ++frame) {
        aim = Min(aim + RaiseRate * Frame, 1.0f);
        stage.Blade = BladeFor(aim);
        stage.PoseOver(held(aim), Frame);
        const Vector3 now = stage.Arms.RightHand->Lower->Position();
        if (frame >= JudgedFrom) largest = Max(largest, Vector3::Distance(now, elbow));
        elbow = now;
    }
    stage.LookAheadOfTrunk = 0.0f;
    return largest;
}

// Standing and at a sprint, looking aside of the hips and up and down, and with the look 12° either side of where the
// trunk is turned, as far as the eased look stands off a turning view: the body's trunk turns with the eased look, not
// behind it, but the hold is to come to rest wherever the trunk stands.
TEST_F(StockClearanceTest, RaisedAndHeldStillTheHoldingElbowComesToRest) {
    constexpr float MostMove = 0.002f;  // Metres the elbow may move in a judged frame.
    constexpr float MostLag = 12.0f;
    std::vector<Look> looks;
    for (const float off : {-40.0f, 0.0f, 40.0f}) {
        for (const float pitch : {-40.0f, 0.0f, 40.0f}) looks.push_back({.OffHips = off, .Pitch = pitch});
    }
    looks.push_back({.AheadOfTrunk = -MostLag});
    looks.push_back({.AheadOfTrunk = MostLag});
    std::string table;
    for (const ItemId gun : StockedGuns()) {
        stage.Give(gun);
        for (const float speed : {0.0f, 7.0f}) {
            for (const Look& look : looks) {
                const float moved = ElbowMoveHeldStill(stage, speed, look);
                const std::string line = fmt::format(
                    "{:12} {:.1f} m/s, looking {:+3.0f}° off the hips and {:+3.0f}° ahead of the trunk, pitch "
                    "{:+3.0f}°: the elbow moved {:6.2f} mm in a frame\n",
                    NameOf(gun), speed, look.OffHips, look.AheadOfTrunk, look.Pitch, moved * 1000.0f);
                EXPECT_LE(moved, MostMove) << line;
                table += line;
            }
        }
    }
    std::printf("%s", table.c_str());
}

// The holds that the table sums up, each gun's worst case in each.
enum SummedHold : std::size_t { AtTheHip, Sprinting, Halfway, Aimed, HoldCount };

TEST_F(StockClearanceTest, EveryLongGunIsMeasuredAgainstTheArmThatHoldsIt) {
    std::string table;
    std::string worsts;
    for (const ItemId gun : StockedGuns()) {
        stage.Give(gun);
        std::array<float, HoldCount> inArm{};
        std::array<float, HoldCount> inTrunk{};
        float farthestOut = -1.0f;
        for (const float aim : {0.0f, 0.5f, 1.0f}) {
            for (const float speed : {0.0f, 7.0f}) {
                for (const float off : {-40.0f, 0.0f, 40.0f}) {
                    for (const float pitch : {-40.0f, 0.0f, 40.0f}) {
                        const Placed placed = Hold(stage, aim, speed, off, pitch);
                        const std::size_t hold = aim > 0.5f     ? Aimed
                                                 : aim > 0.0f   ? Halfway
                                                 : speed > 0.0f ? Sprinting
                                                                : AtTheHip;
                        inArm[hold] = Max(inArm[hold], placed.InArm);
                        inTrunk[hold] = Max(inTrunk[hold], placed.InTrunk);
                        if (aim > 0.5f) farthestOut = Max(farthestOut, placed.Butt.X);
                        const std::string line = Line(gun, aim, speed, off, pitch, placed);
                        // Halfway up, the stock keeps clear of the arm as it does at the hip.
                        if (hold == Halfway) {
                            EXPECT_LE(placed.InArm, TouchingAtMost) << line;
                        }
                        table += line;
                    }
                }
            }
        }
        worsts += fmt::format(
            "{:12} worst mm in the holding arm, hip / sprint / halfway / aimed: {:.1f} / {:.1f} / {:.1f} / {:.1f}; the "
            "arm in the trunk: {:.1f} / {:.1f} / {:.1f} / {:.1f}; aimed, the butt at most {:+.3f} m outboard\n",
            NameOf(gun), inArm[AtTheHip] * 1000.0f, inArm[Sprinting] * 1000.0f, inArm[Halfway] * 1000.0f,
            inArm[Aimed] * 1000.0f, inTrunk[AtTheHip] * 1000.0f, inTrunk[Sprinting] * 1000.0f,
            inTrunk[Halfway] * 1000.0f, inTrunk[Aimed] * 1000.0f, farthestOut);
    }
    std::printf("%s%s", table.c_str(), worsts.c_str());
}

using StockPictures = RenderTest;

// Each long gun at the hip standing, sprinting and aimed, and aimed looking 40 degrees aside of the hips both ways,
// close round the shoulder that holds it: from the front, the right side and above.
TEST_F(StockPictures, LongGunsAgainstTheArmThatHoldsThem) {
    if (!PicturesWanted()) GTEST_SKIP();
    HoldStage stage;
    for (const ItemId gun : StockedGuns()) {
        ContactSheet sheet(3);
        stage.Give(gun);
        for (const auto& [label, aim, speed, offHips] :
             {std::tuple{"hip", 0.0f, 0.0f, 0.0f}, std::tuple{"sprint", 0.0f, 7.0f, 0.0f},
              std::tuple{"aimed", 1.0f, 0.0f, 0.0f}, std::tuple{"aimed 40 left of the hips", 1.0f, 0.0f, -40.0f},
              std::tuple{"aimed 40 right of the hips", 1.0f, 0.0f, 40.0f}}) {
            Hold(stage, aim, speed, offHips);
            const Bounds around(stage.Arms.RightHand->Upper->Position() + Vector3(0.0f, -0.15f, 0.15f),
                                Vector3::Uniform(0.7f));
            for (const auto& [side, yaw, pitch] : {std::tuple{"front", 200.0f, 10.0f}, std::tuple{"side", 270.0f, 5.0f},
                                                   std::tuple{"above", 180.0f, 80.0f}}) {
                sheet.Add(fmt::format("{} {} {}", NameOf(gun), label, side),
                          Photograph(*stage.Figure.GetNode(),
                                     {.Width = 300, .Height = 300, .Yaw = yaw, .Pitch = pitch, .Frame = around}));
            }
        }
        sheet.Save(fmt::format("avatar_stock_{}", NameOf(gun)));
    }
}

// Each long gun at the hip, sprinting and aimed with the look 40 degrees up and down, and at the hip and sprinting with
// the look also 40 degrees aside of the hips, up and down, from the front and the right side, the whole upper body in
// the frame: where the holding arm lies against the bent trunk.
TEST_F(StockPictures, LongGunsLookingUpAndDown) {
    if (!PicturesWanted()) GTEST_SKIP();
    struct Shot {
        const char* Label;
        float Aim, Speed, OffHips, Pitch;
    };
    constexpr Shot Shots[]{{"hip looking up", 0.0f, 0.0f, 0.0f, -40.0f},
                           {"hip looking down", 0.0f, 0.0f, 0.0f, 40.0f},
                           {"sprint looking up", 0.0f, 7.0f, 0.0f, -40.0f},
                           {"sprint looking down", 0.0f, 7.0f, 0.0f, 40.0f},
                           {"aimed looking up", 1.0f, 0.0f, 0.0f, -40.0f},
                           {"aimed looking down", 1.0f, 0.0f, 0.0f, 40.0f},
                           {"hip down 40 right of the hips", 0.0f, 0.0f, 40.0f, 40.0f},
                           {"sprint up 40 left of the hips", 0.0f, 7.0f, -40.0f, -40.0f},
                           {"sprint down 40 left of the hips", 0.0f, 7.0f, -40.0f, 40.0f}};
    for (const ItemId gun : StockedGuns()) {
        ContactSheet sheet(4);
        for (const Shot& shot : Shots) {
            // Each from the first frame it is held, as a body shows it that comes into view.
            HoldStage stage;
            stage.Give(gun);
            const Placed placed = Hold(stage, shot.Aim, shot.Speed, shot.OffHips, shot.Pitch);
            const Bounds around(stage.Figure.Bone(Platform::HumanBone::Chest)->Position() + Vector3(0.0f, 0.05f, 0.1f),
                                Vector3::Uniform(0.9f));
            for (const auto& [side, yaw] : {std::pair{"front", 200.0f}, std::pair{"side", 270.0f}}) {
                sheet.Add(
                    fmt::format("{} {} {}, arm {:.0f} mm in", NameOf(gun), shot.Label, side, placed.InTrunk * 1000.0f),
                    Photograph(*stage.Figure.GetNode(),
                               {.Width = 300, .Height = 300, .Yaw = yaw, .Pitch = 5.0f, .Frame = around}));
            }
        }
        sheet.Save(fmt::format("avatar_pitch_{}", NameOf(gun)));
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
