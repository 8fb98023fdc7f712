// Another player's body walks with an item held in one hand before it: the item stays as the hand holds it, and the
// wrist no more than sways.
#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "hands/solver/HandGrip.h"
#include "platform/render/Camera.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr int StandingFrames = 60;
constexpr int WalkingFrames = 150;  // Two strides and more at every pace.

class WalkingHandTest : public AvatarFixture<RenderTest> {
protected:
    WalkingHandTest() {
        InstallHeldModels();
        HandGrip::Lockstep = true;
    }
    ~WalkingHandTest() override {
        HandGrip::Lockstep = false;
        AvatarEquipment::HeldFactory = nullptr;
    }

    // The most, in degrees, that the main hand turns at the wrist from where it stood, over a walk at `speed` metres a
    // second, the camera going along.
    float MostWristTurn(ItemId item, float speed) {
        Platform::Camera* camera = AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
        PlayerAvatar& avatar = Spawn();
        Body.Held = item;
        Drive(StandingFrames, Frame, true);
        const HandFrame& hand = *avatar.Arms().Main();
        const auto wrist = [&] { return hand.Lower->Rotation().Inverse() * hand.Hand->Rotation(); };
        const Quaternion standing = wrist();
        float most = 0.0f;
        for (int frame = 0; frame < WalkingFrames; ++frame) {
            Body.Z += speed * Frame;
            camera->GetNode()->SetPosition({Body.X, 1.6f, Body.Z + 3.0f});
            Drive(1, Frame, true);
            most = Max(most, Quaternion::Angle(standing, wrist()));
        }
        return most;
    }
};

// The item takes the turn that the animation gives the hand, but not the swing of the animated arm, which the hold
// keeps before the shoulder: the wrist holding a satchel bent by up to 63 degrees from where it stood at 1.6 m/s, 109
// at 3 and 125 at 4.5, the pace at which a body walks, and the bag turned with it.
TEST_F(WalkingHandTest, AnItemHeldBeforeTheBodyKeepsItsTurnInTheHandAsTheArmWouldSwing) {
    constexpr float MostTurn = 15.0f;
    for (const ItemId item : {ItemId::Satchel, ItemId::Bandage}) {
        for (const float speed : {1.6f, 3.0f, 4.5f})
            EXPECT_LE(MostWristTurn(item, speed), MostTurn) << NameOf(item) << " at " << speed << " m/s";
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
