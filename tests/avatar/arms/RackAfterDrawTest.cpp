// A body that draws a rifle racks it at once. Where this body carries the rifle, its fore-end lies beyond the second
// hand's reach, so the rifle is brought within that reach for the rack; it must get there round the chest, not
// through it. With OSTREL_PICTURES set, a sheet of the rack from the front and the side.
#include <fmt/format.h>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/body/AvatarBody.h"
#include "hands/solver/HandGrip.h"
#include "support/Picture.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Limit = 0.01f;  // Metres that the rifle may sink into the body or the second hand miss its goal.
constexpr int HeldFrames = 36;  // Of the pistol, before the switch.
constexpr int WatchedFrames = 96;

class RackAfterDrawTest : public AvatarFixture<RenderTest> {
protected:
    RackAfterDrawTest() {
        InstallHeldModels();
        HandGrip::Lockstep = true;
    }
    ~RackAfterDrawTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }

    // Switches the own body from the pistol to the rifle and calls `each` on every frame that the rifle is in the hand.
    template <typename Each>
    void DrawTheRifle(Each each) {
        AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
        PlayerAvatar& avatar = Spawn();
        Body.Held = ItemId::Pistol;
        Drive(HeldFrames, Frame, true);
        Body.Held = ItemId::AssaultRifle;
        for (int frame = 0; frame < WatchedFrames; ++frame) {
            Drive(1, Frame, true);
            Node* rifle = avatar.Arms().HeldObject.Get();
            if (rifle && avatar.Arms().HeldSpec.Item == ItemId::AssaultRifle) each(avatar, *rifle);
        }
    }
};

TEST_F(RackAfterDrawTest, TheRifleStaysOutOfTheChestAndTheSecondHandOnItsGoalsThroughTheRack) {
    int racking = 0;
    float deepest = 0.0f;
    float farthest = 0.0f;
    DrawTheRifle([&](const PlayerAvatar& avatar, Node& rifle) {
        const AvatarHold& hold = *avatar.HoldPose();
        const SharedHeldPoints points = AvatarBody::HeldPointsOf(&rifle, rifle.InstanceId());
        deepest = std::max(
            deepest, hold.Body->Deepest(rifle.Position(), rifle.Rotation(), points->Points, BodyProbe::SkipBothArms));
        if (avatar.RackHoldT() < 0.0f) return;
        ++racking;
        farthest = std::max(farthest, hold.Results().SupportError);
    });
    EXPECT_GT(racking, 20);
    EXPECT_LT(deepest, Limit);
    EXPECT_LT(farthest, Limit);
}

TEST_F(RackAfterDrawTest, PicturesOfTheRack) {
    if (!PicturesWanted()) GTEST_SKIP();
    const Platform::Bounds chest({-0.1f, 1.15f, 0.2f}, {0.9f, 0.8f, 0.9f});
    ContactSheet sheet(6);
    int frame = 0;
    DrawTheRifle([&](const PlayerAvatar& avatar, Node&) {
        if (frame++ % 3 != 0 || avatar.RackHoldT() < 0.0f) return;
        const std::string label = fmt::format("rack {:.2f}", avatar.RackHoldT());
        for (const float yaw : {200.0f, 260.0f}) {
            sheet.Add(
                label + (yaw > 200.0f ? " side" : ""),
                Photograph(*avatar.Model(), {.Width = 280, .Height = 280, .Yaw = yaw, .Pitch = 10.0f, .Frame = chest}));
        }
    });
    sheet.Save("avatar_rack_after_draw");
}

}  // namespace
}  // namespace OstrelKethra::Testing
