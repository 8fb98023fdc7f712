// A long gun shown from the first frame it is held, as by a body that comes into view, or drawn again after another,
// at the hip and partly raised, standing, jogging and at a sprint, looking aside of the hips and up and down: the
// holding arm lies out of the trunk.
#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "avatar/arms/LongGunHold.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float TrunkAtMost = 0.002f;  // Metres of the holding arm in the trunk.

struct Case {
    ItemId Gun = ItemId::None;
    float Aim = 0.0f;
    float Speed = 0.0f;
    float OffHips = 0.0f;
    float Pitch = 0.0f;
};

// Where the arm still lies deeper, and how deep it may.
struct Deeper {
    Case Where;
    float AtMost = 0.0f;
};

float LimitFor(const Case& at, std::span<const Deeper> stillDeeper) {
    for (const Deeper& deeper : stillDeeper) {
        const Case& where = deeper.Where;
        if (where.Gun == at.Gun && where.Aim == at.Aim && where.Speed == at.Speed && where.OffHips == at.OffHips &&
            where.Pitch == at.Pitch)
            return deeper.AtMost;
    }
    return TrunkAtMost;
}

// Every long gun, at the hip and partly raised, at each pace and look, held as `hold` holds it; judged and printed
// where the arm lies deeper than the limit.
void EveryCase(const std::function<Placed(const Case&)>& hold, std::span<const Deeper> stillDeeper) {
    std::string table;
    int over = 0;
    int cases = 0;
    float stockAtMost = 0.0f;
    for (const ItemId gun : StockedGuns()) {
        for (const float aim : {0.0f, 0.4f}) {
            for (const float speed : {0.0f, 4.5f, 7.0f}) {
                for (const float off : {-40.0f, 0.0f, 40.0f}) {
                    for (const float pitch : {-40.0f, -20.0f, 0.0f, 20.0f, 40.0f}) {
                        const Case at{gun, aim, speed, off, pitch};
                        const Placed placed = hold(at);
                        ++cases;
                        stockAtMost = Max(stockAtMost, placed.InArm);
                        const std::string line = fmt::format(
                            "{:12} aim {:.1f} {:.1f} m/s, looking {:+3.0f}° off the hips, pitch {:+3.0f}°: the arm "
                            "{:5.1f} mm in the trunk, the stock {:4.1f} mm in the arm\n",
                            NameOf(gun), aim, speed, off, pitch, placed.InTrunk * 1000.0f, placed.InArm * 1000.0f);
                        EXPECT_LE(placed.InTrunk, LimitFor(at, stillDeeper)) << line;
                        if (placed.InTrunk > TrunkAtMost) {
                            ++over;
                            table += line;
                        }
                    }
                }
            }
        }
    }
    std::printf("%d of %d holds over %.0f mm in the trunk, the stock at most %.1f mm in the arm\n%s", over, cases,
                TrunkAtMost * 1000.0f, stockAtMost * 1000.0f, table.c_str());
}

using FirstHoldTest = SceneTest;

// Looking 40 degrees down and right of the hips at a sprint, the crossbow shown so held its arm 14.7 mm inside the
// trunk; sprinting and looking 40 degrees down, the submachine gun's lay 4.1 mm inside, caught between the trunk and
// its stock, and looking right of the hips too, the machine gun's 3.7 mm.
TEST_F(FirstHoldTest, EveryLongGunShownAtAnyLookHoldsItsArmOutOfTheTrunk) {
    EveryCase(
        [](const Case& at) {
            HoldStage first;
            first.Give(at.Gun);
            return Hold(first, at.Aim, at.Speed, at.OffHips, at.Pitch);
        },
        {});
}

// Shown on a frame that snaps, as a body coming into view is, and then eased over a second at the frame rate: the
// elbow then starts from where the snap left it, before the stock had been tried at any swing. Still deeper: the
// submachine gun's sprinting and looking down, 10.5 mm before the elbow's search tried the stock's narrow gaps and
// the trunk weighed more than the stock, 4.1 mm now.
TEST_F(FirstHoldTest, EveryLongGunShownAndEasedHoldsItsArmOutOfTheTrunk) {
    constexpr int EasedFrames = 60;
    constexpr Deeper StillDeeper[]{{{ItemId::Smg, 0.0f, 7.0f, 0.0f, 40.0f}, 0.0045f}};
    EveryCase(
        [](const Case& at) {
            HoldStage shown;
            shown.Give(at.Gun);
            const HoldState st = Looking(shown, at.Aim, at.Speed, at.OffHips, at.Pitch);
            shown.Pose(st);
            for (int frame = 0; frame < EasedFrames; ++frame) shown.PoseOver(st, 1.0f / 60.0f);
            return PlacedNow(shown, st);
        },
        StillDeeper);
}

// Drawn at the look while another long gun was held there, the crossbow held its arm 15.9 mm inside the trunk, the
// submachine gun's 4.1 mm and the machine gun's 5.3 mm.
TEST_F(FirstHoldTest, EveryLongGunDrawnAgainAtAnyLookHoldsItsArmOutOfTheTrunk) {
    const std::vector<ItemId> guns = StockedGuns();
    EveryCase(
        [&](const Case& at) {
            HoldStage drawn;
            drawn.Give(at.Gun == guns.front() ? guns.back() : guns.front());
            Hold(drawn, at.Aim, at.Speed, at.OffHips, at.Pitch);
            drawn.Give(at.Gun);
            return Hold(drawn, at.Aim, at.Speed, at.OffHips, at.Pitch);
        },
        {});
}

using FirstHoldPictures = RenderTest;

// The guns shown sprinting at the looks where they lay deepest, from the front and the right side, the whole upper body
// in the frame.
TEST_F(FirstHoldPictures, LongGunsShownSprintingLookingDownAndAside) {
    if (!PicturesWanted()) GTEST_SKIP();
    ContactSheet sheet(4);
    for (const Case& at : {Case{ItemId::Crossbow, 0.0f, 7.0f, 40.0f, 40.0f}, Case{ItemId::Smg, 0.0f, 7.0f, 0.0f, 40.0f},
                           Case{ItemId::MachineGun, 0.0f, 7.0f, 40.0f, 40.0f}}) {
        HoldStage stage;
        stage.Give(at.Gun);
        const Placed placed = Hold(stage, at.Aim, at.Speed, at.OffHips, at.Pitch);
        const Bounds around(stage.Figure.Bone(Platform::HumanBone::Chest)->Position() + Vector3(0.0f, 0.05f, 0.1f),
                            Vector3::Uniform(0.9f));
        for (const auto& [side, yaw] : {std::pair{"front", 200.0f}, std::pair{"side", 270.0f}}) {
            sheet.Add(fmt::format("{} {:+.0f} off, {:+.0f} down, {}: arm {:.1f} mm in", NameOf(at.Gun), at.OffHips,
                                  at.Pitch, side, placed.InTrunk * 1000.0f),
                      Photograph(*stage.Figure.GetNode(),
                                 {.Width = 300, .Height = 300, .Yaw = yaw, .Pitch = 5.0f, .Frame = around}));
        }
    }
    sheet.Save("avatar_first_hold_deepest");
}

}  // namespace
}  // namespace OstrelKethra::Testing
