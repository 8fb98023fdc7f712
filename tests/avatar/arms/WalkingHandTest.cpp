// Another player's body walks with an item held in one hand before it: the item stays as the hand holds it, and the
// wrist no more than sways.
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "hands/solver/HandGrip.h"
#include "platform/render/Camera.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr int StandingFrames = 180;  // Till the item is drawn and still.
constexpr int WalkingFrames = 150;   // Two strides and more at every pace.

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

    // The most, in degrees, that the item turns against the body from where it stood, over a walk at `speed` metres
    // a second, crouched or upright throughout, the camera going along.
    float MostTurn(ItemId item, float speed, bool crouched) {
        PlayerAvatar& avatar = Spawn();
        Body.Held = item;
        Body.Crouched = crouched;
        Drive(StandingFrames, Frame, true);
        const Quaternion standing = TurnOf(avatar);
        float most = 0.0f;
        for (int frame = 0; frame < WalkingFrames; ++frame) {
            Walk(speed);
            most = Max(most, Quaternion::Angle(standing, TurnOf(avatar)));
        }
        return most;
    }

    // The same for an item drawn while the body already walks, from the turn it takes once the body has stopped, after
    // the draw has had `DrawFrames` to bring it before the body.
    // With `stoodFirst` false, the body comes into view already walking with the item in hand, as another player's
    // does who joins on the move.
    float MostTurnDrawnWalking(ItemId item, float speed, bool stoodFirst = true) {
        constexpr int DrawFrames = 60;
        PlayerAvatar& avatar = Spawn();
        if (stoodFirst) {
            Drive(StandingFrames, Frame, true);
            for (int frame = 0; frame < WalkingFrames; ++frame) Walk(speed);
        }
        Body.Held = item;
        for (int frame = 0; frame < DrawFrames; ++frame) Walk(speed);
        std::vector<Quaternion> walking;
        for (int frame = 0; frame < WalkingFrames; ++frame) {
            Walk(speed);
            walking.push_back(TurnOf(avatar));
        }
        Drive(StandingFrames, Frame, true);
        const Quaternion standing = TurnOf(avatar);
        float most = 0.0f;
        for (const Quaternion& turn : walking) most = Max(most, Quaternion::Angle(standing, turn));
        return most;
    }

private:
    Quaternion TurnOf(PlayerAvatar& avatar) const {
        return Quaternion::FromYaw(Body.Yaw).Inverse() * avatar.Arms().HeldObject->Rotation();
    }

    void Walk(float speed) {
        Body.Z += speed * Frame;
        _camera->GetNode()->SetPosition({Body.X, 1.6f, Body.Z + 3.0f});
        Drive(1, Frame, true);
    }

    Platform::Camera* _camera = AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
};

constexpr float MostTurned = 15.0f;

// The item takes the turn that the animation gives the hand, but not the swing of the animated arm, which the hold
// keeps before the shoulder: a satchel turned against the body by up to 30 degrees at 1.6 m/s, 86 at 3 and 102 at 4.5,
// the pace at which a body walks. A thrown item is carried as the others are, and so is each item sprinting and
// crouched.
TEST_F(WalkingHandTest, AnItemHeldBeforeTheBodyKeepsItsTurnAsTheArmWouldSwing) {
    struct Pace {
        float Speed;
        bool Crouched;
    };
    constexpr Pace Paces[]{{1.6f, false}, {3.0f, false}, {4.5f, false}, {6.5f, false}, {1.6f, true}};
    for (const ItemId item : {ItemId::Satchel, ItemId::Bandage, ItemId::BlastCharge}) {
        for (const auto& [speed, crouched] : Paces)
            EXPECT_LE(MostTurn(item, speed, crouched), MostTurned)
                << NameOf(item) << " at " << speed << " m/s" << (crouched ? " crouched" : "");
    }
}

// Drawn while the body walks, the item first lies in a hand whose arm swings with the stride: it keeps no forearm of
// that swing's first frame till the body stops, but takes the turn it would take standing.
TEST_F(WalkingHandTest, AnItemDrawnWhileWalkingTakesTheTurnItHasStanding) {
    for (const ItemId item : {ItemId::Satchel, ItemId::Bandage}) {
        for (const float speed : {1.6f, 3.0f, 4.5f})
            EXPECT_LE(MostTurnDrawnWalking(item, speed), MostTurned) << NameOf(item) << " at " << speed << " m/s";
    }
}

// A body first seen walking has never stood, but its speed rises from rest over its first frames as it comes into view
// and its arms swing only as it does: the forearm it starts with serves as the one it stood with.
TEST_F(WalkingHandTest, AnItemHeldByABodyFirstSeenWalkingTakesTheTurnItHasStanding) {
    for (const ItemId item : {ItemId::Satchel, ItemId::Bandage}) {
        for (const float speed : {1.6f, 3.0f, 4.5f})
            EXPECT_LE(MostTurnDrawnWalking(item, speed, false), MostTurned)
                << NameOf(item) << " at " << speed << " m/s";
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
