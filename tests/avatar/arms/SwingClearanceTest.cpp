// Another's body swinging a tool, from a standstill and while walking, at the game's own rate and at the rig check's
// quarter-second steps, with the first swing of a combo and with the backhand that follows it. As the swing's clip
// takes the arms, the second hand lets go of the haft and takes hold again once the swing is over; on the way neither
// forearm nor hand may pass through the trunk.
#include <fmt/format.h>

#include <functional>
#include <string>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/body/AvatarBody.h"
#include "hands/solver/HandGrip.h"
#include "platform/render/Camera.h"
#include "shared/combat/Melee.h"
#include "support/Picture.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.005f;  // Metres of a forearm or a hand inside the trunk.
constexpr int SettleFrames = 90;
constexpr float SwingSeconds = 1.4f;  // The swing, and the second hand's way back to the haft.
constexpr float Walking = 1.6f;       // Metres a second.
constexpr float CheckStep = 0.25f;    // Seconds between the rig check's frames.
// Metres that the upper arm may lie deeper in the trunk during the swing than as it began. Without the second hand
// letting go, the nearly straight arm reaching across the body for the haft went 85-130 mm deeper, and on its way back
// after a walking backhand 42-56 mm; it still goes up to 36 mm deeper in the spears' thrust, and 29 mm in the heavy
// axe's swing from a standstill.
constexpr float UpperDeeperAtMost = 0.04f;

struct Deepest {
    float Depth = 0.0f;
    std::string Where;
    float Upper = 0.0f;  // The upper arm's, which lies against the trunk at the shoulder even at rest.
};

class SwingClearanceTest : public AvatarFixture<RenderTest> {
protected:
    SwingClearanceTest() {
        InstallHeldModels();
        HandGrip::Lockstep = true;
    }
    ~SwingClearanceTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }

    // The deepest that a forearm or a hand lies in the trunk over one swing, begun after the body has settled with the
    // tool at `speed` metres a second; `swing` counts the swings of the combo, every second one a backhand.
    Deepest Swing(ItemId item, float speed, float dt, int swing = 0) {
        // The camera goes along: a body walked past it is no longer posed.
        Platform::Camera* camera = AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
        PlayerAvatar& avatar = Spawn();
        Body.Held = item;
        Deepest deepest;
        float travelled = 0.0f;
        const auto step = [&](float seconds) {
            travelled += speed * seconds;
            Body.Z = travelled;
            camera->GetNode()->SetPosition({Body.X, 1.6f, Body.Z + 3.0f});
            Drive(1, seconds, true);
        };
        for (int frame = 0; frame < SettleFrames; ++frame) step(Frame);
        Deepest resting;
        Measure(avatar, -1, resting);
        RestingUpper = resting.Upper;
        avatar.OnAttack(swing);
        for (float swung = 0.0f; swung < SwingSeconds; swung += dt) {
            const int frame = static_cast<int>(swung / dt + 0.5f);
            step(dt);
            Measure(avatar, frame, deepest);
            if (Each) Each(avatar, frame);
        }
        return deepest;
    }

    std::function<void(PlayerAvatar&, int)> Each;
    float RestingUpper = 0.0f;  // Metres of the upper arm in the trunk as the swing begins.

    // As the rig check measures: the upper arm, the forearm and the hand, judged only where the forearm or the hand
    // is deepest.
    static void Measure(PlayerAvatar& avatar, int frame, Deepest& deepest) {
        AvatarHold* hold = avatar.HoldPose();
        if (!hold || !hold->Body) return;
        hold->Body->RefreshCapsules();
        for (const HandFrame* arm : {avatar.Arms().LeftHand.get(), avatar.Arms().RightHand.get()}) {
            Vector3 normal;
            int where = -1;
            const float depth =
                hold->Body->ArmInTrunk(arm->Upper->Position(), arm->Lower->Position(), arm->Hand->Position(),
                                       arm->Frame->Position(), arm->BodyScale, normal, where);
            const Vector3 elbow = arm->Lower->Position();
            deepest.Upper = Max(deepest.Upper, hold->Body->ArmInTrunk(arm->Upper->Position(), elbow, elbow, elbow,
                                                                      arm->BodyScale, normal, where));
            if (where < 1 || depth <= deepest.Depth) continue;
            deepest = {
                depth,
                fmt::format("frame {} {} {}", frame, arm->Left ? "left" : "right", where == 1 ? "forearm" : "hand"),
                deepest.Upper};
        }
    }
};

class EachTool : public SwingClearanceTest, public testing::WithParamInterface<ItemId> {};

TEST_P(EachTool, NoForearmOrHandPassesThroughTheTrunkInASwing) {
    const ItemId tool = GetParam();
    // A thrust is the same whichever swing of the combo it is.
    const int swings = Melee::StyleOf(tool) == SwingStyle::Thrust ? 1 : 2;
    for (int swing = 0; swing < swings; ++swing) {
        const char* kind = swing == 0 ? "forehand" : "backhand";
        for (const float speed : {0.0f, Walking}) {
            for (const float dt : {Frame, CheckStep}) {
                const Deepest deepest = Swing(tool, speed, dt, swing);
                const std::string where =
                    fmt::format("{} {} at {} m/s, steps of {:.3f} s", NameOf(tool), kind, speed, dt);
                std::printf("%s: %.1f mm %s, upper arm %.1f mm (%.1f mm at rest)\n", where.c_str(),
                            deepest.Depth * 1000.0f, deepest.Where.c_str(), deepest.Upper * 1000.0f,
                            RestingUpper * 1000.0f);
                EXPECT_LE(deepest.Depth, Limit)
                    << fmt::format("{}: {:.1f} mm at {}", where, deepest.Depth * 1000.0f, deepest.Where);
                EXPECT_LE(deepest.Upper, RestingUpper + UpperDeeperAtMost)
                    << fmt::format("{}: upper arm {:.1f} mm, {:.1f} mm at rest", where, deepest.Upper * 1000.0f,
                                   RestingUpper * 1000.0f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, EachTool,
                         testing::Values(ItemId::StoneHatchet, ItemId::MetalHatchet, ItemId::Pickaxe,
                                         ItemId::MetalPickaxe, ItemId::HeavyAxe, ItemId::Hammer, ItemId::StoneCrusher,
                                         ItemId::Chainsaw, ItemId::Spear, ItemId::IronSpear, ItemId::Club),
                         [](const testing::TestParamInfo<ItemId>& info) { return std::string(NameOf(info.param)); });

TEST_F(SwingClearanceTest, PicturesOfTheHeavyAxesSwing) {
    if (!PicturesWanted()) GTEST_SKIP();
    const Platform::Bounds chest({0.0f, 1.2f, 0.0f}, {1.2f, 1.2f, 1.2f});
    ContactSheet sheet(8);
    Each = [&](PlayerAvatar& avatar, int frame) {
        if (frame % 4 != 0) return;
        for (const float yaw : {180.0f, 240.0f})
            sheet.Add(
                fmt::format("f{} {:.0f}", frame, yaw),
                Photograph(*avatar.Model(), {.Width = 240, .Height = 240, .Yaw = yaw, .Pitch = 10.0f, .Frame = chest}));
    };
    Swing(ItemId::HeavyAxe, 0.0f, Frame);
    sheet.Save("avatar_heavy_axe_swing");
}

}  // namespace
}  // namespace OstrelKethra::Testing
