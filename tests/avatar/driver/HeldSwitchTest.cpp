#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/driver/PlayerAvatar.h"
#include "platform/math/Scalar.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using HeldSwitchTest = AvatarTest;

// A body in sight puts one item away before it draws the next; one that changed what it holds while hidden (the own
// body in first person, a player out of view) shows the new item as it appears, not the old one put away: the own body
// held the stone for a quarter of a second after the view went back to third person with the spear in hand.
TEST_F(HeldSwitchTest, ABodyShownAgainHoldsWhatItTookWhileHidden) {
    PlayerAvatar& avatar = Spawn();
    Body.Held = ItemId::Rock;
    Drive(30);
    Body.Held = ItemId::Hatchet;
    Drive();
    EXPECT_EQ(avatar.Switch().Now, HeldSwitch::Phase::PuttingAway);
    EXPECT_EQ(avatar.Switch().Held, ItemId::Rock);
    Drive(60);
    ASSERT_EQ(avatar.Switch().Held, ItemId::Hatchet);

    avatar.SetVisible(false);
    Body.Held = ItemId::Spear;
    avatar.SetVisible(true);
    Drive();
    EXPECT_EQ(avatar.Switch().Held, ItemId::Spear);
    EXPECT_EQ(avatar.Switch().Now, HeldSwitch::Phase::Idle);
    EXPECT_EQ(avatar.Switch().Stow, 0.0f);
    EXPECT_EQ(avatar.Arms().HeldItem, ItemId::Spear);
}

// Put away into empty hands, the item leaves the hand where it went, on the back or at the hip, and the arms go on from
// there to what the clips give empty arms: they took that pose in the frame the item went, and the hand that had put
// the spear on the back was at the thigh the next frame.
TEST_F(HeldSwitchTest, HandsLeftEmptyGoOnFromWhereTheyPutTheItemAway) {
    // The put-away's frames and a few more.
    constexpr int PutAwayFrames = static_cast<int>(HeldSwitch::PutAwaySeconds / Frame) + 5;
    InstallHeldModels();
    AddCamera({0.0f, 1.6f, 3.0f}, {0.0f, 1.0f, 0.0f});
    for (const ItemId item : {ItemId::Spear, ItemId::AssaultRifle, ItemId::Pistol}) {
        PlayerAvatar& avatar = Spawn(1, CharacterLibrary::BotLook);
        Body.Held = item;
        Drive(40, Frame, true);
        Node* hand = avatar.Animator()->Bone(Platform::HumanBone::RightHand);
        ASSERT_NE(hand, nullptr);
        Body.Held = ItemId::None;
        float puttingAway = 0.0f, asItWent = 0.0f;
        Vector3 last = avatar.Model()->InverseTransformPoint(hand->Position());
        for (int frame = 0; avatar.Switch().Held != ItemId::None; ++frame) {
            ASSERT_LT(frame, PutAwayFrames) << static_cast<int>(item) << " is never put away";
            Drive(1, Frame, true);
            const Vector3 now = avatar.Model()->InverseTransformPoint(hand->Position());
            const float step = Vector3::Distance(now, last);
            if (avatar.Switch().Held == ItemId::None) {
                asItWent = step;
            } else {
                puttingAway = Max(puttingAway, step);
            }
            last = now;
        }
        EXPECT_GT(puttingAway, 0.01f) << static_cast<int>(item);
        EXPECT_LE(asItWent, puttingAway) << static_cast<int>(item);
        Despawn();
    }
    AvatarEquipment::HeldFactory = nullptr;
}

}  // namespace
}  // namespace OstrelKethra::Testing
